/*
 * Recolours and resizes a row of dots by their position in the list, so dot order must match the
 * unlock string.
 */
#include "ui/PageDots.h"

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace game {

void PageDots::Show(int index, std::string_view unlocks) {
    for (std::size_t i = 0; i < dots.size(); ++i) {
        engine::Image* dot = dots[i].get();
        if (!dot) continue;
        const bool here = static_cast<int>(i) == index;
        // With "10" and four dots, dots 1 to 3 count as locked.
        const bool have = i < unlocks.size() && unlocks[i] == '1';
        dot->color = here ? current : (have ? owned : locked);
        if (auto* rect = dot->gameObject().GetComponent<engine::RectTransform>()) {
            rect->sizeDelta = {here ? 2 * size : size, size};
        }
    }
}

}  // namespace game
