// Shows a level's own cut copy of the shared ground's tiles in their place: while the level is
// shown, the shared tiles its holes touch are hidden (and out of the physics), and they come
// back when it is hidden again. Levels without holes get none, so their world is the one the
// shared ground always made.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "layout/LayoutBuilder.h"

namespace game::layout {

class GroundSwap : public engine::Component {
public:
    // Gives `level` the swap of the tiles of `base` at `tiles` (indices into its pieces, as
    // CutGroundFor returns them); nothing when there are none.
    static void Attach(const BuiltLayout& level, const BuiltLayout& base, const std::vector<std::size_t>& tiles);

    std::vector<engine::Handle<engine::GameObject>> hidden;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game::layout
