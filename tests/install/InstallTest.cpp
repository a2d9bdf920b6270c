// `cmake --install` into a temporary prefix, then the installed game run from another folder:
// its files where the desktop looks for them, its own assets found beside it, nothing of the
// checkout inside it, and the desktop entry, metadata and manual page as their tools read them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "GameRun.h"
#include "Harness.h"

namespace {

namespace fs = std::filesystem;
using apptest::GameRun;
using apptest::Quote;

// Runs a shell command, stdout and stderr together.
GameRun Shell(const std::string& command) {
    // The shell parses the whole line, so a caller may chain commands and set variables in it, but
    // has to quote every path itself.
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    // An exit code of -1 stands until the process has been waited for, so a pipe that cannot be
    // opened reads as a failed run with no output.
    GameRun run{-1, {}};
    if (!pipe) return run;
    // The pipe is drained before pclose: closing it early would kill a child that still had
    // something to write, and the test would blame the child for it.
    char buffer[4096];
    while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) run.output.append(buffer, n);
    const int status = pclose(pipe);
    // A shell ended by a signal has no exit status of its own. It becomes -1, which no check for
    // 0, 1 or 127 can mistake for a normal end.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// The shell's own lookup answers here, with status 0 when it finds the program. The output is
// thrown away so that it does not mix with the test's log.
bool OnPath(const char* program) { return std::system(("command -v " + std::string(program) + " >/dev/null").c_str()) == 0; }

// The error lines of a run other than the ad mediation's own reports, which it writes at error
// level on every run by design.
std::string ReaderErrors(const std::string& output) {
    // Built once and kept, as compiling a regex is slow. It matches with case, so a line has to
    // spell one of these words just so to be left out.
    static const std::regex mediation("ad network|ironsource|adInterstitial|interAdNetwork|interstitialAdNetwork");
    std::istringstream lines(output);
    std::string errors;
    for (std::string line; std::getline(lines, line);) {
        // Leaving off the first letter finds both "Error" and "error". Every line kept ends in a
        // newline, and a run without such lines gives an empty string, which the caller compares
        // with.
        if (line.find("rror") != std::string::npos && !std::regex_search(line, mediation)) errors += line + "\n";
    }
    return errors;
}

// A file that cannot be opened gives an empty string rather than a failure, so a caller has to
// check that it found something in the text.
std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Each test gets its own fixture and so its own full install, which lets a test rename or
// overwrite installed files without disturbing the next. `dir` has to stay above `prefix`, because
// members are initialized in that order and `prefix` is built from `dir`.
struct InstallTest : ::testing::Test {
    fs::path dir = harness::MakeTempDir("rampline-install");
    fs::path prefix = dir / "prefix";
    const std::string id = RAMPLINE_APP_ID_TEXT;

    // The install runs here and not in a constructor because ASSERT_EQ returns from the function
    // it is in, which a constructor does not allow. When it fails, the test body is not run.
    void SetUp() override {
        // Stripped, as a package installs it.
        GameRun install = Shell(Quote(RAMPLINE_CMAKE) + " --install " + Quote(RAMPLINE_BUILD_DIR) + " --strip --prefix " +
                              Quote(prefix.string()));
        ASSERT_EQ(install.exitCode, 0) << install.output;
    }
    // Runs after failed and skipped tests too, and takes the prefix, the run folder, the game data
    // and any package with it, since all of them lie under `dir`.
    ~InstallTest() override { fs::remove_all(dir); }

    // The argument has to be relative: joining an absolute path would drop the prefix and make the
    // test look at the system's own folders.
    fs::path Installed(const fs::path& relative) const { return prefix / relative; }
    fs::path Binary() const { return Installed(fs::path(RAMPLINE_INSTALL_BINDIR) / "rampline"); }
    fs::path Share() const { return Installed(RAMPLINE_INSTALL_DATADIR); }
    // The installed binary, started from a folder of its own with no assets named to it.
    // `environment`: NAME=VALUE pairs the run starts with (the desktop's locale).
    GameRun RunInstalled(const std::string& args, const std::string& environment = "") const {
        // A folder outside the prefix and the checkout, so assets found by a path relative to the
        // working directory would not be found from here.
        const fs::path elsewhere = dir / "elsewhere";
        fs::create_directories(elsewhere);
        // RAMPLINE_ASSETS is removed because a value in the tester's shell would point the game at
        // other assets. `environment` and `args` go in unquoted so that the shell splits them into
        // words; a value with a space needs its own quotes.
        return Shell("cd " + Quote(elsewhere.string()) + " && env -u RAMPLINE_ASSETS " + environment + " " +
                     Quote(Binary().string()) + " " + args);
    }
};

TEST_F(InstallTest, EveryFileGoesWhereTheDesktopLooksForIt) {
    std::vector<fs::path> expected = {
        Binary(),
        Share() / "rampline/levels/level01.xml",
        Share() / "rampline/vehicles/vehicle_00.xml",
        Share() / "rampline/window_icon.png",
        Share() / ("applications/" + id + ".desktop"),
        Share() / ("icons/hicolor/scalable/apps/" + id + ".svg"),
        Share() / ("metainfo/" + id + ".metainfo.xml"),
        Installed(fs::path(RAMPLINE_INSTALL_MANDIR) / "man6/rampline.6.gz"),
        Installed(fs::path(RAMPLINE_INSTALL_DOCDIR) / "LICENSE"),
        Installed(fs::path(RAMPLINE_INSTALL_DOCDIR) / "README.md"),
    };
    // Each size names its folder twice over, so 48 gives icons/hicolor/48x48/apps.
    for (int size : {16, 32, 48, 64, 128, 256, 512}) {
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        expected.push_back(Share() / ("icons/hicolor/" + folder + "/apps/" + id + ".png"));
    }
    for (const char* language : {"de", "fr", "es", "pt_BR", "pl", "ru"}) {
        expected.push_back(Share() / "locale" / language / "LC_MESSAGES/rampline.mo");
    }
    for (const fs::path& file : expected) EXPECT_TRUE(fs::is_regular_file(file)) << file;
    EXPECT_FALSE(fs::exists(Share() / "rampline/fonts")) << "the fonts come from the system";

    // Every screenshot the metadata shows is installed beside it.
    const std::string metainfo = Read(Share() / ("metainfo/" + id + ".metainfo.xml"));
    // The group catches what follows the last slash, so an image address ending in
    // /shots/main-menu.png gives main-menu.png. It takes lower-case letters, underscores and
    // hyphens before the extension.
    const std::regex image(R"(<image[^>]*>[^<]*/([a-z_-]+\.png)</image>)");
    int images = 0;
    // The iterator keeps pointers into `metainfo` and to `image`, so both are named locals that
    // outlive the loop.
    for (auto it = std::sregex_iterator(metainfo.begin(), metainfo.end(), image); it != std::sregex_iterator(); ++it) {
        ++images;
        const fs::path shot = Installed(fs::path(RAMPLINE_INSTALL_DOCDIR) / "screenshots" / (*it)[1].str());
        EXPECT_TRUE(fs::is_regular_file(shot)) << shot;
    }
    // Without this, metadata that is missing or has no matching image would pass, as the loop
    // would check nothing.
    EXPECT_GT(images, 0);
}

TEST_F(InstallTest, TheInstalledGameRunsFromAnotherFolderOnTheAssetsInstalledBesideIt) {
    // The version is checked when the help text lists the option, and then exactly: the text and
    // one newline, with no log lines around it.
    if (GameRun help = RunInstalled("--help"); help.output.find("--version") != std::string::npos) {
        GameRun version = RunInstalled("--version");
        EXPECT_EQ(version.exitCode, 0);
        EXPECT_EQ(version.output, std::string(RAMPLINE_VERSION_TEXT) + "\n");
    }
    // A whole level is played, so the run passes through the installed level and vehicle files
    // instead of just opening the folder.
    GameRun run = RunInstalled("--headless --autopilot --mode levels --level 1 --data-dir " +
                               Quote((dir / "data").string()));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Run ended on LevelComplete"), std::string::npos) << run.output;
    EXPECT_EQ(ReaderErrors(run.output), "") << "no reader fell back or failed:\n" << run.output;

    // The folder it read is the installed one, not the checkout the build came from.
    fs::rename(Share() / "rampline/levels", Share() / "rampline/levels.away");
    GameRun refused = RunInstalled("--headless --data-dir " + Quote((dir / "data").string()));
    EXPECT_EQ(refused.exitCode, 1);
    // The entire output is compared, so the refusal has to be this one line, naming the installed
    // folder and how it was chosen. A game that fell back to another folder would have started
    // instead.
    EXPECT_EQ(refused.output, "rampline: the assets folder " + (Share() / "rampline").string() +
                                  " (beside the executable) has no levels/; give the game its assets with --assets "
                                  "DIR or $RAMPLINE_ASSETS\n");
}

TEST_F(InstallTest, TheInstalledGamePlaysInTheDesktopsLanguageAndInEnglishWithoutItsCatalogue) {
    // Both runs share this command line and data folder; what differs between them is the
    // environment.
    const std::string run = "--headless --seconds 1 --data-dir " + Quote((dir / "data").string());
    // The empty LC_ALL and LC_MESSAGES blank out whatever the tester's session holds, since an
    // empty locale variable counts as unset and a filled LC_ALL would outrank LANG.
    GameRun german = RunInstalled(run, "LC_ALL= LC_MESSAGES= LANGUAGE=de LANG=de_DE.UTF-8");
    EXPECT_EQ(german.exitCode, 0) << german.output;
    EXPECT_NE(german.output.find("Language: de\n"), std::string::npos) << german.output;
    EXPECT_EQ(german.output.find("catalogue"), std::string::npos) << german.output;

    const fs::path catalogue = Share() / "locale/ru/LC_MESSAGES/rampline.mo";
    // The nine bytes replace the whole file. The stream is a temporary, so it is flushed and
    // closed at the end of this statement, before the game starts.
    std::ofstream(catalogue, std::ios::trunc) << "cut short";
    GameRun russian = RunInstalled(run, "LC_ALL= LC_MESSAGES= LANGUAGE=ru LANG=ru_RU.UTF-8");
    EXPECT_EQ(russian.exitCode, 0) << russian.output;
    EXPECT_NE(russian.output.find("Language: en\n"), std::string::npos) << russian.output;
    const std::string warning = "The catalogue " + catalogue.string();
    const std::size_t first = russian.output.find(warning);
    EXPECT_NE(first, std::string::npos) << russian.output;
    // The search starts one past the first hit, so it finds a second warning but not the first
    // again. If there was no first, npos + 1 wraps to 0 and the whole text is searched, which adds
    // no second failure.
    EXPECT_EQ(russian.output.find(warning, first + 1), std::string::npos) << "one warning:\n" << russian.output;
}

TEST_F(InstallTest, TheInstalledBinaryHoldsNoPathOfTheCheckout) {
#ifdef RAMPLINE_BINARY_NAMES_ITS_SOURCES
    GTEST_SKIP() << "this build's sanitizers or assertions record the source files' paths; a release build does not";
#endif
    // With -a the whole file is scanned, not just the sections that get loaded, so a path left in
    // any part of it counts.
    GameRun strings = Shell("strings -a " + Quote(Binary().string()));
    // 127 is the shell's status for a command it cannot find, which tells a missing tool from one
    // that failed.
    if (strings.exitCode == 127) GTEST_SKIP() << "strings (binutils) is not installed";
    ASSERT_EQ(strings.exitCode, 0) << strings.output;
    EXPECT_EQ(strings.output.find(RAMPLINE_SOURCE_DIR), std::string::npos);
    // Looked for separately because a build folder may lie outside the source folder.
    EXPECT_EQ(strings.output.find(RAMPLINE_BUILD_DIR), std::string::npos);
}

TEST_F(InstallTest, TheDesktopEntryAndTheMetadataValidate) {
    const struct {
        const char* tool;
        std::string command;
    } checks[] = {
        {"desktop-file-validate", "desktop-file-validate " + Quote((Share() / ("applications/" + id + ".desktop")).string())},
        {"appstreamcli", "appstreamcli validate --no-net --pedantic " +
                             Quote((Share() / ("metainfo/" + id + ".metainfo.xml")).string())},
    };
    // Collected instead of skipping at once, so one absent tool does not keep the other from
    // running. The skip comes last, and a failure recorded before it still fails the test.
    std::string missing;
    for (const auto& check : checks) {
        if (!OnPath(check.tool)) {
            missing += std::string(missing.empty() ? "" : ", ") + check.tool;
            continue;
        }
        GameRun run = Shell(check.command);
        EXPECT_EQ(run.exitCode, 0) << check.command << "\n" << run.output;
        // A marked warning or error in the output fails the check even when the tool itself exits
        // with 0.
        EXPECT_EQ(run.output.find("W: "), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("E: "), std::string::npos) << run.output;
    }
    if (!missing.empty()) GTEST_SKIP() << missing << " not installed (scripts/deps installs them)";
}

// `cpack -G DEB`, into a folder of the test's own: the installed files under /usr, the runtime
// packages the binary needs (found by dpkg-shlibdeps) and the fonts it reads, and the triggers
// that refresh the desktop's caches.
TEST_F(InstallTest, TheDebianPackageHoldsTheInstallAndNamesItsRuntimePackages) {
    for (const char* tool : {"dpkg-deb", "dpkg-shlibdeps"}) {
        if (!OnPath(tool)) GTEST_SKIP() << tool << " (dpkg-dev) is not installed";
    }
    // Given to cpack with -B, so the package lands in the test's folder and leaves the build
    // folder without one.
    const fs::path out = dir / "package";
    GameRun cpack = Shell(Quote(RAMPLINE_CPACK) + " -G DEB -B " + Quote(out.string()) + " --config " +
                          Quote((fs::path(RAMPLINE_BUILD_DIR) / "CPackConfig.cmake").string()));
    ASSERT_EQ(cpack.exitCode, 0) << cpack.output;
    fs::path deb;
    // Only the top of the folder is looked at, since cpack also keeps its working files in a
    // subfolder there.
    for (const auto& entry : fs::directory_iterator(out)) {
        if (entry.path().extension() == ".deb") deb = entry.path();
    }
    ASSERT_FALSE(deb.empty()) << cpack.output;

    // With two fields asked for, dpkg-deb prints each after its name, which is what lets "Section:
    // games" be searched for below.
    const std::string control = Shell("dpkg-deb -f " + Quote(deb.string()) + " Depends Section").output;
    // Names are matched as parts of the field, so "libcurl" also finds a package name with a
    // version or variant after it.
    std::vector<const char*> runtime = {"fonts-dejavu-core", "libbullet", "libcurl", "libpugixml", "librecast",
                                        "libnotify", "libsqlite3"};
#ifdef RAMPLINE_HAS_DESKTOP
    runtime.insert(runtime.end(), {"libsdl2-2.0-0", "libsdl2-mixer", "libsdl2-image", "libfontconfig"});
#endif
    for (const char* package : runtime) {
        EXPECT_NE(control.find(package), std::string::npos) << package << " is not a dependency:\n" << control;
    }
    EXPECT_NE(control.find("Section: games"), std::string::npos) << control;
    const std::string triggers = Shell("dpkg-deb --info " + Quote(deb.string()) + " triggers").output;
    for (const char* folder : {"/usr/share/applications", "/usr/share/icons/hicolor", "/usr/share/man"}) {
        // The newline pins the end of the path, so a trigger on a folder below this one does not
        // count.
        EXPECT_NE(triggers.find(std::string("activate-noawait ") + folder + "\n"), std::string::npos) << triggers;
    }
    const std::string files = Shell("dpkg-deb -c " + Quote(deb.string())).output;
    for (const std::string& file : {std::string("./usr/") + RAMPLINE_INSTALL_BINDIR + "/rampline",
                                    std::string("./usr/share/rampline/levels/level15.xml"),
                                    "./usr/share/applications/" + id + ".desktop",
                                    "./usr/share/icons/hicolor/16x16/apps/" + id + ".png",
                                    "./usr/share/metainfo/" + id + ".metainfo.xml", std::string("./usr/share/man/man6/rampline.6.gz")}) {
        // The listing ends each line with the path, so the newline keeps a longer path that begins
        // the same from passing.
        EXPECT_NE(files.find(file + "\n"), std::string::npos) << file;
    }
}

// The manual page reads without warnings and documents every option --help lists.
TEST_F(InstallTest, TheManualPageReadsCleanlyAndCoversEveryOption) {
    const fs::path page = Installed(fs::path(RAMPLINE_INSTALL_MANDIR) / "man6/rampline.6.gz");
    const std::string source = Shell("gzip -dc " + Quote(page.string())).output;
    GameRun help = RunInstalled("--help");
    std::set<std::string> options;
    // Needs two characters or more after the dashes, the first a letter. The set drops the repeats
    // when the help text names an option more than once.
    const std::regex option(R"(--[a-z][a-z-]+)");
    for (auto it = std::sregex_iterator(help.output.begin(), help.output.end(), option); it != std::sregex_iterator();
         ++it) {
        options.insert(it->str());
    }
    // Guards the loop below, which would pass with nothing to check if the help text were empty.
    EXPECT_GT(options.size(), 10u) << help.output;
    for (const std::string& name : options) {
        // The page writes its hyphens escaped, so --data-dir is looked for as \-\-data\-dir.
        const std::string written = std::regex_replace(name, std::regex("-"), "\\-");
        // An entry is a .TP line followed by the option, in .B when it stands alone and in .BI
        // when an argument follows. The newline or space after the name keeps --level from being
        // satisfied by an entry for a longer name.
        const bool entry = source.find(".TP\n.B " + written + "\n") != std::string::npos ||
                           source.find(".TP\n.BI " + written + " ") != std::string::npos;
        EXPECT_TRUE(entry) << name << " has no entry in the manual page";
    }
    // The skip stands here because the entries above can be checked without man.
    if (!OnPath("man")) GTEST_SKIP() << "man (man-db) is not installed";
    GameRun render = Shell("LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l " + Quote(page.string()) + " >/dev/null");
    EXPECT_EQ(render.exitCode, 0) << render.output;
    EXPECT_EQ(render.output, "") << "warnings:\n" << render.output;
}

}  // namespace
