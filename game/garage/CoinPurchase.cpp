/*
 * Runs a purchase through its checks and writes only when all have passed. Every refusal returns
 * the balance read at the top and the caller's own unlock string.
 */
#include "garage/CoinPurchase.h"

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "progress/GameEnumsManager.h"
#include "progress/UnlockString.h"

namespace game {

Purchase BuyWithCoins(std::string_view unlockKey, const std::string& unlocks, int index, int price) {
    const int coins = GameEnumsManager::TotalCoins();
    if (index < 0 || price < 0) {
        engine::Log::Error("Purchase of item ", index, " at ", price, " coins refused");
        return {PurchaseOutcome::NoSuchItem, coins, unlocks};
    }
    // Ownership is tested before the balance, so an owned item reports AlreadyOwned even to a
    // player with too few coins.
    if (UnlockString::IsUnlocked(unlocks, index)) return {PurchaseOutcome::AlreadyOwned, coins, unlocks};
    if (coins < price) return {PurchaseOutcome::TooFewCoins, coins, unlocks};
    const auto bought = UnlockString::WithUnlocked(unlocks, index);
    if (!bought) return {PurchaseOutcome::NoSuchItem, coins, unlocks};
    // Not negative, since coins is at least price here: 500 coins at price 500 leave 0.
    const int left = coins - price;
    if (!engine::Prefs::SetAll({{GameEnumsManager::kCoinsKey, left}, {std::string(unlockKey), *bought}})) {
        engine::Log::Warning("Purchase of item ", index, " not saved; coins and unlocks are unchanged");
        return {PurchaseOutcome::NotSaved, coins, unlocks};
    }
    return {PurchaseOutcome::Bought, left, *bought};
}

}  // namespace game
