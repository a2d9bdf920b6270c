// The layout reader on files that are not sound: one error naming the file, the line, the
// element and the attribute, and no layout. Then seeded random damage to a shipped file.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>

#include "layout/LayoutFiles.h"
#include "layout/LayoutLoader.h"

namespace game::layout {
namespace {

// Feeds damaged layout text to ParseLayout and checks that a refusal is one line of error starting
// with the file's name, with no layout beside it. Hand-written cases pair a text with the message
// it must give and run through BadFileTest as a parameterised suite. LayoutFiles and
// LoadLayoutFile are tried on names and paths they must refuse. The last test makes seeded edits
// to a shipped level and accepts either outcome, checking what each one promises.
struct BadFile {
    const char* what;
    const char* text;
    const char* message;  // the error starts with "bad.xml:" and contains this
};

const char* const kTrackHead = "<level time=\"60\">\n<track>\n<start/>\n";

std::string Level(const std::string& trackBody) { return kTrackHead + trackBody + "<finish/>\n</track>\n</level>\n"; }

class BadFileTest : public ::testing::TestWithParam<BadFile> {};

TEST_P(BadFileTest, GivesOneErrorWithFileAndPosition) {
    const BadFile& c = GetParam();
    LoadResult result = ParseLayout(c.text, "bad.xml", "bad");
    EXPECT_FALSE(result.layout.has_value());
    EXPECT_EQ(result.error.rfind("bad.xml", 0), 0u) << result.error;
    EXPECT_NE(result.error.find(c.message), std::string::npos) << result.error;
    EXPECT_EQ(result.error.find('\n'), std::string::npos) << "one line: " << result.error;
}

const std::string kBadNumber = Level("<road length=\"40\"/>\n<ramp length=\"10\" angle=\"steep\"/>\n");
const std::string kOutOfRange = Level("<road length=\"40\"/>\n<ramp length=\"10\" angle=\"75\"/>\n");
const std::string kSecondRamp = Level("<ramp length=\"6\" angle=\"10\"/>\n<landing length=\"8\"/>\n<ramp length=\"6\" angle=\"x\"/>\n<landing length=\"8\"/>\n");
const std::string kMisspelt = Level("<road length=\"40\" lamp=\"25\"/>\n");
const std::string kUnknownPiece = Level("<loop radius=\"10\"/>\n");
const std::string kFlatGap = Level("<road length=\"40\"/>\n<gap length=\"10\"/>\n");
const std::string kPropPoints = Level("<prop points=\"500\"/>\n");
const std::string kNotFinite = "<level time=\"60\">\n<track start=\"nan 0 0\">\n<start/>\n<finish/>\n</track>\n</level>\n";
// 1e39 is well formed as a number but above the largest float, about 3.4e38.
const std::string kHugeNumber = Level("<road length=\"1e39\"/>\n");
const std::string kNoStart = "<level time=\"60\">\n<track>\n<road length=\"10\"/>\n<finish/>\n</track>\n</level>\n";
const std::string kNoFinish = "<level time=\"60\">\n<track>\n<start/>\n<road length=\"10\"/>\n</track>\n</level>\n";
const std::string kAfterFinish = "<level time=\"60\">\n<track>\n<start/>\n<finish/>\n<road length=\"10\"/>\n</track>\n</level>\n";
const std::string kBadColour = "<level time=\"60\">\n<look road=\"grey\"/>\n<track><start/><finish/></track>\n</level>\n";
const std::string kTexturePath = "<base>\n<building at=\"0 0 0\" texture=\"../../secret\"/>\n</base>\n";
const std::string kThemeNoSpawn = "<theme theme=\"Snow\" size=\"400 400\">\n<entry at=\"0 0 0\"/>\n</theme>\n";
const std::string kThemeName = "<theme theme=\"Moon\">\n</theme>\n";
const std::string kDecorShape = "<base>\n<decor at=\"0 0 0\" shape=\"statue\"/>\n</base>\n";
const std::string kWalkless = "<theme theme=\"City1\">\n<entry at=\"0 0 0\"/><spawn at=\"0 0 0\"/>\n<character at=\"1 0 1\"/>\n</theme>\n";
const std::string kBadWalk = "<theme theme=\"City1\">\n<entry at=\"0 0 0\"/><spawn at=\"0 0 0\"/>\n<character at=\"1 0 1\" path=\"1 1; 2\"/>\n</theme>\n";
// The nested counts multiply: 100 * 100 * 100 asks for 1,000,000 trees from a few lines of text,
// so a limit on the size of the file would not catch it.
const std::string kRepeatBomb =
    "<base>\n<repeat count=\"100\" step=\"10 0 0\"><repeat count=\"100\" step=\"0 0 10\">\n"
    "<repeat count=\"100\" step=\"0 10 0\"><tree at=\"0 0 0\"/></repeat></repeat></repeat>\n</base>\n";
// The lambda is called on the spot to build the repeated part. With the first road that makes 61
// roads climbing 100 m each, 6100 m in all; the error expected is about where the track ends up,
// not about one road's attributes.
const std::string kClimbAway = Level("<road length=\"500\" climb=\"100\"/>\n" + [] {
    std::string more;
    for (int i = 0; i < 60; ++i) more += "<road length=\"500\" climb=\"100\"/>\n";
    return more;
}());

// BadFile keeps bare pointers, so the texts above are strings at namespace scope that outlive the
// test bodies; c_str() of a temporary would dangle by the time a test reads it.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadFileTest,
    ::testing::Values(
        BadFile{"not xml", "<level time=\"60\">\n<track>\n", "bad.xml:2: not well-formed XML"},
        BadFile{"empty", "", "bad.xml:1: not well-formed XML"},
        BadFile{"wrong root", "<map/>", "bad.xml:1: <map>: a layout file's root is <level>, <theme> or <base>"},
        BadFile{"no time", "<level>\n<track/>\n</level>", "bad.xml:1: <level>: attribute 'time': is required"},
        BadFile{"bad number", kBadNumber.c_str(),
                "bad.xml:5: <level/track/ramp>: attribute 'angle': expected a number from 1 to 60, got \"steep\""},
        BadFile{"out of range", kOutOfRange.c_str(), "bad.xml:5: <level/track/ramp>: attribute 'angle'"},
        BadFile{"second of a kind", kSecondRamp.c_str(), "bad.xml:6: <level/track/ramp[2]>: attribute 'angle'"},
        BadFile{"misspelt attribute", kMisspelt.c_str(), "bad.xml:4: <level/track/road>: unknown attribute \"lamp\""},
        BadFile{"unknown piece", kUnknownPiece.c_str(), "bad.xml:4: <level/track/loop>: unknown element <loop>"},
        BadFile{"gap nothing crosses", kFlatGap.c_str(), "bad.xml:5: <level/track/gap>: no ramp before the gap"},
        BadFile{"decor of no shape", kDecorShape.c_str(),
                "bad.xml:2: <base/decor>: attribute 'shape': expected bench, shelter, planter, car, hydrant, bollard, "
                "snowman, fence, cactus or rock, got \"statue\""},
        BadFile{"points out of range", kPropPoints.c_str(), "<level/track/prop>: attribute 'points': expected a whole number from 10 to 50"},
        BadFile{"not finite", kNotFinite.c_str(), "bad.xml:2: <level/track>: attribute 'start'"},
        BadFile{"overflowing number", kHugeNumber.c_str(), "bad.xml:4: <level/track/road>: attribute 'length'"},
        BadFile{"no start", kNoStart.c_str(), "bad.xml:3: <level/track/road>: the track begins with <start/>"},
        BadFile{"no finish", kNoFinish.c_str(), "bad.xml:2: <level/track>: the track ends without <finish/>"},
        BadFile{"after the finish", kAfterFinish.c_str(), "bad.xml:5: <level/track/road>: nothing follows"},
        BadFile{"bad colour", kBadColour.c_str(), "bad.xml:2: <level/look>: attribute 'road': expected a colour"},
        BadFile{"texture outside the textures", kTexturePath.c_str(), "bad.xml:2: <base/building>: attribute 'texture': expected a plain asset name"},
        BadFile{"theme without spawn", kThemeNoSpawn.c_str(), "bad.xml:1: <theme>: a theme needs at least one <spawn>"},
        BadFile{"unknown theme", kThemeName.c_str(), "<theme>: attribute 'theme': expected City1, City2, Snow or Desert"},
        BadFile{"character without walk", kWalkless.c_str(), "bad.xml:3: <theme/character>: attribute 'path': is required"},
        BadFile{"half a point", kBadWalk.c_str(), "bad.xml:3: <theme/character>: attribute 'path': expected up to"},
        BadFile{"repeats multiplying", kRepeatBomb.c_str(), "too many objects"},
        BadFile{"track leaving the world", kClimbAway.c_str(), "the track leaves the world"}),
    [](const auto& info) {
        // GoogleTest wants unique names made of letters, digits and underscores, so "no time"
        // becomes no_time. Two descriptions that differ only in punctuation would clash.
        std::string name = info.param.what;
        for (char& ch : name) {
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        }
        return name;
    });

TEST(LayoutFilesTest, RefusesNamesThatAreNotPlainLayoutNames) {
    // The names try climbing out, an absolute path, an extension, a capital, an empty name, a
    // directory and a space. Each must be refused as a name, whether or not a file is there.
    for (const char* name : {"../../etc/passwd", "/etc/passwd", "level07.xml", "Level07", "", "levels/level07", "a b"}) {
        LoadResult result = LayoutFiles::Load(name);
        EXPECT_FALSE(result.layout.has_value()) << name;
        EXPECT_NE(result.error.find("not a layout name"), std::string::npos) << result.error;
    }
    EXPECT_TRUE(LayoutFiles::PathOf("level07").has_value());
    EXPECT_EQ(LayoutFiles::PathOf("level07")->filename(), "level07.xml");
    EXPECT_EQ(LayoutFiles::PathOf("snow")->parent_path().filename(), "themes");
}

TEST(LayoutFilesTest, MissingFileNamesTheFile) {
    // A path goes straight in here, so the message is about opening the file. It has no line
    // number, as no text was read.
    LoadResult result = LoadLayoutFile("/nonexistent/level99.xml");
    EXPECT_FALSE(result.layout.has_value());
    EXPECT_EQ(result.error, "/nonexistent/level99.xml: cannot be opened");
}

// The name must be one PathOf gives a path for, since the result is dereferenced here. A file that
// fails to open yields an empty string, which the caller has to test for.
std::string ReadShipped(const std::string& name) {
    std::ifstream in(*LayoutFiles::PathOf(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Damage a good file many ways, each seeded, and read it: every outcome is a layout or one
// error that names the file, and nothing crashes or hangs.
TEST(LayoutFuzzTest, RandomDamageToAGoodFileIsReportedOrRead) {
    const std::string good = ReadShipped("level12");
    ASSERT_FALSE(good.empty());
    const char* const kSplices[] = {"nan", "-1e39", "1e38", "\"", "<", "/>", "&amp;", "<repeat count=\"100\" step=\"1 1 1\">",
                                    "</track>", "<gap length=\"5\"/>", "<turn angle=\"720\" radius=\"5\" climb=\"100\"/>",
                                    "\xff\xfe", "0", "-", ";", " ", "<start/>", "<finish/>"};
    int read = 0, refused = 0;
    for (std::uint32_t seed = 1; seed <= 1500; ++seed) {
        // Each seed gets a fresh generator, so the seed printed on a failure is enough to repeat
        // that one case.
        std::mt19937 random(seed);
        std::string text = good;
        const int edits = 1 + static_cast<int>(random() % 4);
        // An erase or a cut at position 0 can empty the text; stopping then keeps random() %
        // text.size() from dividing by zero.
        for (int i = 0; i < edits && !text.empty(); ++i) {
            const std::size_t at = random() % text.size();
            switch (random() % 5) {
                case 0: text[at] = static_cast<char>(random() % 256); break;
                case 1: text.erase(at, 1 + random() % 40); break;
                case 2: text.insert(at, kSplices[random() % std::size(kSplices)]); break;
                case 3: text.insert(at, text.substr(random() % text.size(), random() % 200)); break;
                case 4: text.resize(at); break;
            }
        }
        LoadResult result = ParseLayout(text, "fuzz.xml", "fuzz");
        if (result.layout) {
            ++read;
            // A damaged file that still reads must keep one speed for each point, as code that
            // walks the line indexes both lists by the same number.
            EXPECT_EQ(result.layout->drivingLine.points.size(), result.layout->drivingLine.speeds.size());
        } else {
            ++refused;
            ASSERT_EQ(result.error.rfind("fuzz.xml", 0), 0u) << "seed " << seed << ": " << result.error;
        }
    }
    // Both counts must be above zero, or the loop would have tried only one of the two branches.
    EXPECT_GT(refused, 0);
    EXPECT_GT(read, 0);
}

}  // namespace
}  // namespace game::layout
