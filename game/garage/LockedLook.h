// Shows a figure or a model as not yet owned: every mesh under it drawn as a dark silhouette
// that keeps only a hint of its colours, until it is owned and takes its colours back.
//
//   rider.AddComponent<game::LockedLook>().SetLocked(true);
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/scene3d/MeshRenderer.h"

namespace game {

class LockedLook : public engine::Component {
public:
    void SetLocked(bool locked);
    bool locked() const { return locked_; }

    // The silhouette's colour for a mesh of `colour`.
    static engine::Color Silhouette(engine::Color colour);

private:
    struct Kept {
        engine::Handle<engine::MeshRenderer> mesh;
        engine::Color colour;
    };
    std::vector<Kept> kept_;
    bool locked_ = false;
};

}  // namespace game
