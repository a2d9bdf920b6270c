// Runs the real rampline binary, as a player or a script would.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>

#include "GameRun.h"
#include "Harness.h"
#include "RamplineVersion.h"
#include "engine/prefs/PreferencesStore.h"
#include "notify/NotificationStore.h"

namespace {

using apptest::GameRun;
using apptest::Quote;
using apptest::RunGame;

// The tests share one pattern: seed files in dir if needed, run the binary on it, then open the
// preferences store and read what the run left. The folder is new for each test, so a test that
// seeds nothing sees the game's first run.
struct BinaryTest : ::testing::Test {
    std::filesystem::path dir = harness::MakeTempDir("rampline-binary");
    ~BinaryTest() override { std::filesystem::remove_all(dir); }
    // Gives the option together with its shell-quoted value. There is no space at either end, so
    // callers put one before it when they append it to other arguments.
    std::string DataDir() const { return "--data-dir " + Quote(dir.string()); }
    // Tests open this file directly, before or after a run. A store still open in the test makes
    // the game refuse to start, so a seeding test has to let go of it first.
    std::filesystem::path PrefsFile() const { return dir / "prefs.db"; }
};

// A value the game cannot use stops it with exit code 2 and one line that names the flag and
// the value; an option where a value belongs is never taken as the value.
TEST_F(BinaryTest, BadFlagsAndValuesExitTwoWithOneLineNamingTheFlagAndTheValue) {
    // Each row pairs the arguments with the message that follows "rampline: ". The limits are
    // tried just outside the range: 4294967296 is one above the largest seed, level 16 one above
    // the fifteen shipped, vehicle 15 one above 14.
    struct Case {
        std::string args;
        std::string line;  // the whole output
    } cases[] = {
        {"--bogus", "unknown option \"--bogus\""},
        {"--seconds", "--seconds needs a number of seconds"},
        {"--seconds abc", "--seconds needs a number of seconds, not \"abc\""},
        {"--seconds -3", "--seconds needs a number of seconds, not \"-3\""},
        {"--seed 0", "--seed needs a number from 1 to 4294967295, not \"0\""},
        {"--seed 4294967296", "--seed needs a number from 1 to 4294967295, not \"4294967296\""},
        {"--log-level loud", "--log-level needs info, warning, error or off, not \"loud\""},
        {"--scene NoSuchScene --headless", "--scene: there is no scene \"NoSuchScene\""},
        {"--size 12x", "--size needs WIDTHxHEIGHT of at least 320x240, not \"12x\""},
        {"--headless --screenshot x.png", "--screenshot needs a window and cannot be used with --headless"},
        {"--headless --mode levels --level 16", "--level needs a number from 1 to 15, not \"16\""},
        {"--headless --mode levels --vehicle 15", "--vehicle needs a number from 0 to 14, not \"15\""},
        {"--headless --mode levels --rider 6", "--rider needs a number from 0 to 5, not \"6\""},
        {"--config-host ftp://host/", "--config-host needs an http, https or file:// address, not \"ftp://host/\""},
        {"--bench-level 0", "--bench-level needs a level number, not \"0\""},
        {"--bench-level 16", "--bench-level needs a level from 1 to 15, not \"16\""},
        {"--bench-theme Moon", "--bench-theme needs City1, City2, Snow or Desert, not \"Moon\""},
        {"--data-dir --headless", "--data-dir needs a directory, not the option \"--headless\""},
        {"--scene --help", "--scene needs a scene name, not the option \"--help\""},
        {"--headless --seconds --autopilot", "--seconds needs a number of seconds, not the option \"--autopilot\""},
        {"--mode -h", "--mode needs levels, free-roam or special-event, not the option \"-h\""},
        {"--data-dir ''", "--data-dir needs a directory, not \"\""},
    };
    for (const Case& c : cases) {
        // Logging is switched off ahead of the row's own arguments, so that the exact comparison
        // below sees the refusal alone. The "--log-level loud" row still has to be refused
        // although a good value came before it.
        GameRun run = RunGame("--log-level off " + c.args);
        EXPECT_EQ(run.exitCode, 2) << c.args;
        EXPECT_EQ(run.output, "rampline: " + c.line + "\n") << c.args;
    }
    EXPECT_TRUE(std::filesystem::is_empty(dir)) << "nothing ran";
}

TEST_F(BinaryTest, HelpSplitsPlayersOptionsFromDevelopersAndVersionPrintsTheVersion) {
    GameRun version = RunGame("--version");
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.output, "rampline " RAMPLINE_VERSION "\n");
    GameRun help = RunGame("--help");
    EXPECT_EQ(help.exitCode, 0);
    // Searching backwards from position 0 can match nowhere but at the very start, so this is a
    // "starts with" test. The same idiom serves in later tests.
    EXPECT_EQ(help.output.rfind("rampline " RAMPLINE_VERSION, 0), 0u) << help.output;
    // The newline in front ties the heading to the start of a line, so the same words inside a
    // sentence do not count.
    const std::size_t players = help.output.find("\nPlaying:\n");
    const std::size_t developers = help.output.find("\nFor developers and scripted runs:\n");
    ASSERT_NE(players, std::string::npos) << help.output;
    ASSERT_NE(developers, std::string::npos) << help.output;
    EXPECT_LT(players, developers);
    for (const char* option : {"--data-dir", "--controls", "--fullscreen", "--version"}) {
        // Two spaces before the name and one after it pick out the option's own entry in the list
        // and pass over a mention in running text. An option that is absent gives npos, which is
        // not below developers, so it fails as well.
        const std::size_t at = help.output.find(std::string("  ") + option + " ");
        EXPECT_TRUE(at > players && at < developers) << option << " is a player's option";
    }
    for (const char* option : {"--headless", "--scene", "--press", "--lint-config", "--bench-level"}) {
        EXPECT_GT(help.output.find(std::string("  ") + option + " "), developers) << option << " is a developer's option";
    }
}

TEST_F(BinaryTest, NotificationsListsTheScheduleInLocalTimeAndExits) {
    // The first run finds no schedule in the new folder, and that counts as success with a
    // sentence of its own, not as an error.
    GameRun empty = RunGame("--notifications " + DataDir());
    EXPECT_EQ(empty.exitCode, 0) << empty.output;
    EXPECT_EQ(empty.output, "No notifications are scheduled.\n");
    {
        using namespace std::chrono;
        // The braces end the store's life before the game is started on the same file.
        auto opened = notify::NotificationStore::Open(dir / "notifications.db");
        ASSERT_TRUE(opened.store) << opened.message;
        opened.store->PutChannel({"notification_channel_id", "Get back to the game!",
                                  engine::NotificationImportance::Default, "Notification from Game"});
        // sys_days counts in UTC and Berlin is one hour ahead in January, so 8 h 30 min here is
        // the 09:30 that the listing must print.
        const engine::TimePoint start = sys_days{2027y / 1 / 5} + 8h + 30min;  // 09:30 in Berlin
        // The last two values are the first time due and the repeat interval. An interval of 0s is
        // listed as a single event, while the 48h of the next entry becomes "then every 48 h".
        // Both go in with id 0 and come out as #1 and #2, so the store hands out the numbers.
        opened.store->Add({0, "Ramps await", "Your bike is ready", "notification_channel_id", start + 24h, 0s});
        opened.store->Add({0, "Daily ride", "Spin again", "notification_channel_id", start + 72h, 48h});
    }
    // A fixed clock and a fixed time zone make the whole text predictable. The given time is the
    // same moment as start, so entries at start + 24h and start + 72h read "in 1 d 0 h" and "in 3
    // d 0 h".
    GameRun listed = RunGame("--notifications --now 2027-01-05T09:30 " + DataDir(), "env TZ=Europe/Berlin");
    EXPECT_EQ(listed.exitCode, 0) << listed.output;
    EXPECT_EQ(listed.output,
              "2 notifications scheduled (local time):\n"
              "  #1  Wed 2027-01-06 09:30  (in 1 d 0 h)\n"
              "      \"Ramps await\": Your bike is ready\n"
              "      on \"Get back to the game!\"\n"
              "  #2  Fri 2027-01-08 09:30  (in 3 d 0 h), then every 48 h\n"
              "      \"Daily ride\": Spin again\n"
              "      on \"Get back to the game!\"\n");
}

TEST_F(BinaryTest, NowStartsARunAtALocalTimeAndRefusesOneItCannotRead) {
    GameRun run = RunGame("--headless --seconds 0.5 --now 2027-01-05T09:30 " + DataDir());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // The text has the right shape but names a 30 February, so checking the format is not enough;
    // the calendar day must exist too.
    GameRun bad = RunGame("--headless --now 2027-02-30T09:30 " + DataDir());
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_EQ(bad.output.rfind("rampline: --now: \"2027-02-30T09:30\" is not a date and time", 0), 0u) << bad.output;
}

TEST_F(BinaryTest, AFirstHeadlessRunWalksFromTheSplashThroughTheAgreementAndTheBonusToTheMenu) {
    // A press is written as button@seconds. The three presses answer the pages of a first run in
    // turn, with gaps that leave time for each page to come up.
    GameRun run = RunGame("--headless --press GuestBtn@1.5 --press TakeBtn@3.5 --press OkayBtn@4 --seconds 5 " +
                          DataDir());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    auto splash = run.output.find("Scene loaded: Splash");
    auto menu = run.output.find("Scene loaded: MenuScene");
    ASSERT_NE(menu, std::string::npos) << run.output;
    // Had the splash never been logged, its position would be npos, the largest value, and this
    // comparison would fail too.
    EXPECT_LT(splash, menu);
    EXPECT_EQ(run.output.find("Scene loaded: Loading"), std::string::npos) << "one scene change: " << run.output;
    // Starting one character past the first hit turns the search into a check that the menu was
    // loaded once and not again.
    EXPECT_EQ(run.output.find("Scene loaded: MenuScene", menu + 1), std::string::npos) << run.output;
    auto stored = engine::PreferencesStore::Open(PrefsFile());
    ASSERT_TRUE(stored.store);
    EXPECT_EQ(stored.store->GetInt("coins"), 500);
    EXPECT_EQ(stored.store->GetString("useragreement"), "true");
}

TEST_F(BinaryTest, PressesCarryAFirstRunFromTheSplashThroughACareerLevelAndItsResultPageBackToTheLevels) {
    // The press times follow the pace of the run, and the autopilot does the riding between
    // SelectBtn at 13 s and ShareBtn at 48 s. A change to the length of a page or to the ride can
    // make a press miss its button, so the times have to move with it.
    GameRun run = RunGame("--headless --autopilot --seconds 58 --press GuestBtn@1.5 --press TakeBtn@3.5 "
                          "--press OkayBtn@4 --press ModesBtn@6 --press CareerModeBtn@7 --press Level1@10 "
                          "--press FreeGiftBtn@12 --press CloseBtn@12.5 --press SelectBtn@13 --press MenuAdCloseBtn@16 "
                          "--press ShareBtn@48 --press NextBtn@53 " +
                              DataDir(),
                          "timeout 120");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // The search position moves past each hit, so the steps must appear in this order. It also
    // lets the level selection be asked for twice, once before the vehicle choice and once after
    // the result page.
    std::size_t at = 0;
    for (const char* step : {"Scene loaded: MenuScene", "Scene loaded: ModeSelection", "Scene loaded: LevelSelection",
                             "Scene loaded: Carselection", "press FreeGiftBtn at 12 s: answered by button FreeGiftBtn",
                             "Scene loaded: Ingame_Levels", "Scene loaded: LevelComplete", "sharing pop up",
                             "press ShareBtn at 48 s: answered by button ShareBtn",
                             "Toast: 250 Coins Added Successfully", "Scene loaded: LevelSelection"}) {
        const std::size_t found = run.output.find(step, at);
        ASSERT_NE(found, std::string::npos) << "missing, in order: " << step << "\n" << run.output;
        at = found + 1;
    }
    auto stored = engine::PreferencesStore::Open(PrefsFile());
    ASSERT_TRUE(stored.store);
    // The sum is kept in two parts: the 500 that a first run has on reaching the menu, as the test
    // above finds, and the 250 named in the toast.
    EXPECT_EQ(stored.store->GetInt("coins"), 500 + 250);
    EXPECT_EQ(stored.store->GetInt("levels"), 2);
}

TEST_F(BinaryTest, APressOnTheLevelCompletePageTakesThePlayerOnAndPaysTheLevel) {
    // The run starts on the result page itself, so no ride comes first and the mode and level
    // options say which level counts as finished. The second press names a button that does not
    // exist, to show that such a press is logged and does not stop the run.
    GameRun run = RunGame("--headless --mode levels --level 3 --scene LevelComplete --press NextBtn@3 "
                          "--press NoSuchBtn@3.5 --seconds 6 " + DataDir());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    const auto press = run.output.find("press NextBtn at 3 s: answered by button NextBtn");
    // Both searches begin at the press, so a scene loaded before it cannot pass for its result.
    const auto loading = run.output.find("Scene loaded: Loading", press);
    const auto selection = run.output.find("Scene loaded: LevelSelection", press);
    ASSERT_NE(press, std::string::npos) << run.output;
    EXPECT_NE(loading, std::string::npos) << run.output;
    EXPECT_NE(selection, std::string::npos) << run.output;
    EXPECT_NE(run.output.find("press NoSuchBtn at 3.5 s: no active object of that name"), std::string::npos);
    auto stored = engine::PreferencesStore::Open(PrefsFile());
    ASSERT_TRUE(stored.store);
    EXPECT_EQ(stored.store->GetInt("coins"), 350);
    // Level 3 was finished, yet the value becomes 2, not 4: one level is added to the highest open
    // one, which is 1 in a new store. The second argument of GetInt is the value to use when
    // nothing is stored.
    EXPECT_EQ(stored.store->GetInt("levels", 1), 2) << "finishing at or past the highest open level opens one more";
}

TEST_F(BinaryTest, TheAutopilotRidesLevelOneToTheLevelCompletePageAndTheRunStopsThere) {
    // No --seconds is given, so the run must end by itself on reaching the page. If it hung,
    // timeout would stop it with a non-zero exit code and the first check would fail.
    GameRun run = RunGame("--headless --autopilot --mode levels --level 1 " + DataDir(), "timeout 120");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Scene loaded: Ingame_Levels"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Run ended on LevelComplete"), std::string::npos) << run.output;
    auto stored = engine::PreferencesStore::Open(PrefsFile());
    ASSERT_TRUE(stored.store);
    EXPECT_EQ(stored.store->GetInt("levels", 1), 2) << "finishing level 1 opens level 2";
}

// An assets copy with a sixteenth level (level one's track under another title): --level 16
// rides it, and finishing it with sixteen open opens the seventeenth mark as for any last level.
TEST_F(BinaryTest, ALevelFileAddedToACopyOfTheAssetsIsRiddenWithLevelSixteen) {
    const std::filesystem::path assets = dir / "assets";
    // The whole tree is copied because the game refuses an assets folder with parts missing, and
    // so the source assets stay as they are.
    std::filesystem::copy(RAMPLINE_SOURCE_ASSETS, assets, std::filesystem::copy_options::recursive);
    std::ifstream first(assets / "levels" / "level01.xml");
    // The extra parentheses around the first iterator keep the compiler from reading this line as
    // the declaration of a function.
    std::string text((std::istreambuf_iterator<char>(first)), std::istreambuf_iterator<char>());
    // 18 is the length of the text being replaced, quotes included: 6 for title=, 10 for the words
    // and 2 for the quotes. It has to change together with the search text.
    text.replace(text.find("title=\"First ride\""), 18, "title=\"Encore\"");
    // The unnamed stream is destroyed at the end of the statement, which writes out and closes the
    // file before the game reads it.
    std::ofstream(assets / "levels" / "level16.xml") << text;
    {
        auto opened = engine::PreferencesStore::Open(PrefsFile());
        ASSERT_TRUE(opened.store);
        // Sixteen open levels are what make the new level show as "open" in the listing below; a
        // new store has one open.
        opened.store->SetInt("levels", 16);
    }
    GameRun listed = RunGame("--list-levels --assets " + Quote(assets.string()) + " " + DataDir());
    EXPECT_EQ(listed.exitCode, 0) << listed.output;
    EXPECT_NE(listed.output.find("16  Encore  60 s  open  built-in  no best time\n"), std::string::npos) << listed.output;
    GameRun run = RunGame("--headless --autopilot --mode levels --level 16 --assets " + Quote(assets.string()) + " " +
                              DataDir(),
                          "timeout 120");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Run ended on LevelComplete"), std::string::npos) << run.output;
    auto stored = engine::PreferencesStore::Open(PrefsFile());
    ASSERT_TRUE(stored.store);
    // The count goes from 16 to 17 although no seventeenth file exists, so the stored number can
    // be one higher than the last level.
    EXPECT_EQ(stored.store->GetInt("levels", 1), 17);
    // The store is released here by hand, because the next two runs need the same file and the
    // variable lives to the end of the test.
    stored.store.reset();
    // The reference ride's time and its medal, as the level-complete page showed them.
    GameRun relisted = RunGame("--list-levels --assets " + Quote(assets.string()) + " " + DataDir());
    // The expected text stops after the minutes, so the test asks for a best time under one minute
    // without fixing its seconds or the medal. The same line ended in "no best time" before the
    // ride.
    EXPECT_NE(relisted.output.find("16  Encore  60 s  open  built-in  best 0:"), std::string::npos) << relisted.output;
    // Here --assets is left out. The store now has seventeen levels open, yet 16 is refused as a
    // bad value, so the limit comes from the level files in use and not from the player's
    // progress.
    EXPECT_EQ(RunGame("--headless --mode levels --level 16 " + DataDir()).exitCode, 2) << "the shipped assets hold 15";
}

TEST_F(BinaryTest, CheckLevelPrintsEveryFaultByFileAndLineAndFailsOnAny) {
    const std::filesystem::path bad = dir / "bad.xml";
    std::ofstream(bad) << "<level title=\"Bad\" time=\"60\" coins=\"lots\">\n  <track start=\"0 0 0\">\n"
                          "    <start/><road length=\"-4\"/><finish/>\n  </track>\n</level>\n";
    const std::string good = std::string(RAMPLINE_SOURCE_ASSETS) + "/levels/level03.xml";
    GameRun checked = RunGame("--check-level " + Quote(good) + " " + Quote(bad.string()));
    EXPECT_EQ(checked.exitCode, 1) << checked.output;
    // A good file still gets its own line when another one fails, in the order given on the
    // command line, while the exit code covers the files together.
    EXPECT_EQ(checked.output, good + ": good\n" + bad.string() +
                                  ":1: <level>: attribute 'coins': expected a whole number from 0 to 100000, got \"lots\"\n" +
                                  bad.string() + ":3: <level/track/road>: attribute 'length': expected a number from "
                                                 "1 to 500, got \"-4\"\n");
    EXPECT_EQ(RunGame("--check-level " + Quote(good)).exitCode, 0);

    // The same file given to be played is refused before the ride, with exit code 1 and not the 2
    // of a bad flag value: the option is in order, the file's content is not.
    GameRun refused = RunGame("--headless --level-file " + Quote(bad.string()) + " " + DataDir());
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.output.rfind("rampline: " + bad.string() + ":1: <level>: attribute 'coins'", 0), 0u)
        << refused.output;
}

TEST_F(BinaryTest, ALevelFileRidesToItsResultPageAndPaysAndOpensNothing) {
    const std::filesystem::path mine = dir / "mine.xml";
    // The copy is level 1's own track. Ridden as level 1 it opens level 2, so the unchanged values
    // below come from playing it as a loose file, not from a different track.
    std::filesystem::copy_file(std::string(RAMPLINE_SOURCE_ASSETS) + "/levels/level01.xml", mine);
    GameRun run = RunGame("--headless --autopilot --level-file " + Quote(mine.string()) + " --press NextBtn@1 " +
                              "--seconds 90 " + DataDir(),
                          "timeout 120");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Scene loaded: LevelComplete"), std::string::npos) << run.output;
    auto stored = engine::PreferencesStore::Open(PrefsFile());
    ASSERT_TRUE(stored.store);
    // The defaults, 0 coins and 1 open level, are the values of a new player, so the checks hold
    // both when the keys were never written and when they were written unchanged.
    EXPECT_EQ(stored.store->GetInt("coins", 0), 0);
    EXPECT_EQ(stored.store->GetInt("levels", 1), 1);
}

TEST_F(BinaryTest, ARunStartedOnItsResultPageStopsThereByItself) {
    // There is neither a --seconds limit nor an autopilot, so the run has to stop because of the
    // page it is on. The timeout turns an endless run into a failed exit code.
    GameRun run = RunGame("--headless --mode free-roam --vehicle 2 --rider 1 --scene LevelFail " + DataDir(), "timeout 60");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Run ended on LevelFail"), std::string::npos) << run.output;
}

// A run started in a scene of its own has the services a run through the splash has: the
// menu's daily rewards pay, its free gifts pay and open the page, its more games opens the
// maker's page (links go to a stand-in for xdg-open that writes them down).
TEST_F(BinaryTest, ARunStartedInTheMenuHasTheStartUpServices) {
    namespace fs = std::filesystem;
    // This folder goes to the front of PATH for the run, so the script in it is found before a
    // real xdg-open. The old PATH is kept behind it, since the script and the shell still need the
    // usual programs.
    const fs::path bin = dir / "bin";
    fs::create_directories(bin);
    const fs::path opened = dir / "opened";
    // The script appends with >>, because each link starts it anew and a plain > would keep the
    // last one alone. The stream must be closed before the script is run, which the end of this
    // statement sees to.
    std::ofstream(bin / "xdg-open") << "#!/bin/sh\necho \"$1\" >> " << Quote(opened.string()) << "\n";
    // A newly written file has no execute permission, and without it the script could not be
    // started.
    fs::permissions(bin / "xdg-open", fs::perms::owner_all);
    GameRun run = RunGame("--headless --scene MenuScene --seconds 6 --press DailyRewardsBtn@1 --press CollectBtn@2 "
                          "--press FreeGiftBtn@3 "
                          "--press FbLike@4 --press MoreGames@5 " + DataDir(),
                          "PATH=" + Quote(bin.string()) + ":\"$PATH\"");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The splash must be absent here: otherwise the services could have come from the normal start
    // and the test would prove nothing.
    EXPECT_EQ(run.output.find("Scene loaded: Splash"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Scene loaded: MenuScene"), std::string::npos) << run.output;
    {
        auto stored = engine::PreferencesStore::Open(PrefsFile());
        ASSERT_TRUE(stored.store);
        EXPECT_EQ(stored.store->GetString("BonusTakenB"), "true") << "the first day's bonus\n" << run.output;
        EXPECT_EQ(stored.store->GetString("isFBLiked"), "true") << run.output;
        EXPECT_EQ(stored.store->GetInt("coins"), 100 + 250) << "the first day's coins and the like's";
    }
    // Reads the file from the start at each call. While no link has been written yet the file does
    // not exist, the stream fails to open and the result is an empty string.
    auto seenLinks = [&] {
        std::ifstream links(opened);
        return std::string{std::istreambuf_iterator<char>(links), std::istreambuf_iterator<char>()};
    };
    // Each xdg-open runs on its own, maybe after the game has ended.
    std::string seen = seenLinks();
    // Waits for two complete lines, one for each expected link, and leaves as soon as they are
    // there. The limit is 250 rounds of 20 ms, about 5 s, after which the checks below fail and
    // print what did arrive.
    for (int i = 0; i < 250 && std::count(seen.begin(), seen.end(), '\n') < 2; ++i) {
        usleep(20'000);
        seen = seenLinks();
    }
    EXPECT_NE(seen.find("https://www.facebook.com/ramplinegame"), std::string::npos) << seen;
    EXPECT_NE(seen.find("store/apps/dev?id="), std::string::npos) << seen;
}

TEST_F(BinaryTest, PreferencesSurviveASecondRunOnTheSameDataDirectory) {
    {
        auto opened = engine::PreferencesStore::Open(PrefsFile());
        ASSERT_TRUE(opened.store);
        opened.store->SetInt("coins", 4321);
        // A string of digits is stored beside the number, so both kinds of value are covered and a
        // string turned into a number on the way would be noticed.
        opened.store->SetString("vehicle", "110000000000000");
    }
    // Two launches are needed: the first reads what the test wrote, the second reads what the
    // first launch left behind on closing.
    for (int launch = 0; launch < 2; ++launch) {
        GameRun run = RunGame("--headless --seconds 1 " + DataDir());
        ASSERT_EQ(run.exitCode, 0) << run.output;
    }
    auto reopened = engine::PreferencesStore::Open(PrefsFile());
    ASSERT_TRUE(reopened.store);
    EXPECT_EQ(reopened.store->GetInt("coins"), 4321);
    EXPECT_EQ(reopened.store->GetString("vehicle"), "110000000000000");
}

TEST_F(BinaryTest, ACorruptPreferencesFileIsMovedAsideAndTheGameStarts) {
    {
        // Plain text under the store's name stands for damage. The game must then start with a new
        // store and say so in a warning, without giving up.
        std::ofstream(PrefsFile()) << "these are not the preferences you are looking for";
    }
    GameRun run = RunGame("--headless --seconds 1 " + DataDir());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("[warning]"), std::string::npos) << run.output;
    int movedAside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        // The name goes on after the hyphen with a part the test does not know, so the folder is
        // searched for the fixed beginning. Exactly one hit is wanted: the old file is kept, and
        // kept once.
        if (entry.path().filename().string().rfind("prefs.db.corrupt-", 0) == 0) ++movedAside;
    }
    EXPECT_EQ(movedAside, 1) << "the damaged file is kept beside the new store";
}

TEST_F(BinaryTest, AStoreHeldByAnotherCopyStopsWithAClearMessage) {
    // The test process plays the other copy. The store must stay open until the game has exited,
    // so it is deliberately not put in a scope of its own as in the tests above.
    auto held = engine::PreferencesStore::Open(PrefsFile());
    ASSERT_TRUE(held.store);
    held.store->SetInt("coins", 10);
    GameRun run = RunGame("--headless --seconds 1 " + DataDir());
    EXPECT_NE(run.exitCode, 0);
    // The message is found once and then looked for again behind the first hit, which catches a
    // failure reported by two layers of the program in turn.
    const std::size_t first = run.output.find("in use by another running copy");
    EXPECT_NE(first, std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("in use by another running copy", first + 1), std::string::npos)
        << "said once, not twice:\n" << run.output;
    // The value is read through the store that was held all along: the refused copy must not have
    // disturbed the owner's data.
    EXPECT_EQ(held.store->GetInt("coins"), 10);
}

TEST_F(BinaryTest, AStoreThatCannotBeOpenedStopsWithTheReasonSaidOnce) {
    namespace fs = std::filesystem;
    const fs::path blocker = dir / "not-a-directory";
    struct Case {
        // The obstacle is made by a function and not when the table is built, because the second
        // and third rows put different things at the same path.
        std::function<void()> make;
        fs::path dataDir;
        std::string reason;
    } cases[] = {
        {[&] { std::ofstream(blocker) << "a file"; }, blocker,
         blocker.string() + ": part of that path is a file, not a directory"},
        {[&] { fs::create_directory(PrefsFile()); }, dir, PrefsFile().string() + " is not a file: it is a directory"},
        {[&] { fs::create_symlink(dir / "gone", PrefsFile()); }, dir,
         PrefsFile().string() + " is not a file: it is a link to nothing"},
    };
    for (const Case& c : cases) {
        // The rows cover a file where the data folder should be, a folder where the store should
        // be, and a link whose target, "gone", is never created.
        c.make();
        GameRun run = RunGame("--headless --seconds 1 --data-dir " + Quote(c.dataDir.string()));
        EXPECT_EQ(run.exitCode, 1) << run.output;
        const std::size_t first = run.output.find(c.reason);
        EXPECT_NE(first, std::string::npos) << run.output;
        EXPECT_EQ(run.output.find(c.reason, first + 1), std::string::npos) << "said once, not twice:\n" << run.output;
        // Both places are cleared so the next row starts from an empty folder. Removing a path
        // that is not there does no harm, and for a link it is the link that goes, not its target.
        fs::remove_all(blocker);
        fs::remove_all(PrefsFile());
    }
}

// Without --data-dir the progress goes where the XDG base directory rules say, and nowhere
// else: never into the directory the game was started from.
TEST_F(BinaryTest, TheDefaultDataDirectoryFollowsTheXdgRules) {
    namespace fs = std::filesystem;
    const fs::path cwd = dir / "cwd";
    fs::create_directories(cwd);
    const std::string d = dir.string();
    struct Case {
        std::string environment;
        fs::path store;  // empty: the game refuses to start
    } cases[] = {
        {"XDG_DATA_HOME=" + d + "/xdg HOME=" + d + "/home", dir / "xdg/rampline/prefs.db"},
        {"XDG_DATA_HOME=relative HOME=" + d + "/home", dir / "home/.local/share/rampline/prefs.db"},
        {"-u XDG_DATA_HOME HOME=" + d + "/home", dir / "home/.local/share/rampline/prefs.db"},
        {"-u XDG_DATA_HOME -u HOME", {}},
        {"-u HOME XDG_DATA_HOME=relative", {}},
    };
    for (const Case& c : cases) {
        // The game is started from inside cwd, and env changes the variables for that command
        // alone, leaving the test process as it was. A relative XDG_DATA_HOME counts as unset, as
        // the XDG rules ask, so HOME decides; with no HOME either, nothing is left to choose from.
        GameRun run = RunGame("--headless --seconds 0.1", "cd " + Quote(cwd.string()) + " && env " + c.environment);
        if (c.store.empty()) {
            EXPECT_EQ(run.exitCode, 1) << c.environment << ":\n" << run.output;
            // The refusal must name the option that gets the player out of it, as no folder can be
            // chosen without one.
            EXPECT_NE(run.output.find("--data-dir"), std::string::npos) << c.environment << ":\n" << run.output;
        } else {
            EXPECT_EQ(run.exitCode, 0) << c.environment << ":\n" << run.output;
            EXPECT_TRUE(fs::is_regular_file(c.store)) << c.environment;
        }
        // This is what catches a relative XDG_DATA_HOME being followed: it would leave a folder
        // called "relative" here.
        EXPECT_TRUE(fs::is_empty(cwd)) << c.environment << ": nothing is kept in the current directory";
        // The second and third rows expect the store at the same path. Without this removal the
        // file from one would let the next pass without writing anything.
        fs::remove_all(dir / "xdg");
        fs::remove_all(dir / "home");
    }
}

// Root ignores permission bits, so a read-only bind mount in a mount namespace of the game's
// own stands in for a read-only data directory there.
TEST_F(BinaryTest, AReadOnlyDataDirectoryIsSaidOnceAndTheGamePlaysOnWithItsProgress) {
    {
        auto opened = engine::PreferencesStore::Open(PrefsFile());
        ASSERT_TRUE(opened.store);
        opened.store->SetInt("coins", 41);
        // With the agreement given and the bonus taken the run gets to the menu without presses.
        // These have to be stored beforehand, since the read-only folder keeps the run from saving
        // them.
        opened.store->SetString("useragreement", "true");
        opened.store->SetString("welcomeBonus", "true");
    }
    const std::string d = Quote(dir.string());
    std::string prefix;
    if (geteuid() == 0) {
        // Making a mount namespace can be forbidden even to root, in some containers for example.
        // The harmless command true tries it first, and the test is skipped if that fails.
        if (std::system("unshare -m true 2>/dev/null") != 0) GTEST_SKIP() << "no mount namespace for a read-only mount";
        // With sh -c the first argument after the script is $0, here the data folder, and "_" is
        // $1, which shift drops; "$@" is then the game's own command line. The folder is mounted
        // on itself because a mount point is needed to make it read-only, and private propagation
        // keeps that from reaching the rest of the system.
        prefix = "unshare -m --propagation private sh -c 'mount --bind \"$0\" \"$0\" && mount -o remount,bind,ro "
                 "\"$0\" \"$0\" && shift && exec \"$@\"' " + d + " _";
    } else {
        // Read and execute still let the game list and enter the folder, but without the write bit
        // no file can be created in it.
        std::filesystem::permissions(dir, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    }
    GameRun run = RunGame("--headless --seconds 5 " + DataDir(), prefix);
    // Write permission comes back before the first check, so that a failing ASSERT cannot leave
    // behind a folder the fixture is unable to empty.
    std::filesystem::permissions(dir, std::filesystem::perms::owner_all);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Scene loaded: MenuScene"), std::string::npos) << run.output;
    const std::string reason = "cannot write to " + dir.string() + ": ";
    const std::size_t first = run.output.find(reason);
    EXPECT_NE(first, std::string::npos) << run.output;
    EXPECT_EQ(run.output.find(reason, first + 1), std::string::npos) << "said once:\n" << run.output;
    auto reopened = engine::PreferencesStore::Open(PrefsFile());
    ASSERT_TRUE(reopened.store);
    // The coins seeded above must come through unchanged: playing on without saving may not cost
    // the player earlier progress.
    EXPECT_EQ(reopened.store->GetInt("coins"), 41);
}

}  // namespace

namespace {

// The run's error lines, but for the ad mediator's diagnostic lines, which it writes at error
// level whenever it requests its networks (the start-up services do in every run).
std::string ErrorLines(const std::string& output) {
    std::string errors;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        const bool mediator = line.find("ad network::") != std::string::npos || line.find("Request ironsource") != std::string::npos;
        // A line counts only if the tag stands at its start. An empty result means no errors of
        // interest, which lets a test compare with "" and see the offending lines when it fails.
        if (line.starts_with("[error]") && !mediator) errors += line + "\n";
    }
    return errors;
}

// Returns the text from the first place the prefix occurs up to the end of that line, without the
// newline, or an empty string if it does not occur. On a last line with no newline the length is
// larger than what remains, and substr cuts it to the end.
std::string LineStartingWith(const std::string& output, const std::string& prefix) {
    const std::size_t at = output.find(prefix);
    if (at == std::string::npos) return {};
    return output.substr(at, output.find('\n', at) - at);
}

TEST_F(BinaryTest, TheAutopilotLapsTheProvingGroundTheSameWayEveryRun) {
    const std::string args = "--headless --scene ProvingGround --autopilot " + DataDir();
    GameRun first = RunGame(args);
    GameRun second = RunGame(args);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    // Two runs that both failed to finish would also agree with each other, so the lap line is
    // required here before the runs are compared.
    EXPECT_NE(LineStartingWith(first.output, "[info] lap finished in ").size(), 0u) << first.output;
    EXPECT_EQ(first.output.find("fell"), std::string::npos) << first.output;
    EXPECT_EQ(ErrorLines(first.output), "") << first.output;
    const std::string digest = LineStartingWith(first.output, "[info] run digest: ");
    // The digest is 16 characters after the label. Checking the length keeps an absent or cut-off
    // digest from passing the equality test that follows.
    EXPECT_EQ(digest.size(), std::string("[info] run digest: ").size() + 16) << first.output;
    EXPECT_EQ(digest, LineStartingWith(second.output, "[info] run digest: "));
    // The lap times are compared as printed text with no tolerance, since the two rides are meant
    // to be identical and not just close.
    EXPECT_EQ(LineStartingWith(first.output, "[info] lap finished in "),
              LineStartingWith(second.output, "[info] lap finished in "));
}

}  // namespace

namespace {

TEST_F(BinaryTest, LintReadsAnAdOrderDocumentAsTheMediatorDoes) {
    // Each row has the attributes of one document, the exit code wanted and a piece of the output
    // that must appear. The lists are split at underscores and the pieces counted from 0, so
    // "3__2" gives "3", "" and "2", and the empty one is reported as piece 1.
    struct Case {
        const char* name;
        std::string attributes;
        int exitCode;
        const char* says;
    };
    const Case cases[] = {
        {"complete", R"(interstitialPriority="3_2" rewardedPriority="2" interstitialAdInterval="2" rewardedAdInterval="1")",
         0, "rewardedAdNetworkPriorityArray = [2]"},
        {"an empty piece", R"(interstitialPriority="3__2" rewardedPriority="2" interstitialAdInterval="2" rewardedAdInterval="1")",
         1, "the read stops at Tallowfinch/AdNetworkPriority interstitialPriority: piece 1 \"\" is empty"},
    };
    for (const Case& c : cases) {
        // Failures inside the loop then carry the row's name, which the checks themselves do not
        // print.
        SCOPED_TRACE(c.name);
        const auto file = dir / "adorder.xml";
        // Opening the stream again empties the file, so both rows can use the same name without
        // remains of the earlier document.
        std::ofstream(file) << "<Tallowfinch><AdNetworkPriority " << c.attributes << "/></Tallowfinch>";
        GameRun run = RunGame("--lint-config " + Quote(file.string()));
        EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
    }
}

}  // namespace

namespace {

// Keys held from the command line go the player's way into the run: W rides the bike after a
// wait at the start, and Escape then P pause and resume the level, the run summary telling.
TEST_F(BinaryTest, HeldKeysRideAndPauseALevelAndTheRunSummarySaysSo) {
    // A hold is written as key@from-to in seconds. W goes down at 3 s, when the 3-2-1 start is
    // over, and is held for four of the remaining six seconds.
    GameRun ride = RunGame("--headless --mode levels --level 1 --seconds 9 --hold W@3-7 " + DataDir());
    ASSERT_EQ(ride.exitCode, 0) << ride.output;
    EXPECT_NE(ride.output.find("hold W from 3 s to 7 s: pressed at 3"), std::string::npos) << ride.output;
    EXPECT_NE(ride.output.find("hold W from 3 s to 7 s: released at 7"), std::string::npos);
    double distance = 0, speed = 0, clock = 0;
    int falls = -1;
    const auto line = ride.output.find("run summary: ");
    ASSERT_NE(line, std::string::npos) << ride.output;
    // sscanf returns how many values it filled in, so the 4 demands that the summary has exactly
    // these fields in this order. A reworded summary fails here and not with zeros further down.
    ASSERT_EQ(std::sscanf(ride.output.c_str() + line, "run summary: distance %lf m, top speed %lf m/s, falls %d, clock %lf s",
                          &distance, &speed, &falls, &clock),
              4)
        << ride.output.substr(line, 120);
    // Distance and speed have lower limits well away from zero: enough to show that the key moved
    // the bike, without tying the test to exact physics.
    EXPECT_GT(distance, 20);
    EXPECT_GT(speed, 5);
    EXPECT_EQ(falls, 0);
    // The level allows 60 s. Of the 9 s run the first 3 go to the start, so the clock has run for
    // 6 s and should show 54.
    EXPECT_NEAR(clock, 60 - 9 + 3, 0.5) << "the clock runs from the end of the 3-2-1 start";

    // Escape goes down at 1 s, still within the 3-2-1 start, and P at 6 s, so the pause takes five
    // of the nine seconds. Each key is held for 0.2 s, a short tap.
    GameRun paused = RunGame("--headless --mode levels --level 1 --seconds 9 --hold Escape@1-1.2 --hold P@6-6.2 " + DataDir());
    const auto at = paused.output.find("run summary: ");
    ASSERT_NE(at, std::string::npos) << paused.output;
    ASSERT_EQ(std::sscanf(paused.output.c_str() + at, "run summary: distance %lf m, top speed %lf m/s, falls %d, clock %lf s",
                          &distance, &speed, &falls, &clock),
              4);
    // Of the 9 s, 5 are the pause and 3 the start, which leaves 1 s of riding and a clock of 59.
    // Had the start gone on counting during the pause, the clock would have run for 3 s and shown
    // 57, outside the tolerance.
    EXPECT_NEAR(clock, 60 - 9 + 3 + 5, 0.5) << "the clock and the 3-2-1 start stood still for the five seconds of the pause";
}

}  // namespace
