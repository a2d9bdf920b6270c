// Buying a rider or a vehicle with coins. The new balance and the item's unlock string are
// stored in one transaction of the preferences store, so a refused write (a full disk) or a
// crash halfway never takes the coins without giving the item, nor the other way round.
#pragma once

#include <string>
#include <string_view>

namespace game {

enum class PurchaseOutcome {
    Bought,
    AlreadyOwned,  // nothing is taken for an item already unlocked
    TooFewCoins,   // the balance stays as it is; it never goes below 0 through a purchase
    NotSaved,      // the store refused the write: neither coins nor item changed
    NoSuchItem,    // a negative index or price
};

struct Purchase {
    PurchaseOutcome outcome;
    int coins;            // the balance stored afterwards
    std::string unlocks;  // the unlock string stored afterwards
};

// Buys item `index` of `unlocks` (the string as the page's accessor reads it, its default
// included) for `price` coins, storing the result under `unlockKey`. Past the string's end the
// string is extended with locked items.
Purchase BuyWithCoins(std::string_view unlockKey, const std::string& unlocks, int index, int price);

}  // namespace game
