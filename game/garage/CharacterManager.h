// The rider page. For now only the browsed rider's index, which later scenes read to show the
// same rider; it lasts for the whole run.
#pragma once

#include <cstdint>

namespace game {

class CharacterManager {
public:
    static inline std::int32_t characterIndex = 0;
};

}  // namespace game
