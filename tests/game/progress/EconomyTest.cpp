/*
 * Checks how the economy file becomes prices and rewards. Reading starts from built-in values, and
 * each valid attribute replaces its own field. A bad attribute yields one fault, in the caller's
 * list and in the log, and leaves its field built in. The shipped file is held both to the
 * built-in values and to literal numbers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Harness.h"
#include "engine/AssetsRoot.h"
#include "engine/Log.h"
#include "progress/Economy.h"

namespace {

using game::Economy;

TEST(Economy, TheShippedFileHoldsTheGamesPricesAndRewardsWithoutAFault) {
    harness::Harness h;
    std::vector<std::string> faults;
    const Economy shipped = Economy::ReadFile(engine::AssetPath("economy.xml"), &faults);
    // The streamed message is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(faults.empty()) << faults.front();
    // A default-constructed Economy holds the built-in values, which makes it the yardstick
    // throughout these tests.
    const Economy builtIn;
    EXPECT_EQ(shipped.riderPrices, builtIn.riderPrices);
    EXPECT_EQ(shipped.vehiclePrices, builtIn.vehiclePrices);
    EXPECT_EQ(shipped.dailyRewards, builtIn.dailyRewards);
    EXPECT_EQ(shipped.welcomeBonus, 500);
    EXPECT_EQ(shipped.videoCoins, 100);
    EXPECT_EQ(shipped.socialRewards, (std::vector<int>{250, 250, 250, 250}));
    EXPECT_EQ(shipped.freeRoamSeconds, (std::vector<int>{60, 90, 120}));
    EXPECT_EQ(shipped.freeRoamTargets, (std::vector<int>{500, 800, 1200, 1500}));
    EXPECT_EQ(shipped.freeRoamConsolation, (std::vector<int>{1500, 2000, 2500, 1000}));
    EXPECT_EQ(shipped.freeRoamSessionBonus, 100);
}

// A list may change its length where the field allows it: freeRoam seconds takes 1 to 8 numbers,
// so a lone 45 replaces all three shipped ones, while daily needs exactly 7. A session bonus of 0
// is accepted, although 0 seconds is a fault.
TEST(Economy, AValueReadOverridesItsBuiltInOne) {
    harness::Harness h;
    const Economy e = Economy::Read(R"(<economy>
  <rewards welcome="750" daily="1 2 3 4 5 6 7"/>
  <freeRoam seconds="45" sessionBonus="0"/>
</economy>)",
                                    "economy.xml");
    EXPECT_EQ(e.welcomeBonus, 750);
    EXPECT_EQ(e.dailyRewards, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(e.freeRoamSeconds, (std::vector<int>{45}));
    EXPECT_EQ(e.freeRoamSessionBonus, 0);
    EXPECT_EQ(e.riderPrices, Economy{}.riderPrices) << "a field not given keeps its built-in value";
}

// A bad value names the file, the line and the field, and only that field falls back.
TEST(Economy, ABadValueIsNamedAndKeepsItsBuiltInValue) {
    harness::Harness h;
    // Every row has one bad attribute and a good video="150" beside it. The fault is matched as a
    // part of the message, so most rows give only the telling piece. In the last row a single bad
    // entry, the 0 in "60 0", rejects the whole list.
    const struct {
        const char* text;
        const char* fault;
    } cases[] = {
        {"<economy>\n<rewards welcome=\"lots\" video=\"150\"/></economy>",
         "economy.xml:2: <economy/rewards>: attribute 'welcome': expected a whole number of coins"},
        {"<economy><rewards welcome=\"-5\" video=\"150\"/></economy>", "attribute 'welcome'"},
        {"<economy><rewards daily=\"1 2 3\" video=\"150\"/></economy>", "attribute 'daily': expected 7 numbers, got 3"},
        {"<economy><rewards social=\"250 x 250 250\" video=\"150\"/></economy>", "attribute 'social': \"x\" is not"},
        {"<economy><prices riders=\"0 1 2 3 4 5 6\"/><rewards video=\"150\"/></economy>",
         "attribute 'riders': expected 6 numbers, got 7"},
        {"<economy><freeRoam seconds=\"\"/><rewards video=\"150\"/></economy>",
         "attribute 'seconds': expected 1 to 8 numbers, got 0"},
        {"<economy><freeRoam seconds=\"60 0\"/><rewards video=\"150\"/></economy>",
         "attribute 'seconds': \"0\" is not a whole number from 1"},
    };
    for (const auto& c : cases) {
        engine::LogCapture log;
        std::vector<std::string> faults;
        const Economy e = Economy::Read(c.text, "economy.xml", &faults);
        // Must stop the test on a wrong count, because faults[0] is read next.
        ASSERT_EQ(faults.size(), 1u) << c.text;
        EXPECT_NE(faults[0].find(c.fault), std::string::npos) << faults[0];
        EXPECT_NE(faults[0].find("built-in value"), std::string::npos) << faults[0];
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, faults[0]));
        // 150 differs from the shipped 100, so it can only have come from the text.
        EXPECT_EQ(e.videoCoins, 150) << "the good fields beside it are read";
        const Economy builtIn;
        EXPECT_EQ(e.welcomeBonus, builtIn.welcomeBonus);
        EXPECT_EQ(e.dailyRewards, builtIn.dailyRewards);
        EXPECT_EQ(e.socialRewards, builtIn.socialRewards);
        EXPECT_EQ(e.riderPrices, builtIn.riderPrices);
        EXPECT_EQ(e.freeRoamSeconds, builtIn.freeRoamSeconds);
    }
    std::vector<std::string> faults;
    // Text that breaks off inside a tag gives one fault for the file as a whole, not one for each
    // field.
    Economy::Read("<economy><rewards", "economy.xml", &faults);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("economy.xml:1: not well-formed XML"), std::string::npos) << faults[0];
}

}  // namespace
