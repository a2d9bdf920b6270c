// The banner that tells the player their progress cannot be saved, on a store that fills up
// while the game runs.
#include <gtest/gtest.h>

#include <string>

#include "Harness.h"
#include "engine/Prefs.h"
#include "engine/prefs/PreferencesStore.h"
#include "pages/SaveNotice.h"
#include "progress/GameEnumsManager.h"

namespace {

using game::GameEnumsManager;

TEST(SaveNotice, AFullDiskIsShownOverEveryScenePlayOnAndClearsOnceWritesWork) {
    harness::Harness h;
    game::SaveNotice::Install();
    ASSERT_TRUE(engine::Prefs::SetString("useragreement", "true"));  // a returning player, past the first-run popups
    ASSERT_TRUE(engine::Prefs::SetString("welcomeBonus", "true"));
    h.LoadScene("Splash");
    h.Step();
    EXPECT_FALSE(h.IsActive("SaveNoticePanel")) << "nothing to say while saves work";

    ASSERT_TRUE(GameEnumsManager::SetTotalCoins(41));
    engine::PreferencesStore& store = h.engine().prefs();
    store.LimitSize(32 * 1024);
    bool full = false;
    for (int i = 0; i < 200 && !full; ++i) full = !store.SetString("filler" + std::to_string(i), std::string(4000, 'f'));
    ASSERT_TRUE(full);
    // Whether or not a small write still fits, what the game is told is what is stored.
    const int shown = GameEnumsManager::AddCoins(1);
    EXPECT_EQ(shown, GameEnumsManager::TotalCoins());
    const bool unlocked = GameEnumsManager::UnlockVehicle(14);
    EXPECT_EQ(unlocked, GameEnumsManager::IsVehicleUnlocked(14));

    h.Step();
    ASSERT_TRUE(h.IsActive("SaveNoticePanel"));
    EXPECT_EQ(h.TextOf("SaveNoticeText"), "Progress cannot be saved: the disk is full");
    ASSERT_TRUE(h.RunUntilScene("MenuScene")) << "the game plays on";
    EXPECT_TRUE(h.IsActive("SaveNoticePanel")) << "the banner stays over the next scenes";

    store.LimitSize(std::int64_t{1} << 30);
    EXPECT_TRUE(GameEnumsManager::SetLevelsUnlocked(2));
    h.Step();
    EXPECT_TRUE(h.IsActive("SaveNoticePanel")) << "the refused filler is still unsaved";
    EXPECT_TRUE(store.DeleteAll());
    h.Step();
    EXPECT_FALSE(h.IsActive("SaveNoticePanel")) << "nothing is left unsaved";
}

}  // namespace
