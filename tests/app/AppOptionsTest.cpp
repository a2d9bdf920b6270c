/*
 * Checks how command-line arguments become AppOptions, and how SettleLevelChoice then fills in or
 * refuses the level, vehicle and theme of a run. The accepting tests read back the parsed fields;
 * the refusing ones run tables of arguments, each paired with a fragment that the one-line error
 * must contain. ParseArguments judges the arguments by themselves, while SettleLevelChoice also
 * looks at the level files in the assets folder. The assets root and the time zone are
 * process-wide state, so the tests that depend on them set them first.
 */
#include <gtest/gtest.h>

#include "AppOptions.h"
#include "Harness.h"
#include "LevelCommands.h"
#include "engine/AssetsRoot.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>
#include <ctime>

namespace {

// Flags without a value stand directly before other flags here, as --fps before --uncapped, so a
// parser that gave one of them a value would swallow its neighbour and fail a check below. The
// times must agree too: --after 3 lies within --seconds 3.5, while the table of bad values has 2
// after 1 refused.
TEST(AppOptions, ParsesEveryFlagWithItsValue) {
    auto parsed = app::ParseArguments({"--seconds", "3.5", "--scene", "Loading", "--data-dir", "/tmp/r",
                                       "--log-level", "warning", "--offline", "--size", "1920x1080", "--fps",
                                       "--uncapped", "--screenshot", "a.png", "--after", "3", "--autopilot"});
    ASSERT_TRUE(parsed.ok) << parsed.error;
    const app::AppOptions& o = parsed.options;
    EXPECT_EQ(o.seconds, 3.5);
    EXPECT_EQ(o.startScene, "Loading");
    EXPECT_EQ(o.dataDir, "/tmp/r");
    EXPECT_EQ(o.logLevel, engine::LogLevel::Warning);
    EXPECT_TRUE(o.offline);
    EXPECT_EQ(o.width, 1920);
    EXPECT_EQ(o.height, 1080);
    EXPECT_TRUE(o.showFps);
    EXPECT_EQ(o.screenshot, "a.png");
    EXPECT_EQ(o.after, 3.0);
    EXPECT_TRUE(o.uncapped);
    EXPECT_TRUE(o.autopilot);
    // Parsed on its own because --headless together with --screenshot is refused.
    EXPECT_TRUE(app::ParseArguments({"--headless", "--seconds", "1"}).options.headless);
    // 0.75 has an exact float value, so plain equality is enough.
    EXPECT_EQ(app::ParseArguments({"--render-scale", "0.75"}).options.renderScale, 0.75f);
    const app::AppOptions shadows =
        app::ParseArguments({"--shadow-map", "0", "--shadow-box", "24", "--shadow-reach", "60"}).options;
    // 0 is accepted although it lies outside the 64 to 4096 that the error for a bad size names;
    // 32 is refused.
    EXPECT_EQ(shadows.shadowMap, 0);
    EXPECT_EQ(shadows.shadowBox, 24.0f);
    EXPECT_EQ(shadows.shadowReach, 60.0f);
    EXPECT_FALSE(app::ParseArguments({}).options.shadowMap.has_value()) << "the renderer's own unless given";
}

// Level 15, vehicle 14 and rider 5 are the highest numbers accepted with the source's own assets,
// so a limit set one too low shows up here. Repeated --press flags add up in the order given
// instead of replacing each other.
TEST(AppOptions, ARunChoiceAndItsPressesAreRead) {
    auto parsed = app::ParseArguments({"--mode", "levels", "--level", "15", "--vehicle", "14", "--rider", "5", "--press",
                                       "NextBtn@3", "--press", "Home@Btn@0.5", "--controls", "on-screen"});
    ASSERT_TRUE(parsed.ok) << parsed.error;
    const app::AppOptions& o = parsed.options;
    EXPECT_EQ(o.mode, app::RunMode::Levels);
    EXPECT_EQ(o.level, 15);
    EXPECT_EQ(o.vehicle, 14);
    EXPECT_EQ(o.rider, 5);
    // An ASSERT, because the lines below index into the list.
    ASSERT_EQ(o.presses.size(), 2u);
    EXPECT_EQ(o.presses[0].button, "NextBtn");
    EXPECT_EQ(o.presses[0].seconds, 3.0);
    EXPECT_EQ(o.presses[1].button, "Home@Btn");  // the time follows the last @
    EXPECT_EQ(o.controls, app::ControlChoice::OnScreen);
    EXPECT_EQ(app::ParseArguments({"--mode", "special-event", "--vehicle", "0"}).options.mode, app::RunMode::SpecialEvent);
    EXPECT_EQ(app::ParseArguments({"--mode", "free-roam"}).options.mode, app::RunMode::FreeRoam);
}

// SettleLevelChoice returns "" when the run may start and fills in what the flags left open: level
// 7 gets vehicle 6, the levels mode and the autopilot. A vehicle given on the command line is
// kept, and 0 is tried because it is a real choice that must not be taken for "none given".
TEST(AppOptions, ALevelBenchmarkRidesTheLevelOnItsOwnBikeUnlessToldOtherwise) {
    app::AppOptions own = app::ParseArguments({"--bench-level", "7"}).options;
    ASSERT_EQ(app::SettleLevelChoice(own), "");
    EXPECT_EQ(own.benchLevel, 7);
    EXPECT_EQ(own.mode, app::RunMode::Levels);
    EXPECT_EQ(own.level, 7);
    EXPECT_EQ(own.vehicle, 6);
    EXPECT_TRUE(own.autopilot);
    app::AppOptions chosen = app::ParseArguments({"--bench-level", "7", "--vehicle", "0"}).options;
    ASSERT_EQ(app::SettleLevelChoice(chosen), "");
    EXPECT_EQ(chosen.vehicle, 0);
    app::AppOptions theme = app::ParseArguments({"--bench-theme", "Snow"}).options;
    ASSERT_EQ(app::SettleLevelChoice(theme), "");
    EXPECT_TRUE(theme.benchTheme);
    EXPECT_EQ(theme.mode, app::RunMode::FreeRoam);
    // Themes are numbered from 0 in the order the error text lists them: City1, City2, Snow,
    // Desert.
    EXPECT_EQ(theme.theme, 2);
    EXPECT_TRUE(theme.autopilot);
    ASSERT_EQ(theme.presses.size(), 1u) << "GO on the mission card, which holds the ride";
    EXPECT_EQ(theme.presses[0].button, "Mission_CloseBtn");
}

// The number of levels is the number of level files in the assets folder given.
TEST(AppOptions, TheLevelsARunMayAskForAreTheAssetsFolders) {
    const std::filesystem::path assets = harness::MakeTempDir("rampline-levels");
    std::filesystem::create_directories(assets / "levels");
    // Without options, copy takes the files directly inside the folder and leaves out its
    // subfolders.
    std::filesystem::copy(engine::AssetPath("levels"), assets / "levels");
    // The sixteenth level is a copy of the fifteenth; only the number of level files matters to
    // this test.
    std::filesystem::copy_file(assets / "levels" / "level15.xml", assets / "levels" / "level16.xml");
    // The same number 16 is refused with the source's 15 levels and accepted with the folder that
    // holds 16, and 17 is refused there with the new upper limit in the text. The last row shows
    // that a run of a level file of its own needs no number.
    const struct {
        std::vector<std::string> args;
        const char* problem;  // "" when the run may start
    } cases[] = {
        {{"--mode", "levels", "--level", "16"}, "--level needs a number from 1 to 15, not \"16\""},
        {{"--bench-level", "16"}, "--bench-level needs a level from 1 to 15, not \"16\""},
        {{"--mode", "levels", "--level", "16", "--assets", assets.string()}, ""},
        {{"--mode", "levels", "--level", "17", "--assets", assets.string()}, "1 to 16, not \"17\""},
        {{"--level-file", "mine.xml", "--assets", assets.string()}, ""},
    };
    for (const auto& c : cases) {
        auto parsed = app::ParseArguments(c.args);
        // Parsing accepts 16 and 17 because it checks only the wide range of 1 to 99; the real
        // number of levels is checked in SettleLevelChoice.
        ASSERT_TRUE(parsed.ok) << parsed.error;
        // Set again for each case, so a folder chosen by an earlier row cannot decide the outcome
        // of a later one.
        engine::SetAssetsRoot(RAMPLINE_SOURCE_ASSETS);
        const std::string problem = app::SettleLevelChoice(parsed.options);
        // The empty text needs its own branch: find("") succeeds at position 0 of any string, so
        // the other check would let a real problem through.
        if (*c.problem == '\0') EXPECT_EQ(problem, "") << c.args.back();
        else EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
    }
    std::filesystem::remove_all(assets);
}

TEST(AppOptions, DefaultsWithoutFlags) {
    auto parsed = app::ParseArguments({});
    ASSERT_TRUE(parsed.ok);
    EXPECT_FALSE(parsed.options.headless);
    // An unset run length is an empty optional, so it cannot be confused with a length of 0.
    EXPECT_FALSE(parsed.options.seconds.has_value());
    EXPECT_FALSE(parsed.options.autopilot);
    EXPECT_EQ(parsed.options.width, 1280);
    EXPECT_EQ(parsed.options.height, 720);
}

// Each row pairs arguments with a fragment of the expected error, usually the flag at fault or the
// range it allows. Number limits are tried just outside where the range is whole numbers: levels 0
// and 100 against 1 to 99, vehicle 15 against 0 to 14, rider -1 against 0 to 5. Other rows leave
// out a value, misspell one, or join flags that exclude each other. A new flag with a limit or a
// conflict belongs here.
TEST(AppOptions, BadValuesNameTheFlag) {
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--seconds", "nan"}, "--seconds"},  {{"--seconds", "1e9"}, "--seconds"},
        {{"--after", "-1"}, "--after"},       {{"--size", "100x100"}, "--size"},
        {{"--size", "axb"}, "--size"},        {{"--data-dir"}, "--data-dir"},
        {{"--scene", ""}, "--scene"},         {{"--log-level", "verbose"}, "--log-level"},
        {{"-x"}, "\"-x\""},
        {{"--headless", "--screenshot", "x.png"}, "--headless"},
        {{"--headless", "--bench-render"}, "--headless"},
        {{"--screenshot", "x.png", "--seconds", "1", "--after", "2"}, "--seconds"},
        {{"--mode", "arcade"}, "--mode"},
        {{"--mode", "levels", "--level", "0"}, "1 to 99"},
        {{"--mode", "levels", "--level", "100"}, "1 to 99"},
        {{"--level-file"}, "--level-file"},
        {{"--check-level", "--headless"}, "--check-level"},
        {{"--level-file", "a.xml", "--mode", "free-roam"}, "--level-file"},
        {{"--level-file", "a.xml", "--mode", "levels", "--level", "2"}, "--level-file"},
        {{"--mode", "levels", "--vehicle", "15"}, "0 to 14"},
        {{"--mode", "levels", "--rider", "-1"}, "0 to 5"},
        {{"--mode", "levels", "--rider", "2.5"}, "--rider"},
        {{"--level", "3"}, "--level needs --mode"},
        {{"--mode", "free-roam", "--level", "3"}, "--mode levels"},
        {{"--press", "NextBtn"}, "NAME@SECONDS"},
        {{"--press", "@3"}, "NAME@SECONDS"},
        {{"--press", "NextBtn@soon"}, "NAME@SECONDS"},
        {{"--controls", "joystick"}, "--controls"},
        {{"--bench-level", "100"}, "--bench-level"},
        {{"--headless", "--bench-level", "3"}, "--headless"},
        {{"--bench-level", "3", "--mode", "levels", "--level", "4"}, "--bench-level"},
        {{"--bench-theme", "Moon"}, "--bench-theme needs City1"},
        {{"--bench-theme", "Snow", "--mode", "free-roam"}, "--bench-theme chooses its own run"},
        {{"--bench-theme", "Snow", "--bench-level", "2"}, "--bench-theme chooses its own run"},
        {{"--headless", "--bench-theme", "Snow"}, "--headless"},
        {{"--replay"}, "--replay needs a replay file"},
        {{"--replay", "run.rpl", "--mode", "levels"}, "--replay rides the run it recorded"},
        {{"--replay", "run.rpl", "--autopilot"}, "--replay rides the run it recorded"},
        {{"--replay", "run.rpl", "--bench-level", "3"}, "--replay rides the run it recorded"},
        {{"--render-scale", "0.4"}, "0.5 to 1"},
        {{"--render-scale", "2"}, "0.5 to 1"},
        {{"--render-scale", "half"}, "0.5 to 1"},
        {{"--shadow-map", "32"}, "64 to 4096"},
        {{"--shadow-map", "big"}, "64 to 4096"},
        {{"--shadow-box", "2"}, "--shadow-box needs a number of metres from 8 to 200"},
        {{"--shadow-reach", "-1"}, "--shadow-reach needs a number of metres from 5 to 500"},
        {{"--bench-theme", "Moon"}, "City1, City2, Snow or Desert"},
        {{"--bench-theme", "Snow", "--bench-level", "3"}, "--bench-theme chooses its own run"},
        {{"--headless", "--bench-theme", "Snow"}, "--headless"},
    };
    for (const auto& [args, mentions] : cases) {
        auto parsed = app::ParseArguments(args);
        EXPECT_FALSE(parsed.ok) << args.front();
        EXPECT_NE(parsed.error.find(mentions), std::string::npos) << parsed.error;
        EXPECT_EQ(parsed.error.find('\n'), std::string::npos) << "one line";
    }
}

TEST(AppOptions, NowTakesALocalDateAndTimeOfDay) {
    using namespace std::chrono;
    // A fixed zone gives the same results on any machine, and it must be one with summer time: in
    // Berlin the clocks jump from 02:00 to 03:00 on 28 March 2027, so the 02:30 of the last row
    // never happens. tzset makes the C library read the changed variable.
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
    // The rows fall into three kinds of refusal, each with its own text: a wrong shape, such as a
    // space for the T or a missing leading zero; the right shape with an impossible or too early
    // value; and a time the clocks skip. 29 February is tried in both 2028, a leap year, and 2027,
    // which is not.
    const struct {
        const char* text;
        std::optional<engine::LocalTime> local;  // nothing: refused
        const char* mentions;
    } cases[] = {
        {"2027-01-05T09:30", local_days{2027y / 1 / 5} + 9h + 30min, ""},
        {"2027-01-05T09:30:15", local_days{2027y / 1 / 5} + 9h + 30min + 15s, ""},
        {"2028-02-29T00:00", local_days{2028y / 2 / 29}, ""},
        {"2027-01-05 09:30", std::nullopt, "YYYY-MM-DDTHH:MM"},
        {"2027-1-5T09:30", std::nullopt, "YYYY-MM-DDTHH:MM"},
        {"2027-01-05T09:30Z", std::nullopt, "YYYY-MM-DDTHH:MM"},
        {"2027-01-05T09", std::nullopt, "YYYY-MM-DDTHH:MM"},
        {"", std::nullopt, "YYYY-MM-DDTHH:MM"},
        {"2027-02-29T09:30", std::nullopt, "not a date and time"},
        {"2027-13-01T09:30", std::nullopt, "not a date and time"},
        {"2027-01-05T24:00", std::nullopt, "not a date and time"},
        {"2027-01-05T09:60", std::nullopt, "not a date and time"},
        {"1969-12-31T23:59", std::nullopt, "not a date and time"},
        {"2027-03-28T02:30", std::nullopt, "the clocks skip it"},
    };
    for (const auto& c : cases) {
        auto parsed = app::ParseArguments({"--now", c.text});
        EXPECT_EQ(parsed.ok, c.local.has_value()) << c.text << ": " << parsed.error;
        // For refused rows this compares two empty optionals, so a failed parse must leave no
        // half-read time behind.
        EXPECT_EQ(parsed.options.now, c.local) << c.text;
        // Accepted rows have an empty fragment, which is found in any text, so this check bears on
        // the refused rows alone.
        EXPECT_NE(parsed.error.find(c.mentions), std::string::npos) << c.text << ": " << parsed.error;
        EXPECT_EQ(parsed.error.find('\n'), std::string::npos) << "one line";
    }
    EXPECT_FALSE(app::ParseArguments({"--now"}).ok);
    EXPECT_TRUE(app::ParseArguments({"--notifications"}).options.listNotifications);
}

}  // namespace

namespace {

// Repeated --hold flags add up in order, like --press. The span after the @ is START-END in
// seconds and may have fractions, and a key name may contain a space.
TEST(AppOptions, HoldTakesAnSdlKeyNameAndATimeSpan) {
    auto parsed = app::ParseArguments({"--hold", "W@1-3.5", "--hold", "left shift@0-2", "--hold", "Escape@4-4.1"});
    ASSERT_TRUE(parsed.ok) << parsed.error;
    ASSERT_EQ(parsed.options.holds.size(), 3u);
    EXPECT_EQ(parsed.options.holds[0].key, "W");
    EXPECT_DOUBLE_EQ(parsed.options.holds[0].from, 1);
    EXPECT_DOUBLE_EQ(parsed.options.holds[0].to, 3.5);
    EXPECT_EQ(parsed.options.holds[1].key, "Left Shift") << "SDL's spelling, whatever the case given";
    // "W@3-1" has the right shape but runs backwards, so it gets a text of its own. "W@-1-2"
    // counts as a wrong shape, since the minus sign is also what separates the two times.
    const std::pair<const char*, const char*> refused[] = {
        {"Foo@1-2", "Left Shift"},  // an unknown key lists some that are known
        {"W", "KEY@START-END"},      {"W@3", "KEY@START-END"},    {"W@3-1", "START before END"},
        {"W@a-2", "KEY@START-END"},  {"@1-2", "KEY@START-END"},   {"W@-1-2", "KEY@START-END"},
    };
    for (const auto& [value, mentions] : refused) {
        // Reuses the variable from above, so each pass replaces the whole result, error included.
        parsed = app::ParseArguments({"--hold", value});
        EXPECT_FALSE(parsed.ok) << value;
        EXPECT_NE(parsed.error.find(mentions), std::string::npos) << parsed.error;
        EXPECT_NE(parsed.error.find("--hold"), std::string::npos) << parsed.error;
        EXPECT_EQ(parsed.error.find('\n'), std::string::npos) << "one line";
    }
}

// The theme is kept as its number, Snow being 2, and -1 marks that none was named, which no place
// in the list can be mistaken for.
TEST(AppOptions, ThemeNamesAFreeRoamThemeOfAFreeRoamRun) {
    auto parsed = app::ParseArguments({"--mode", "free-roam", "--theme", "Snow"});
    ASSERT_TRUE(parsed.ok) << parsed.error;
    EXPECT_EQ(parsed.options.theme, 2);
    EXPECT_EQ(app::ParseArguments({"--mode", "free-roam"}).options.theme, -1) << "drawn at random";
    // The four refusals are an unknown name, a missing value, no mode at all and a mode other than
    // free roam. The vector type is spelled out because the loop cannot deduce it from nested
    // braces.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--mode", "free-roam", "--theme", "Moon"},
                                                 std::vector<std::string>{"--mode", "free-roam", "--theme"},
                                                 std::vector<std::string>{"--theme", "City1"},
                                                 std::vector<std::string>{"--mode", "levels", "--theme", "City1"}}) {
        parsed = app::ParseArguments(args);
        EXPECT_FALSE(parsed.ok);
        EXPECT_NE(parsed.error.find("--theme"), std::string::npos) << parsed.error;
    }
}

}  // namespace
