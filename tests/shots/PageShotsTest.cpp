// Every page a player reaches and every level, drawn by the real binary in a window under a
// virtual X server and compared with its reference picture in tests/shots/reference. A speed
// change must leave these pictures as they are; a deliberate change of the look regenerates them
// with scripts/update-reference-shots. Skipped where xvfb-run is missing.
//
// Each picture is made to come out the same in every run: fixed 1/60 s steps of game time up to
// a fixed moment, a fixed random seed, a fixed date on a clock that runs with the game's time, the
// bundled configuration host (local files), a fresh data folder, English and UTC.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>

#include "ShotComparison.h"
#include "render/Image.h"

namespace {

namespace fs = std::filesystem;

struct Shot {
    const char* name;   // the picture's file name, without ".png", and the test's
    const char* args;   // what the run starts in and does; the shot is taken after --after seconds
};

// Pages and popups, the sample pages; a level's start under its countdown ("2"); each level three and a half
// seconds into the reference driver's ride after the countdown; each free-roam theme three seconds
// into the ride after its mission card. Each moment is after the page's entrance.
const Shot kShots[] = {
    {"Splash", "--after 0.6"},
    {"UserAgreement", "--after 2.5"},
    {"WelcomeBonus", "--press GuestBtn@1.5 --after 3"},
    {"Menu", "--scene MenuScene --after 3"},
    {"Settings", "--scene MenuScene --press SettingsBtn@1 --after 3"},
    {"KeysAndButtons", "--scene MenuScene --press SettingsBtn@1 --press KeysBtn@2 --after 4"},
    {"LanguagePopup", "--scene MenuScene --press SettingsBtn@1 --press LanguageBtn@2 --after 4"},
    {"DailyRewards", "--scene MenuScene --press DailyRewardsBtn@1.5 --after 3.5"},
    {"FreeGifts", "--scene MenuScene --press FreeGiftBtn@1.5 --after 3.5"},
    {"ExitPage", "--scene MenuScene --hold Escape@1.5-1.6 --after 3.5"},
    {"ModeSelection", "--scene ModeSelection --after 3"},
    {"LevelSelection", "--scene LevelSelection --after 3"},
    {"BikeGarage", "--scene Carselection --after 3"},
    {"LockedBike", "--scene Carselection --press NextBtn@1.5 --after 3.5"},
    {"GarageYard", "--scene CarSelection --press SkipIntroBtn@1 --after 4.5"},
    {"RiderPage", "--scene CharacterSelection --after 3"},
    {"PausePanel", "--mode levels --level 1 --press PauseBtn@2 --after 4.5"},
    {"RatePopup", "--mode levels --level 3 --scene LevelComplete --after 3"},
    {"LevelComplete", "--mode levels --level 3 --scene LevelComplete --press RateCloseBtn@3 --after 5"},
    {"SharePopup", "--mode levels --level 3 --scene LevelComplete --press RateCloseBtn@3 --press ShareBtn@4 --after 6"},
    {"LevelFail", "--mode levels --level 3 --scene LevelFail --after 3"},
    // Level 3's 75 s run out with the bike left at the start: the offer of 30 s more.
    {"SecondChance", "--mode levels --level 3 --after 80"},
    {"FreeRoamMission", "--mode free-roam --theme City1 --after 8"},
    // The shortest time limit the seed draws (60 s) runs out with the target missed.
    {"FreeRoamResult", "--mode free-roam --theme City2 --autopilot --press Mission_CloseBtn@7 --after 71"},
    {"MenuSample", "--scene MenuSample --after 3"},
    {"LevelSelectionSample", "--scene LevelSelectionSample --after 3"},
    {"UpgradeSample", "--scene UpgradeSample --after 3"},
    {"InGameSample", "--scene InGameSample --after 3"},
    {"LevelCompleteSample", "--scene LevelCompleteSample --after 3"},
    {"LevelFailSample", "--scene LevelFailSample --after 3"},
    {"LevelStart", "--mode levels --level 1 --after 2"},
    {"Level01", "--mode levels --level 1 --autopilot --after 6.5"},
    {"Level02", "--mode levels --level 2 --autopilot --after 6.5"},
    {"Level03", "--mode levels --level 3 --autopilot --after 6.5"},
    {"Level04", "--mode levels --level 4 --autopilot --after 6.5"},
    {"Level05", "--mode levels --level 5 --autopilot --after 6.5"},
    {"Level06", "--mode levels --level 6 --autopilot --after 6.5"},
    {"Level07", "--mode levels --level 7 --autopilot --after 6.5"},
    {"Level08", "--mode levels --level 8 --autopilot --after 6.5"},
    {"Level09", "--mode levels --level 9 --autopilot --after 6.5"},
    {"Level10", "--mode levels --level 10 --autopilot --after 6.5"},
    {"Level11", "--mode levels --level 11 --autopilot --after 6.5"},
    {"Level12", "--mode levels --level 12 --autopilot --after 6.5"},
    {"Level13", "--mode levels --level 13 --autopilot --after 6.5"},
    {"Level14", "--mode levels --level 14 --autopilot --after 6.5"},
    {"Level15", "--mode levels --level 15 --autopilot --after 6.5"},
    {"ThemeCity1", "--mode free-roam --theme City1 --autopilot --press Mission_CloseBtn@7 --after 10"},
    {"ThemeCity2", "--mode free-roam --theme City2 --autopilot --press Mission_CloseBtn@7 --after 10"},
    {"ThemeSnow", "--mode free-roam --theme Snow --autopilot --press Mission_CloseBtn@7 --after 10"},
    {"ThemeDesert", "--mode free-roam --theme Desert --autopilot --press Mission_CloseBtn@7 --after 10"},
};

// Names the case in gtest's listing instead of its bytes.
void PrintTo(const Shot& shot, std::ostream* out) { *out << shot.name; }

bool HaveXvfbRun() { return std::system("command -v xvfb-run >/dev/null 2>&1") == 0; }

bool UpdatingReferences() {
    const char* value = std::getenv("RAMPLINE_UPDATE_REFERENCE_SHOTS");
    return value && *value && std::string(value) != "0";
}

std::string Quote(const std::string& s) {
    std::string out = "'";
    for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

int RunCommand(const std::string& command) {
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string ReadText(const fs::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs `command` (which writes its output to `log` and its progress into `data`), again when its
// virtual display did not start: a server started outside the suite may have taken the number
// tests/xvfb-run-free claimed.
int RunOnAFreeDisplay(const std::string& command, const fs::path& log, const fs::path& data) {
    int code = -1;
    for (int attempt = 0; attempt < 3; ++attempt) {
        fs::remove_all(data);
        code = RunCommand(command);
        if (code == 0 || ReadText(log).find("Xvfb failed to start") == std::string::npos) break;
    }
    return code;
}

struct PageShot : ::testing::TestWithParam<Shot> {};

TEST_P(PageShot, MatchesItsReferencePicture) {
    if (!HaveXvfbRun()) GTEST_SKIP() << "xvfb-run is not installed (Debian package xvfb); no window to draw in";
    const Shot& shot = GetParam();
    const fs::path output = RAMPLINE_SHOTS_OUTPUT_DIR;
    const fs::path work = output / (std::string(shot.name) + "-run");
    fs::remove_all(work);
    fs::create_directories(work);
    const fs::path png = work / "window.png";
    const std::string command =
        "env -u LANGUAGE -u LC_MESSAGES -u DBUS_SESSION_BUS_ADDRESS -u XDG_RUNTIME_DIR LC_ALL=C LANG=C TZ=UTC "
        "SDL_AUDIODRIVER=dummy timeout 240 " RAMPLINE_XVFB_RUN " -s '-screen 0 1280x720x24' " +
        Quote(RAMPLINE_BINARY) + " --size 1280x720 --seed 20270105 --now 2027-01-05T10:00 --log-level error " + shot.args +
        " --data-dir " + Quote((work / "data").string()) + " --screenshot " + Quote(png.string()) + " >" +
        Quote((work / "log.txt").string()) + " 2>&1";
    ASSERT_EQ(RunOnAFreeDisplay(command, work / "log.txt", work / "data"), 0)
        << command << "\n" << ReadText(work / "log.txt");
    const auto window = render::LoadImageFile(png);
    ASSERT_TRUE(window.has_value()) << "no screenshot written by " << command;
    const render::RgbaImage actual = shots::Downscale(*window, 2);

    const fs::path reference = fs::path(RAMPLINE_REFERENCE_SHOTS_DIR) / (std::string(shot.name) + ".png");
    if (UpdatingReferences()) {
        ASSERT_TRUE(shots::WriteRgbPng(reference, actual)) << "cannot write " << reference.string();
        fs::remove_all(work);
        std::printf("reference written: %s\n", reference.string().c_str());
        return;
    }
    const auto expected = render::LoadImageFile(reference);
    const fs::path actualFile = output / (std::string(shot.name) + "-actual.png");
    const fs::path differenceFile = output / (std::string(shot.name) + "-difference.png");
    fs::remove(actualFile);
    fs::remove(differenceFile);
    if (!expected) {
        render::WritePng(actualFile, actual);
        FAIL() << "no reference picture " << reference.string() << "; this run's picture is " << actualFile.string()
               << "; make the references with scripts/update-reference-shots";
    }
    const shots::Tolerance tolerance;
    const shots::Comparison comparison = shots::Compare(*expected, actual, tolerance);
    if (!comparison.Within(tolerance)) {
        render::WritePng(actualFile, actual);
        if (comparison.sameSize) render::WritePng(differenceFile, comparison.difference);
        FAIL() << shot.name << " differs from " << reference.string() << ": " << comparison.Summary(tolerance)
               << "\n  this run's picture: " << actualFile.string()
               << "\n  the difference (red: changed, blue: within the tolerance): " << differenceFile.string()
               << "\n  a deliberate change of the look: scripts/update-reference-shots " << shot.name;
    }
    fs::remove_all(work);
}

INSTANTIATE_TEST_SUITE_P(, PageShot, ::testing::ValuesIn(kShots),
                         [](const ::testing::TestParamInfo<Shot>& info) { return std::string(info.param.name); });

}  // namespace
