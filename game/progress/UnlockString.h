// Unlock strings: one character per item index, "1" unlocked, "0" locked.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

class UnlockString {
public:
    // Far more items than the game has; an index past it is a fault, not a new item.
    static constexpr int kMaxItems = 1000;

    // An index outside the string reads as locked.
    static bool IsUnlocked(std::string_view unlocks, int index);
    // The string with item `index` unlocked. Every stored character is kept; a string shorter
    // than the index is first extended with "0". None for a negative index, or, reported as an
    // error, for one at or past kMaxItems: nothing is to be stored then.
    static std::optional<std::string> WithUnlocked(std::string unlocks, int index);
};

}  // namespace game
