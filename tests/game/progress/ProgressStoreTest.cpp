/*
 * Exercises the saved-progress store through its two static views, GameEnums and GameEnumsManager,
 * and through the string helper UnlockString. Both views read and write the same preference keys,
 * so a change made through one must show at once in the other. Vehicles and characters are stored
 * as strings with one character per item, where '1' means unlocked. Tests that touch the store
 * build their own Harness first, so each starts from empty preferences.
 */
#include <gtest/gtest.h>

#include <climits>
#include <optional>

#include "Harness.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "progress/GameEnums.h"
#include "progress/GameEnumsManager.h"
#include "progress/UnlockString.h"

namespace {

using game::GameEnums;
using game::GameEnumsManager;

TEST(ProgressStore, AFreshInstallationReadsDefaultsAndWritesNothing) {
    harness::Harness h;
    EXPECT_EQ(GameEnumsManager::TotalCoins(), 0);
    EXPECT_EQ(GameEnumsManager::LevelsUnlocked(), 1);
    // The two views have different defaults for the same key: 15 characters here and 10 in
    // GameEnums. The difference can show only while the key is absent.
    EXPECT_EQ(GameEnumsManager::VehiclesUnlocked(), "100000000000000");
    EXPECT_EQ(GameEnums::VehiclesUnlocked(), "1000000000");
    EXPECT_EQ(GameEnumsManager::CharactersUnlocked(), "100000");
    EXPECT_EQ(GameEnumsManager::currentLevelNumber, 1);
    EXPECT_EQ(GameEnums::currentLevelNumber, 1);
    EXPECT_EQ(GameEnumsManager::_SceneToLoad, "MenuScene");
    EXPECT_TRUE(GameEnumsManager::IsVehicleUnlocked(0));
    EXPECT_FALSE(GameEnumsManager::IsVehicleUnlocked(1));
    for (const char* key : {"coins", "levels", "vehicle", "character"}) {
        EXPECT_FALSE(engine::Prefs::HasKey(key)) << key << " must stay absent until a page stores it";
    }
}

TEST(ProgressStore, TheFirstWriteFixesTheVehicleStringLengthForBothViews) {
    harness::Harness h;
    // The write starts from the default of the view that was called, so the 10-character string is
    // stored with index 3 set. From then on the manager's 15-character default no longer matters.
    GameEnums::UnlockVehicle(3);
    EXPECT_EQ(engine::Prefs::GetString("vehicle"), "1001000000");
    EXPECT_EQ(GameEnumsManager::VehiclesUnlocked(), "1001000000") << "one key, no caches";
    EXPECT_TRUE(GameEnumsManager::IsVehicleUnlocked(3));
    EXPECT_FALSE(GameEnumsManager::IsVehicleUnlocked(12)) << "past the stored length reads as locked";

    // Index 12 lies past the 10 stored characters, so zeros fill positions 10 and 11 before the
    // '1' goes in. The result has 13 characters, not the manager's default 15.
    GameEnumsManager::UnlockVehicle(12);
    EXPECT_EQ(GameEnumsManager::VehiclesUnlocked(), "1001000000001") << "extended, keeping every bought vehicle";
    EXPECT_TRUE(GameEnums::IsVehicleUnlocked(3));
}

TEST(UnlockStrings, EdgeIndices) {
    struct Case {
        std::string stored;
        int index;
        bool unlocked;
        std::optional<std::string> afterUnlock;  // none: refused
    };
    // An index past the end grows the string, and a character other than '1' reads as locked, so
    // the 'x' in "1x1" is simply overwritten. The cap is 1000 items: index 999 gives 2 + 997 + 1 =
    // 1000 characters, while index 1000 and negative indices are refused with no string at all.
    const Case cases[] = {
        {"100000", 0, true, "100000"},
        {"100000", 5, false, "100001"},
        {"100000", 6, false, "1000001"},
        {"100000", -1, false, std::nullopt},
        {"", 0, false, "1"},
        {"1x1", 1, false, "111"},
        {"10", 999, false, "10" + std::string(997, '0') + "1"},
        {"10", 1000, false, std::nullopt},
        {"10", 10'000'000, false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.substr(0, 8) + " @" + std::to_string(c.index));
        EXPECT_EQ(game::UnlockString::IsUnlocked(c.stored, c.index), c.unlocked);
        EXPECT_EQ(game::UnlockString::WithUnlocked(c.stored, c.index), c.afterUnlock);
    }
}

TEST(ProgressStore, AnUnlockPastTheItemCapIsRefusedWithOneErrorAndWritesNothing) {
    harness::Harness h;
    engine::LogCapture log;
    GameEnumsManager::UnlockVehicle(10'000'000);
    GameEnumsManager::UnlockCharacter(1000);
    GameEnums::UnlockVehicle(INT_MAX);
    // One error for each of the three refused calls, whichever view made them. INT_MAX is included
    // because computing a length as index + 1 would overflow an int.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "10000000"));
    for (const char* key : {"vehicle", "character"}) EXPECT_FALSE(engine::Prefs::HasKey(key)) << key;
}

TEST(ProgressStore, UnlockingARiderIsOneWriteOfTheWholeString) {
    harness::Harness h;
    GameEnumsManager::UnlockCharacter(2);
    EXPECT_EQ(engine::Prefs::GetString("character"), "101000");
    // Character 5 is still '0' in "101000", so the check that follows can pass only if the whole
    // stored string was replaced.
    GameEnumsManager::SetCharactersUnlocked(GameEnumsManager::CharacterUnlockedRef);
    EXPECT_TRUE(GameEnumsManager::IsCharacterUnlocked(5));
}

TEST(Coins, AddAndSaturateInsteadOfWrapping) {
    harness::Harness h;
    EXPECT_EQ(GameEnumsManager::AddCoins(250), 250);
    EXPECT_EQ(GameEnums::TotalCoins(), 250);
    EXPECT_EQ(GameEnums::AddCoins(-100), 150);
    // Five below the limit, adding 100 would pass INT_MAX, and signed overflow is undefined in
    // C++. The sum must stop at the limit, and the same holds at the negative end.
    GameEnumsManager::SetTotalCoins(INT_MAX - 5);
    EXPECT_EQ(GameEnumsManager::AddCoins(100), INT_MAX);
    GameEnumsManager::SetTotalCoins(INT_MIN + 5);
    EXPECT_EQ(GameEnumsManager::AddCoins(-100), INT_MIN);
}

TEST(ProgressStore, ValuesSurviveARelaunchOnTheSameDataDirectory) {
    auto dir = harness::MakeTempDir();
    {
        // The block destroys the first harness before the second opens the same directory, so the
        // values can come back only from what was saved there.
        harness::HarnessOptions options;
        options.dataDir = dir;
        harness::Harness first(options);
        GameEnumsManager::AddCoins(1200);
        GameEnumsManager::SetLevelsUnlocked(4);
        GameEnumsManager::UnlockVehicle(2);
    }
    {
        harness::HarnessOptions options;
        options.dataDir = dir;
        harness::Harness second(options);
        EXPECT_EQ(GameEnumsManager::TotalCoins(), 1200);
        EXPECT_EQ(GameEnumsManager::LevelsUnlocked(), 4);
        EXPECT_TRUE(GameEnumsManager::IsVehicleUnlocked(2));
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
