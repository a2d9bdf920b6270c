// rampline --lint-config through the real binary: what it prints and its exit code.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

#include "GameRun.h"
#include "Harness.h"

namespace {

// Runs the rampline binary as a child process on XML documents and compares its exit code and
// printed text with what is expected. Most tests pass a path to --lint-config through RunGame,
// which merges stdout and stderr, so a message is found whichever stream carries it. Documents are
// written to temporary folders, apart from the bundled ones, which are read where they lie. The
// last test starts the game itself with a host option it must refuse.
struct LintCase {
    const char* name;
    std::string document;
    int exitCode;
    // Each entry is looked for on its own as a substring, so neither their order nor other text
    // between them matters.
    std::vector<std::string> says;
};

TEST(ConfigLint, PrintsWhatTheGameTakesAndWhereTheReadStops) {
    // Shared by the first two cases, so that their reads get past ShowAds and stop at a later
    // element.
    const std::string showAds = R"(<ShowAds showMenuAd="1" AdsActive="1" showExitPage="0"/>)";
    // Pieces are counted from 0: "1__1" splits into "1", "" and "1", so the empty one is reported
    // as piece 1.
    const LintCase cases[] = {
        {"a complete configuration",
         "<TallowFinch>" + showAds +
             R"(<AdsInPages pagetype="1_0_0_1_1_0"/><RateUs RateLevelNum="3 7"/><ShareUs ShareLevelNum="7 9"/></TallowFinch>)",
         1,  // its more-games elements are missing, which stops the more-games read
         {"configuration document (root TallowFinch)", "adsInPageType = [1, 0, 0, 1, 1, 0]", "RateData = [3, 7]",
          "then the menu-ad document is fetched", "OrchidMoreGames takes:\n  nothing",
          "the read stops at TallowFinch/LCAd lcadurl: there is no such element"}},
        {"two separators in a row",
         "<TallowFinch>" + showAds + R"(<AdsInPages pagetype="1__1"/></TallowFinch>)",
         1,
         {R"(adsinPages = "1__1")", R"(the read stops at TallowFinch/AdsInPages pagetype: piece 1 "" is empty)",
          "not read, so left as they were:\n    TallowFinch/RateUs RateLevelNum", "the menu-ad document is not fetched"}},
        {"an exit ad without its link",
         R"(<GameCategory><commongame MenuAdImageurl="m.png" MenuAdImgLink="l"/>
            <ExitAd1 ExitAdImageLink1="l1" ExitAdImageUrl1="1.png"/><ExitAd2 ExitAdImageUrl2="2.png" ExitAdImageLink2="l2"/>
            <ExitAd3 ExitAdImageUrl3="3.png"/></GameCategory>)",
         1,
         {"menu-ad document (root GameCategory)", R"(ExitAdImgUrl3 = "3.png")",
          "GameCategory/ExitAd3 ExitAdImageLink3: the element has no such attribute",
          "images downloaded: menu ad, exit ad 1, exit ad 2\n"}},
        {"not XML", "<TallowFinch><ShowAds", 1, {"not an XML document: line 1"}},
        {"a root the game does not read", "<html/>", 1,
         {"the root element is html, which the game does not read; it reads TallowFinch (configuration document), "
          "GameCategory (menu-ad document) or Tallowfinch (ad-order document)"}},
    };
    const std::filesystem::path dir = harness::MakeTempDir("rampline-lint");
    for (const LintCase& c : cases) {
        const auto file = dir / "document.xml";
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before the game opens it. Truncating drops the previous case's text, as all
        // cases share one path.
        std::ofstream(file, std::ios::trunc) << c.document;
        const apptest::GameRun run = apptest::RunGame("--lint-config " + apptest::Quote(file.string()));
        EXPECT_EQ(run.exitCode, c.exitCode) << c.name << "\n" << run.output;
        for (const std::string& line : c.says) {
            EXPECT_NE(run.output.find(line), std::string::npos) << c.name << ": no \"" << line << "\" in\n" << run.output;
        }
    }
    std::filesystem::remove_all(dir);
}

// What the game would never take from its host is refused with the cause, exit code 1, and
// read no further than the game reads a download.
TEST(ConfigLint, RefusesWhatIsNoDocumentFileAndReadsNoMoreThanTheGameTakes) {
    const std::filesystem::path dir = harness::MakeTempDir("rampline-lint-files");
    const auto fifo = dir / "fifo";
    // Nothing ever opens the other end of this pipe, so a plain blocking open for reading would
    // wait forever.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const auto large = dir / "large.xml";
    // The padding alone is 1048576 bytes and the tags add 27, so the file is just over the limit
    // while still being well-formed XML: only its size can get it refused.
    std::ofstream(large) << "<TallowFinch>" << std::string(1024 * 1024, ' ') << "</TallowFinch>";
    const struct {
        std::filesystem::path file;
        std::string says;
    } cases[] = {
        {dir, ": cannot be read: it is a directory"},
        {"/dev/zero", ": cannot be read: it is not a regular file"},
        {fifo, ": cannot be read: it is not a regular file"},
        {dir / "none.xml", ": cannot be read: there is no such file"},
        {large, ": larger than the 1048576 bytes the game takes from its host; the game keeps its saved copy"},
    };
    for (const auto& c : cases) {
        // The time limit turns a hang on the pipe, or an endless read of /dev/zero, into a
        // failure: timeout then exits with 124, not 1.
        const apptest::GameRun run = apptest::RunGame("--lint-config " + apptest::Quote(c.file.string()), "timeout 20");
        EXPECT_EQ(run.exitCode, 1) << c.file << "\n" << run.output;
        // Compares the whole output, so one extra line on either stream fails the case.
        EXPECT_EQ(run.output, c.file.string() + c.says + "\n");
    }
    std::filesystem::remove_all(dir);
}

TEST(ConfigLint, TheBundledHostsDocumentsReadCompletely) {
    int documents = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(RAMPLINE_CONFIGHOST_DIR)) {
        if (entry.path().extension() != ".xml") continue;
        ++documents;
        const apptest::GameRun run = apptest::RunGame("--lint-config " + apptest::Quote(entry.path().string()));
        EXPECT_EQ(run.exitCode, 0) << entry.path() << "\n" << run.output;
    }
    // Without this count, a folder holding no .xml files would pass with the loop checking
    // nothing.
    EXPECT_GE(documents, 11) << "the configuration and the ten menu-ad documents";
}

TEST(ConfigLint, TheConfigHostMustBeAnAddressTheGameFetches) {
    const apptest::GameRun run = apptest::RunGame("--headless --config-host ftp://example.org/ --seconds 0");
    // A refused option ends with 2, which keeps it apart from the 1 that the lint cases above
    // expect for a document.
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find("--config-host needs an http, https or file:// address"), std::string::npos) << run.output;
}

}  // namespace
