/*
 * Tests or sets one character of an unlock string; setting works on its own copy, which the caller
 * has to store.
 */
#include "progress/UnlockString.h"

#include "engine/Log.h"

namespace game {

bool UnlockString::IsUnlocked(std::string_view unlocks, int index) {
    // The sign is tested before the cast, which would turn -1 into a huge index.
    return index >= 0 && static_cast<std::size_t>(index) < unlocks.size() && unlocks[static_cast<std::size_t>(index)] == '1';
}

std::optional<std::string> UnlockString::WithUnlocked(std::string unlocks, int index) {
    if (index < 0) return std::nullopt;
    if (index >= kMaxItems) {
        engine::Log::Error("Unlock of item ", index, " refused: unlock strings hold at most ", kMaxItems, " items");
        return std::nullopt;
    }
    auto i = static_cast<std::size_t>(index);
    // With index 4, "10" grows to "10000" here and ends as "10001".
    if (unlocks.size() <= i) unlocks.resize(i + 1, '0');
    unlocks[i] = '1';
    return unlocks;
}

}  // namespace game
