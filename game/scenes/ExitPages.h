// The two exit pages the back key opens on every page (Gameconfigs picks one): the offline one,
// and the one with four of the maker's other games, whose pictures and links come from the
// menu-ad document. Built under a canvas that survives scene loads.
#pragma once

#include <array>

#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"

namespace game::scenes {

struct ExitPages {
    engine::GameObject* withInternet = nullptr;
    engine::GameObject* withoutInternet = nullptr;
    std::array<engine::Image*, 4> games{};  // the pictures of the page with internet
};

ExitPages BuildExitPages(engine::GameObject& canvas);

}  // namespace game::scenes
