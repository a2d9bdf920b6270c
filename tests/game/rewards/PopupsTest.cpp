// The small popups on the splash's surviving canvas: their links, their delayed closes, and
// the welcome bonus that pays once.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Harness.h"
#include "engine/Prefs.h"
#include "progress/GameEnumsManager.h"
#include "remoteconfig/Gameconfigs.h"
#include "remoteconfig/RemoteSettings.h"
#include "rewards/WelcomeBonus.h"

namespace {

using game::Gameconfigs;

// The harness member is built before the constructor's body runs, so the preference is stored
// before Splash loads. The step then runs the scene's first frame, and the tests reach the popups
// through Gameconfigs::instance.
struct Popups : ::testing::Test {
    harness::Harness h;

    Popups() {
        engine::Prefs::SetString("useragreement", "true");
        h.LoadScene("Splash");
        h.Step();
    }
    // Shows a popup directly, without the game's own reason for it. ASSERT_TRUE needs a function
    // returning void, and on an empty handle it leaves Open, not the calling test.
    void Open(const engine::Handle<engine::GameObject>& popup) {
        ASSERT_TRUE(popup);
        popup->SetActive(true);
        h.Step();
    }
};

// Both cases run in one harness, so the counts of one URL and one shared message cover the whole
// test so far. The close is bracketed: still up at 1.9 s, gone at 1.9 + 0.15 = 2.05 s.
TEST_F(Popups, RateAndShareDoTheirThingAndCloseTwoSecondsLater) {
    struct Case {
        const char* popup;
        const char* button;
        std::function<bool(harness::Harness&)> done;
    };
    const Case cases[] = {
        {"RatePopup", "RateBtn",
         [](harness::Harness& h) {
             return h.openedUrls().size() == 1 && h.openedUrls()[0].ends_with("store/apps/details?id=com.rampline.game");
         }},
        {"SharePopup", "ShareBtn", [](harness::Harness& h) { return h.sharedMessages().size() == 1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.popup);
        Open(std::string(c.popup) == "RatePopup" ? Gameconfigs::instance->RatePopup : Gameconfigs::instance->SharePopup);
        ASSERT_TRUE(h.Press(c.button));
        EXPECT_TRUE(c.done(h));
        h.RunFor(1.9);
        EXPECT_TRUE(h.IsActive(c.popup)) << "still up at 1.9 s";
        h.RunFor(0.15);
        EXPECT_FALSE(h.IsActive(c.popup)) << "closed at 2 s";
    }
    // Both popups are open at each press, so a button that closed the wrong one would show.
    for (const char* close : {"RateCloseBtn", "ShareCloseBtn"}) {
        Open(Gameconfigs::instance->RatePopup);
        Open(Gameconfigs::instance->SharePopup);
        ASSERT_TRUE(h.Press(close));
        h.Step();
        // For RateCloseBtn the right side is true, so RatePopup must be hidden; for ShareCloseBtn
        // it is false, so RatePopup must still be up.
        EXPECT_NE(h.IsActive("RatePopup"), std::string(close) == "RateCloseBtn") << close << " closes its own popup at once";
        Gameconfigs::instance->RatePopup->SetActive(false);
        Gameconfigs::instance->SharePopup->SetActive(false);
    }
    EXPECT_EQ(game::GameEnumsManager::TotalCoins(), 0) << "neither pays";
}

// Four presses must give exactly two addresses, in press order, so two of the buttons open
// nothing. The host is set first and ends in a slash, to which the file names are joined.
TEST_F(Popups, TheAgreementLinksOpenThePolicyAndTheTerms) {
    game::RemoteSettings::Current().configHost = "https://config.rampline.test/";
    Open(Gameconfigs::instance->UserAgreementPage);
    for (const char* inert : {"PPCheckbox", "UACheckbox", "PPBtn", "AgreementBtn"}) ASSERT_TRUE(h.Press(inert)) << inert;
    EXPECT_EQ(h.openedUrls(), (std::vector<std::string>{"https://config.rampline.test/privacypolicy.txt",
                                                        "https://config.rampline.test/useagreement.txt"}));
    EXPECT_TRUE(h.IsActive("UserAgreementPage")) << "only the accept button leaves";
}

TEST_F(Popups, TheWelcomeBonusPaysOncePerInstallation) {
    struct Case {
        const char* name;
        const char* stored;  // "welcomeBonus" before OK
        int presses;
        int coins;
    };
    const Case cases[] = {
        {"first OK", "", 1, 500},
        {"OK pressed twice in a frame", "", 2, 500},
        {"already paid in an earlier run", "true", 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one store, so the coins and the mark are set anew for each.
        ASSERT_TRUE(game::GameEnumsManager::SetTotalCoins(0));
        engine::Prefs::SetString("welcomeBonus", c.stored);
        Open(Gameconfigs::instance->welcomeBonusPopup);
        auto* bonus = Gameconfigs::instance->welcomeBonusPopup->GetComponent<game::WelcomeBonus>();
        // Called directly with no step between the calls, so the second OK comes in the same frame
        // as the first.
        for (int i = 0; i < c.presses; ++i) bonus->OkayBtn();
        EXPECT_EQ(game::GameEnumsManager::TotalCoins(), c.coins);
        EXPECT_EQ(engine::Prefs::GetString("welcomeBonus"), "true");
        EXPECT_FALSE(h.IsActive("WelcomeBonusPopup"));
    }
}

// The mark and the coins are one commit. A disk with room for one more commit, and no more,
// shows it: two commits would store the mark and refuse the coins, and the bonus would be lost
// for good, as after a crash between them.
TEST(WelcomeBonusStore, TheMarkAndTheCoinsAreStoredInOneCommit) {
    const std::filesystem::path dataDir = harness::MakeTempDir("rampline-welcome");
    harness::HarnessOptions options;
    options.dataDir = dataDir;
    // The file size limit set below holds for a whole process, so a child takes it and the test
    // runner keeps its own.
    const pid_t pid = fork();
    if (pid == 0) {
        harness::Harness h(options);
        engine::Prefs::SetString("useragreement", "true");
        h.LoadScene("Splash");
        h.Step();
        auto* bonus = Gameconfigs::instance->welcomeBonusPopup->GetComponent<game::WelcomeBonus>();
        engine::Prefs::Save();  // the log starts over, so what follows is all it holds
        // By default this signal ends a process that writes past its limit. Ignored, it lets the
        // write fail with an error the store has to handle.
        std::signal(SIGXFSZ, SIG_IGN);
        // Sizes in SQLite's write-ahead log: a 32-byte header, then for each page a 24-byte frame
        // header and the page, here 4096 bytes. From an empty log the limit is 32 + 4120 + 100 =
        // 4252 bytes; one page ends at 4152, and a second would need 8272.
        constexpr rlim_t kLogHeader = 32, kOnePage = 4096 + 24;
        rlimit room{};
        getrlimit(RLIMIT_FSIZE, &room);
        room.rlim_cur = std::filesystem::file_size(dataDir / "prefs.db-wal") + kLogHeader + kOnePage + 100;
        setrlimit(RLIMIT_FSIZE, &room);
        bonus->OkayBtn();
        // Leaves without running destructors or the rest of the test runner, so the store stays as
        // OkayBtn left it.
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    {
        // Opened in the parent, which has no such limit, to read what reached the disk.
        harness::HarnessOptions after = options;
        harness::Harness h(after);
        EXPECT_EQ(engine::Prefs::GetString("welcomeBonus"), "true");
        EXPECT_EQ(game::GameEnumsManager::TotalCoins(), 500) << "the mark is never stored without the coins";
    }
    std::filesystem::remove_all(dataDir);
}

}  // namespace
