#include "layout/GroundSwap.h"

namespace game::layout {

void GroundSwap::Attach(const BuiltLayout& level, const BuiltLayout& base, const std::vector<std::size_t>& tiles) {
    if (tiles.empty() || !level.root) return;
    auto& swap = level.root->AddComponent<GroundSwap>();
    for (std::size_t i : tiles) {
        if (i < base.pieces.size()) swap.hidden.emplace_back(base.pieces[i]);
    }
}

void GroundSwap::OnEnable() {
    for (auto& tile : hidden) engine::SetActive(tile, false);
}

void GroundSwap::OnDisable() {
    // A level leaving with its scene leaves the shared ground as it is, to go the same way.
    if (gameObject().IsDestroyQueued()) return;
    for (auto& tile : hidden) engine::SetActive(tile, true);
}

}  // namespace game::layout
