// What the carousel garages and the rider page share to browse, price, buy and select one item of
// a row (a vehicle, a rider): moving along the row with its arrows shown as the ends allow,
// the price of the item in view, the buttons its ownership calls for, and the purchase. Each
// page keeps its own look (what moves, the camera) and where it goes next.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Graphic.h"
#include "garage/CoinPurchase.h"

namespace game::carousel {

// The index `step` along from `index` in a row of `count`, or nothing when the press is to be
// ignored: past an end (the arrows are hidden there, a press may still arrive) or while a scene
// change is under way.
std::optional<int> Step(int index, int step, int count);

// Shows the previous arrow unless `index` is the first and the next one unless it is the last.
void ShowArrows(int index, int count, const engine::Handle<engine::GameObject>& prev,
                const engine::Handle<engine::GameObject>& next);

// The price of item `index` in `text`; nothing is written for an index without a price.
void ShowPrice(const engine::Handle<engine::Text>& text, int index, const std::vector<int>& prices);

// Select for an owned item, buy and the lock for one not owned.
void ShowOwnership(bool owned, const engine::Handle<engine::GameObject>& select,
                   const engine::Handle<engine::GameObject>& buy, const engine::Handle<engine::GameObject>& lock);

// Buys item `index` at its price, or nothing when it has none or a scene change is under way.
std::optional<Purchase> Buy(std::string_view unlockKey, const std::string& unlocks, int index,
                            const std::vector<int>& prices);

}  // namespace game::carousel
