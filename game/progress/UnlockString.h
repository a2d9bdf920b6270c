// Unlock strings: one character per item index, "1" unlocked, "0" locked.
#pragma once

#include <string>
#include <string_view>

namespace game {

class UnlockString {
public:
    // An index outside the string reads as locked.
    static bool IsUnlocked(std::string_view unlocks, int index);
    // The string with item `index` unlocked. Every stored character is kept; a string shorter
    // than the index is first extended with "0". A negative index changes nothing.
    static std::string WithUnlocked(std::string unlocks, int index);
};

}  // namespace game
