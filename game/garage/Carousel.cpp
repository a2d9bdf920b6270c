/*
 * Stateless helpers for a page that browses a row: index, count and prices are passed in on each
 * call, so the page owns the index and has to store what Step returns. Step and Buy give nothing
 * while SceneChange is unavailable; the Show functions do not ask.
 */
#include "garage/Carousel.h"

#include "progress/SceneChange.h"

namespace game::carousel {
namespace {

bool HasPrice(int index, const std::vector<int>& prices) {
    return index >= 0 && index < static_cast<int>(prices.size());
}

}  // namespace

// In a row of 3, a step of +1 from index 1 gives 2, but from index 2 it gives 3, which equals the
// count and is refused. The caller's index is left untouched.
std::optional<int> Step(int index, int step, int count) {
    const int target = index + step;
    if (!SceneChange::Available() || target < 0 || target >= count) return std::nullopt;
    return target;
}

void ShowArrows(int index, int count, const engine::Handle<engine::GameObject>& prev,
                const engine::Handle<engine::GameObject>& next) {
    // A row of one item hides both arrows, since 0 is its first and its last index.
    engine::SetActive(prev, index > 0);
    engine::SetActive(next, index < count - 1);
}

void ShowPrice(const engine::Handle<engine::Text>& text, int index, const std::vector<int>& prices) {
    if (engine::Text* shown = text.get(); shown && HasPrice(index, prices)) {
        shown->text = std::to_string(prices[static_cast<std::size_t>(index)]);
    }
}

void ShowOwnership(bool owned, const engine::Handle<engine::GameObject>& select,
                   const engine::Handle<engine::GameObject>& buy, const engine::Handle<engine::GameObject>& lock) {
    engine::SetActive(select, owned);
    engine::SetActive(buy, !owned);
    engine::SetActive(lock, !owned);
}

std::optional<Purchase> Buy(std::string_view unlockKey, const std::string& unlocks, int index,
                            const std::vector<int>& prices) {
    // HasPrice has to pass before the price is read below, as operator[] does no range check.
    if (!SceneChange::Available() || !HasPrice(index, prices)) return std::nullopt;
    return BuyWithCoins(unlockKey, unlocks, index, prices[static_cast<std::size_t>(index)]);
}

}  // namespace game::carousel
