// The first-run flow through the splash: the agreement, the welcome bonus, the menu, each a
// single scene change, and a relaunch that goes straight to the menu.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Harness.h"
#include "engine/Prefs.h"
#include "progress/GameEnumsManager.h"

namespace {

// Steps frames, writing down every change of the active scene.
struct SceneWatch {
    // Held by reference, so the harness must outlive the watch.
    harness::Harness& h;
    // Seeded with the scene active at construction, so a watch is made after LoadScene. The list
    // is then never empty, which scenes.back() in RunFor relies on.
    std::vector<std::string> scenes{h.ActiveSceneName()};

    // Rounds to the nearest whole frame: 2.4 frames' worth of time steps 2 frames, 2.6 steps 3.
    // The name is compared after each step, so a reload of the same scene adds no entry.
    void RunFor(double seconds) {
        const int frames = static_cast<int>(seconds / harness::Harness::kFrame + 0.5);
        for (int i = 0; i < frames; ++i) {
            h.Step();
            if (h.ActiveSceneName() != scenes.back()) scenes.push_back(h.ActiveSceneName());
        }
    }
    // A failed ASSERT returns from this helper alone; the calling test is marked failed but
    // carries on with its next line.
    void Press(const char* name) {
        ASSERT_TRUE(h.Press(name)) << name << " is not shown";
    }
};

TEST(FirstRun, AgreementThenWelcomeBonusThenTheMenuAndARelaunchGoesStraightToTheMenu) {
    // Shared by both blocks below. The first harness is destroyed before the second one opens the
    // same directory, which makes the second a relaunch that finds the first run's saved values.
    const auto dataDir = harness::MakeTempDir();
    {
        harness::HarnessOptions options;
        options.dataDir = dataDir;
        harness::Harness h(options);
        h.LoadScene("Splash");
        SceneWatch watch{h};
        // 0.9 s and then 0.2 s more bracket the page's appearance: hidden at 0.9 s, shown by 1.1
        // s.
        watch.RunFor(0.9);
        EXPECT_FALSE(h.IsActive("UserAgreementPage"));
        watch.RunFor(0.2);
        ASSERT_TRUE(h.IsActive("UserAgreementPage")) << "after 1 s";
        EXPECT_TRUE(h.IsActive("PPTick") && h.IsActive("UATick"));
        // The first press of each box hides its tick; accepting does not look at them.
        watch.Press("PPCheckbox");
        watch.Press("UACheckbox");
        EXPECT_FALSE(h.IsActive("PPTick") || h.IsActive("UATick"));

        watch.RunFor(2.0);
        EXPECT_TRUE(h.IsActive("UserAgreementPage")) << "the agreement stays over the bonus until accepted";
        watch.Press("GuestBtn");
        watch.RunFor(0.1);
        EXPECT_EQ(engine::Prefs::GetString("useragreement"), "true");
        EXPECT_FALSE(h.IsActive("UserAgreementPage"));
        ASSERT_TRUE(h.IsActive("OfferPanel"));
        EXPECT_EQ(h.ActiveSceneName(), "Splash");

        watch.Press("TakeBtn");
        watch.RunFor(0.1);
        EXPECT_TRUE(h.IsActive("ClaimedPanel"));
        EXPECT_EQ(game::GameEnumsManager::TotalCoins(), 0) << "nothing is paid before OK";
        watch.Press("OkayBtn");
        watch.RunFor(4.0);
        // Comparing the whole list also catches a detour: passing through a third scene would
        // leave an extra entry.
        EXPECT_EQ(watch.scenes, (std::vector<std::string>{"Splash", "MenuScene"}));
        EXPECT_EQ(game::GameEnumsManager::TotalCoins(), 500);
        EXPECT_EQ(engine::Prefs::GetString("welcomeBonus"), "true");
        EXPECT_EQ(h.toasts(), (std::vector<std::string>{"500 Coins added Successfully."}));
        EXPECT_FALSE(h.IsActive("WelcomeBonusPopup"));
    }
    {
        harness::HarnessOptions options;
        options.dataDir = dataDir;
        harness::Harness h(options);
        h.LoadScene("Splash");
        SceneWatch watch{h};
        watch.RunFor(3.5);
        EXPECT_EQ(watch.scenes, (std::vector<std::string>{"Splash", "MenuScene"}));
        EXPECT_EQ(game::GameEnumsManager::TotalCoins(), 500) << "the bonus is paid once per installation";
        EXPECT_FALSE(h.IsActive("UserAgreementPage"));
        EXPECT_FALSE(h.IsActive("WelcomeBonusPopup"));
        EXPECT_TRUE(h.toasts().empty());
    }
    // Done after both harnesses are gone, so neither is still using the directory.
    std::filesystem::remove_all(dataDir);
}

}  // namespace
