/*
 * Exercises the in-game share sheet and toast over an ordinary page. The fixture registers two
 * scenes, hands both panels to the engine as device services and loads the page; the tests then
 * open the panels through those services and look at the texts, what a tap would hit, and the
 * timing. A fake clipboard shares its log and its success flag with the fixture, so a test can
 * read copies and make them fail.
 */
#include <gtest/gtest.h>

#include "Harness.h"
#include "device/InGameShareSheet.h"
#include "device/InGameToast.h"
#include "engine/DeviceServices.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace {

class RecordingClipboard : public device::Clipboard {
public:
    // Keeps references, not copies: the flag is read at each copy, so a test can change it after
    // the share sheet has taken ownership of the clipboard.
    RecordingClipboard(std::vector<std::string>& log, const bool& works) : log_(log), works_(works) {}
    bool SetText(const std::string& text) override {
        if (works_) log_.push_back(text);
        return works_;
    }

private:
    std::vector<std::string>& log_;
    const bool& works_;
};

const engine::ShareMessage kMessage{"Rampline", "Hey..! PLAY THIS AWESOME GAME. GET IT ON THE PLAYSTORE AT LINK @ "
                                                "https://example.org/store/apps/details?id=com.rampline.game"};

// A page with a full-screen button under the device's panels, in a scene the test can leave.
struct DeviceOverlayTest : ::testing::Test {
    // This log and the flag below are declared before the game, so they are destroyed after it and
    // outlast the clipboard that refers to them.
    std::vector<std::string> clipboard;
    bool clipboardWorks = true;
    std::unique_ptr<harness::Harness> game;
    int pagePresses = 0;

    void SetUp() override {
        // Registration comes before LoadScene, which looks the page up by name. The steps build
        // the page's objects anew on each load, with a button that fills the screen so that any
        // uncovered spot answers a tap.
        engine::SceneTable::Register("Page", [this](engine::SceneBuild& build) {
            build.AddStep([this](engine::Scene& scene) {
                engine::GameObject& canvas = scene.CreateObject("PageCanvas");
                canvas.AddComponent<engine::Canvas>().sortingOrder = 10;
                engine::GameObject& button = scene.CreateObject("PageBtn", &canvas);
                button.AddComponent<engine::Image>();
                button.GetComponent<engine::RectTransform>()->Stretch();
                button.AddComponent<engine::Button>().AddListener([this] { ++pagePresses; });
            });
        });
        engine::SceneTable::Register("OtherPage", [](engine::SceneBuild&) {});
        harness::HarnessOptions options = harness::EngineOnly();
        // Installs the panels through the harness options, because they have to be passed in when
        // the harness is made.
        options.devices = [this](engine::DeviceServices& devices) {
            devices.shareSheet = std::make_unique<device::InGameShareSheet>(
                std::make_unique<RecordingClipboard>(clipboard, clipboardWorks));
            devices.toasts = std::make_unique<device::InGameToast>();
        };
        game = std::make_unique<harness::Harness>(std::move(options));
        game->LoadScene("Page");
    }
    engine::ShareSheet& shareSheet() { return *game->engine().devices().shareSheet; }
    engine::ToastDisplay& toasts() { return *game->engine().devices().toasts; }
    // Gives the name of the object a tap would land on, or an empty string when nothing is hit; it
    // does not press anything.
    std::string Tapped(engine::Vec2 screen) {
        engine::GameObject* hit = engine::EventSystem::Raycast(screen);
        return hit ? hit->name() : "";
    }
};

TEST_F(DeviceOverlayTest, TheShareSheetShowsTheMessageAndCopiesIt) {
    shareSheet().Share(kMessage);
    game->Step();
    EXPECT_TRUE(game->IsActive("ShareSheetPanel"));
    EXPECT_EQ(game->TextOf("ShareSheetTitle"), "Share Rampline");
    EXPECT_EQ(game->TextOf("ShareSheetMessage"), kMessage.text);
    EXPECT_EQ(game->TextOf("ShareSheetCopyLabel"), device::InGameShareSheet::kCopyLabel);

    ASSERT_TRUE(game->Press("ShareSheetCopyBtn"));
    EXPECT_EQ(clipboard, std::vector<std::string>{kMessage.text});
    EXPECT_EQ(game->TextOf("ShareSheetCopyLabel"), device::InGameShareSheet::kCopiedLabel);
    EXPECT_TRUE(game->IsActive("ShareSheetPanel"));  // copying leaves the sheet open

    ASSERT_TRUE(game->Press("ShareSheetCloseBtn"));
    EXPECT_FALSE(game->IsActive("ShareSheetPanel"));

    // Opened again with another message: the newer message, and the copy button ready again.
    shareSheet().Share({"Rampline", "second"});
    // Read without a step in between: Share has to fill in the texts at once.
    EXPECT_EQ(game->TextOf("ShareSheetMessage"), "second");
    EXPECT_EQ(game->TextOf("ShareSheetCopyLabel"), device::InGameShareSheet::kCopyLabel);
    ASSERT_TRUE(game->Press("ShareSheetBackdrop"));
    EXPECT_FALSE(game->IsActive("ShareSheetPanel"));
}

TEST_F(DeviceOverlayTest, ACopyThatFailsSaysSo) {
    clipboardWorks = false;
    shareSheet().Share(kMessage);
    ASSERT_TRUE(game->Press("ShareSheetCopyBtn"));
    EXPECT_EQ(game->TextOf("ShareSheetCopyLabel"), device::InGameShareSheet::kCopyFailedLabel);
}

TEST_F(DeviceOverlayTest, TheShareSheetCoversThePageAndSurvivesSceneLoads) {
    // The centre lies on the panel itself and the corner outside it, where the backdrop must catch
    // the tap instead of the page.
    const engine::Vec2 centre{640, 360}, corner{20, 20};
    EXPECT_EQ(Tapped(centre), "PageBtn");
    shareSheet().Share(kMessage);
    game->Step();
    EXPECT_EQ(Tapped(centre), "ShareSheetPanel");
    EXPECT_EQ(Tapped(corner), "ShareSheetBackdrop");

    // The sheet has to outlive the scene it was opened over. Loading the page again also creates a
    // new full-screen button, which must still end up beneath the open sheet.
    game->LoadScene("OtherPage");
    EXPECT_TRUE(game->IsActive("ShareSheetPanel"));
    game->LoadScene("Page");
    EXPECT_EQ(Tapped(centre), "ShareSheetPanel");
    ASSERT_TRUE(game->Press("ShareSheetCloseBtn"));
    EXPECT_EQ(Tapped(centre), "PageBtn");
}

TEST_F(DeviceOverlayTest, AToastShowsForAboutTwoSecondsThenFadesAndNeverTakesATap) {
    toasts().Show("+50 coins");
    game->Step();
    EXPECT_EQ(game->TextOf("ToastText"), "+50 coins");
    // A point 72 pixels above the bottom edge, where the toast is showing; the tap has to pass
    // through to the page.
    EXPECT_EQ(Tapped({640, 720 - 72}), "PageBtn");
    auto* fade = game->FindAny("Toast")->GetComponent<device::ToastFade>();
    // The three checks fall at about 1.9 s, still opaque, 2.15 s, part way through the fade, and
    // 2.45 s, gone.
    game->RunFor(1.9);
    EXPECT_TRUE(game->IsActive("Toast"));
    EXPECT_EQ(fade->alpha(), 1.0f);
    game->RunFor(0.25);
    EXPECT_TRUE(game->IsActive("Toast"));
    EXPECT_GT(fade->alpha(), 0.0f);
    EXPECT_LT(fade->alpha(), 1.0f);
    game->RunFor(0.3);
    EXPECT_FALSE(game->IsActive("Toast"));
}

TEST_F(DeviceOverlayTest, ANewerToastReplacesTheOlderAndStartsItsTimeAgain) {
    toasts().Show("+50 coins");
    game->RunFor(1.5);
    toasts().Show("Daily bonus collected");
    game->RunFor(1.5);  // 3 s after the first: the second still shows, alone
    EXPECT_TRUE(game->IsActive("Toast"));
    EXPECT_EQ(game->TextOf("ToastText"), "Daily bonus collected");
    // Now 2.5 s after the second toast, which has had its full time and its fade.
    game->RunFor(1.0);
    EXPECT_FALSE(game->IsActive("Toast"));
    toasts().Show("again");  // a toast after the last faded shows in full
    game->Step();
    // The fade lowers the image's alpha, so a new toast has to restore the value from the style
    // and not start out invisible.
    EXPECT_EQ(game->FindAny("Toast")->GetComponent<engine::Image>()->color.a, device::OverlayStyle{}.toast.a);
}

TEST_F(DeviceOverlayTest, AToastFadesEvenWhileTheGameIsPausedAndAcrossSceneLoads) {
    // With the time scale at zero scaled time stands still, so the toast must count unscaled time
    // to disappear within the 3 s below.
    engine::Time::SetTimeScale(0);
    toasts().Show("Paused");
    game->LoadScene("OtherPage");
    EXPECT_EQ(game->TextOf("ToastText"), "Paused");
    game->RunFor(3);
    EXPECT_FALSE(game->IsActive("Toast"));
}

}  // namespace
