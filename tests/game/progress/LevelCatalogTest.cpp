/*
 * Checks how level files become catalog entries: title, time, coins, bike and medals, or a fault
 * naming the place. Built-in levels come from numbered files under the assets root, and a player's
 * levels from any folder given. Both kinds keep a faulty file's message in the entry, where good()
 * tells the two cases apart. The tests with files write them to a temporary folder and remove it
 * at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Harness.h"
#include "engine/AssetsRoot.h"
#include "engine/Log.h"
#include "progress/LevelCatalog.h"

namespace {

using game::LevelCatalog;
using game::LevelEntry;

TEST(LevelCatalog, TheShippedLevelsCarryTheirTitleTimeCoinsAndBike) {
    harness::Harness h;
    // Later lines dereference Level(1) and Level(15), so a wrong count has to end the test here.
    // Levels are numbered from 1, and a number outside 1 to 15 gives null.
    ASSERT_EQ(LevelCatalog::Count(), 15);
    const LevelEntry& first = *LevelCatalog::Level(1);
    EXPECT_EQ(first.title, "First ride");
    EXPECT_EQ(first.time, 60);
    EXPECT_EQ(first.coins, 250);
    EXPECT_EQ(first.bike, 0);
    EXPECT_EQ(LevelCatalog::Level(15)->coins, 2000);
    EXPECT_EQ(LevelCatalog::Level(15)->bike, 14);
    // The sum guards the pay of the levels in between, which are not checked one by one.
    int paid = 0;
    for (const LevelEntry& level : LevelCatalog::BuiltIn()) {
        EXPECT_TRUE(level.good()) << level.fault;
        paid += level.coins;
    }
    EXPECT_EQ(paid, 13800) << "the whole level run's pay";
    EXPECT_EQ(LevelCatalog::Level(0), nullptr);
    EXPECT_EQ(LevelCatalog::Level(16), nullptr);
}

// Medals are shares of the level's time: for 60 seconds the defaults 0.5, 0.65 and 0.8 stand for
// 30, 39 and 48 seconds. No harness is needed, since Read works on the text alone.
TEST(LevelCatalog, MedalsDefaultToHalfAndMoreOfTheTimeAndMayBeGiven) {
    const LevelEntry plain = LevelCatalog::Read(R"(<level title="A" time="60"/>)", "a.xml");
    EXPECT_EQ(plain.medals, (std::array<float, 3>{0.5f, 0.65f, 0.8f}));
    const LevelEntry given = LevelCatalog::Read(R"(<level title="A" time="60" medals="0.4 0.6 0.9"/>)", "a.xml");
    EXPECT_TRUE(given.good()) << given.fault;
    EXPECT_EQ(given.medals, (std::array<float, 3>{0.4f, 0.6f, 0.9f}));
}

TEST(LevelCatalog, EveryFaultOfTheLevelElementIsNamedByFileLineAndAttribute) {
    const struct {
        const char* text;
        const char* fault;
    } cases[] = {
        {"<level time=\"60\"/>", "a.xml:1: <level>: attribute 'title': is required"},
        {"<level title=\"\" time=\"60\"/>", "attribute 'title': expected 1 to 40 characters, got 0"},
        {"<level title=\"A\"/>", "attribute 'time': is required (a number from 10 to 1200)"},
        {"<level title=\"A\" time=\"9\"/>", "attribute 'time': expected a number from 10 to 1200, got \"9\""},
        {"<level title=\"A\" time=\"60s\"/>", "got \"60s\""},
        {"<level title=\"A\" time=\"60\" coins=\"-1\"/>", "attribute 'coins': expected a whole number from 0 to 100000"},
        {"<level title=\"A\" time=\"60\" coins=\"2.5\"/>", "attribute 'coins'"},
        {"<level title=\"A\" time=\"60\" bike=\"15\"/>", "attribute 'bike': expected a whole number from 0 to 14"},
        {"<level title=\"A\" time=\"60\" medals=\"0.8 0.6 0.9\"/>", "attribute 'medals': expected three rising"},
        {"<level title=\"A\" time=\"60\" medals=\"0.5 0.6\"/>", "attribute 'medals'"},
        {"<level title=\"A\" time=\"60\" medals=\"0.5 0.6 1.2\"/>", "attribute 'medals'"},
        {"\n\n<theme/>", "a.xml:3: a level file's root is <level>"},
        {"<level title=\"A\"\n time=\"60\"", "a.xml:2: not well-formed XML"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> faults;
        const LevelEntry entry = LevelCatalog::Read(c.text, "a.xml", &faults);
        EXPECT_FALSE(entry.good()) << c.text;
        EXPECT_NE(entry.fault.find(c.fault), std::string::npos) << c.text << "\n" << entry.fault;
        ASSERT_EQ(faults.size(), 1u) << c.text;
        EXPECT_EQ(faults.front(), entry.fault);
    }
    std::vector<std::string> all;
    // Three attributes are wrong at once: an empty title, a time under 10, and coins that are no
    // number.
    LevelCatalog::Read(R"(<level title="" time="5" coins="x"/>)", "a.xml", &all);
    EXPECT_EQ(all.size(), 3u) << "every fault of the element, not only the first";
}

// The count ends at the first gap: with files 1, 2 and 4 it is 2, and file 4 is reported instead
// of played. Once file 3 exists, all four count.
TEST(LevelCatalog, TheLevelCountIsTheRunOfLevelFilesFromOne) {
    harness::Harness h;
    const std::filesystem::path assets = harness::MakeTempDir("rampline-catalog");
    std::filesystem::create_directories(assets / "levels");
    for (const char* name : {"level01.xml", "level02.xml", "level04.xml"}) {
        // The stream is a temporary, so the file is written out and closed by the end of the
        // statement, before the catalog reads it.
        std::ofstream(assets / "levels" / name) << "<level title=\"T\" time=\"60\" coins=\"7\"/>";
    }
    engine::LogCapture log;
    engine::SetAssetsRoot(assets);
    EXPECT_EQ(LevelCatalog::Count(), 2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "level04.xml: not played, level03.xml is missing before it"));
    std::ofstream(assets / "levels" / "level03.xml") << "<level title=\"T\" time=\"60\"/>";
    // The same folder spelled another way. The path differs from the one set before, which is what
    // makes the catalog read again and find level03.xml.
    engine::SetAssetsRoot(assets / "levels" / "..");
    EXPECT_EQ(LevelCatalog::Count(), 4) << "a moved assets root is read again";
    std::filesystem::remove_all(assets);
}

TEST(LevelCatalog, ThePlayersLevelsAreListedByFileWithNoCoinsAndTheirFaults) {
    const std::filesystem::path folder = harness::MakeTempDir("rampline-player-levels");
    // Written before a-broken.xml but expected after it, so the list must be sorted by file name
    // rather than follow the order of creation. The 5000 coins it asks for must come out as 0.
    std::ofstream(folder / "b-jump.xml") << "<level title=\"Big jump\" time=\"90\" coins=\"5000\"/>";
    std::ofstream(folder / "a-broken.xml") << "<level time=\"90\"/>";
    // Files without the .xml ending are passed over, while a faulty level file stays in the list
    // with its fault.
    std::ofstream(folder / "notes.txt") << "not a level";
    const std::vector<LevelEntry> levels = LevelCatalog::PlayerLevels(folder);
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[0].file.filename(), "a-broken.xml");
    EXPECT_FALSE(levels[0].good());
    EXPECT_EQ(levels[0].title, "a-broken") << "listed under its file's name";
    EXPECT_EQ(levels[1].title, "Big jump");
    EXPECT_TRUE(levels[1].good());
    EXPECT_EQ(levels[1].coins, 0) << "a player's level pays nothing";
    for (const LevelEntry& level : levels) EXPECT_TRUE(level.playerLevel);
    // A folder that does not exist gives an empty list, not an error.
    EXPECT_TRUE(LevelCatalog::PlayerLevels(folder / "none").empty());
    std::filesystem::remove_all(folder);
}

}  // namespace
