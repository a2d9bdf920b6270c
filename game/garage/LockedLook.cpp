/*
 * Darkens a figure's meshes and later restores them. SetLocked records each mesh's colour when
 * locking and uses up that record when unlocking.
 */
#include "garage/LockedLook.h"

#include "engine/GameObject.h"

namespace game {

// White, with a luma of 1, comes out near (0.19, 0.20, 0.26): red is 0.05 + 0.95 * 0.12 + 0.03.
// Alpha passes through unchanged.
engine::Color LockedLook::Silhouette(engine::Color colour) {
    const float luma = 0.3f * colour.r + 0.59f * colour.g + 0.11f * colour.b;
    const engine::Color shade{0.05f, 0.06f, 0.1f};
    const float hint = 0.12f;  // how much of the figure's own colour shows
    return {shade.r + (colour.r - shade.r) * hint + luma * 0.03f, shade.g + (colour.g - shade.g) * hint + luma * 0.03f,
            shade.b + (colour.b - shade.b) * hint + luma * 0.05f, colour.a};
}

void LockedLook::SetLocked(bool locked) {
    // Without this return a second lock would record the silhouette colours as the originals.
    if (locked == locked_) return;
    locked_ = locked;
    if (locked) {
        kept_.clear();
        for (auto* mesh : gameObject().GetComponentsInChildren<engine::MeshRenderer>(true)) {
            kept_.push_back({mesh, mesh->color});
            mesh->color = Silhouette(mesh->color);
        }
        return;
    }
    for (const Kept& k : kept_) {
        if (engine::MeshRenderer* mesh = k.mesh.get()) mesh->color = k.colour;
    }
    kept_.clear();
}

}  // namespace game
