// A row of dots under a browsed list (riders, vehicles): the item in view is a wide bright
// dot, items owned are light and locked ones dim, so the player sees where they are and
// what is still to buy.
#pragma once

#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/ui/Graphic.h"

namespace game {

class PageDots : public engine::Component {
public:
    std::vector<engine::Handle<engine::Image>> dots;
    engine::Color current{1.0f, 0.62f, 0.1f};
    engine::Color owned{0.96f, 0.97f, 1.0f, 0.9f};
    engine::Color locked{0.62f, 0.68f, 0.8f, 0.35f};
    float size = 14;  // canvas units; the current dot is twice as wide

    // `unlocks` is an unlock string: "1" owned, anything else (or nothing) locked.
    void Show(int index, std::string_view unlocks);
};

}  // namespace game
