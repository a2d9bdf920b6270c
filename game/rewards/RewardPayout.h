// Paying coins and telling the player, shared by every reward: the daily bonus, rewarded videos
// and the social popup. A reward that also records that it was taken writes both in one
// transaction (CoinsWrite beside its own keys), so a crash never pays without the record nor
// records without the pay.
#pragma once

#include <string>

#include "engine/prefs/PreferencesStore.h"

namespace game {

// The write that stores the balance after adding `amount` (saturating like every balance).
engine::PreferencesStore::Write CoinsWrite(int amount);
// Adds the coins in one write; false (logged) when the store refused it and nothing was paid.
bool PayCoins(int amount);
// PayCoins, then the new balance on the first page showing one (the main menu, the level
// selection, the walk-around garage), as Gameconfigs::AddCoinsInPages does, but saying whether
// the coins were stored. The videos pay this way; the daily bonus and the social popup leave
// the pages be.
bool PayCoinsInPages(int amount);
void ShowRewardToast(const std::string& message);

}  // namespace game
