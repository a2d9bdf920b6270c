#include "progress/UnlockString.h"

namespace game {

bool UnlockString::IsUnlocked(std::string_view unlocks, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < unlocks.size() && unlocks[static_cast<std::size_t>(index)] == '1';
}

std::string UnlockString::WithUnlocked(std::string unlocks, int index) {
    if (index < 0) return unlocks;
    auto i = static_cast<std::size_t>(index);
    if (unlocks.size() <= i) unlocks.resize(i + 1, '0');
    unlocks[i] = '1';
    return unlocks;
}

}  // namespace game
