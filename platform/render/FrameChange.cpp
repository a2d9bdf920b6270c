/*
 * Compares a prepared frame with a stored copy to tell whether it must be drawn. Update checks
 * size, scene and UI; UpdateUi checks size and UI alone and leaves the stored scene as it was. On
 * a difference both store the new state, and both set sceneChanged_ for the call just made.
 */
#include "render/FrameChange.h"

#include <cstring>

namespace render {
namespace {

// Byte-wise, for the vectors of plain floats (instances, particles, UI vertices).
template <typename T>
bool SameBytes(const std::vector<T>& a, const std::vector<T>& b) {
    // memcmp compares bits, not values: 0.0 and -0.0 count as different, which costs at most a
    // redraw, while a NaN equals its own copy. T must have no padding, whose bytes could differ
    // between equal elements. The empty test keeps a null data() away from memcmp.
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

bool SameMatrix(const Mat4& a, const Mat4& b) { return std::memcmp(a.m, b.m, sizeof(a.m)) == 0; }

bool SameEnvironment(const engine::Environment& a, const engine::Environment& b) {
    return a.ambientLight == b.ambientLight && a.fog == b.fog && a.fogColor == b.fogColor &&
           a.fogStartDistance == b.fogStartDistance && a.fogEndDistance == b.fogEndDistance &&
           a.skyTopColor == b.skyTopColor && a.skyHorizonColor == b.skyHorizonColor && a.groundColor == b.groundColor;
}

bool SameScene(const SceneFrame& a, const SceneFrame& b) {
    // The group counts are compared here because the loop below indexes b.groups with a's range.
    if (a.hasCamera != b.hasCamera || a.pageFrameRate != b.pageFrameRate || !SameMatrix(a.view, b.view) || !SameMatrix(a.projection, b.projection) ||
        !(a.cameraPosition == b.cameraPosition) || !(a.lightDirection == b.lightDirection) ||
        !(a.lightColor == b.lightColor) || !SameEnvironment(a.environment, b.environment) ||
        a.groups.size() != b.groups.size() || !SameBytes(a.particles, b.particles)) {
        return false;
    }
    for (std::size_t i = 0; i < a.groups.size(); ++i) {
        const MeshGroup& x = a.groups[i];
        const MeshGroup& y = b.groups[i];
        // Groups are matched by position, so the same groups in another order count as a change.
        if (x.mesh != y.mesh || x.detail != y.detail || x.texture != y.texture || !SameBytes(x.instances, y.instances)) {
            return false;
        }
    }
    return true;
}

bool SameUi(const UiBatch& a, const UiBatch& b) {
    const auto& x = a.commands();
    const auto& y = b.commands();
    if (x.size() != y.size() || !SameBytes(a.vertices(), b.vertices())) return false;
    for (std::size_t i = 0; i < x.size(); ++i) {
        if (x[i].texture != y[i].texture || x[i].firstVertex != y[i].firstVertex || x[i].vertexCount != y[i].vertexCount) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool FrameChange::UpdateUi(const UiBatch& ui, int width, int height) {
    // Set before the early return, so that a false result does not leave the previous call's
    // answer behind.
    sceneChanged_ = false;
    if (valid_ && width == width_ && height == height_ && SameUi(ui, ui_)) return false;
    valid_ = true;
    width_ = width;
    height_ = height;
    ui_ = ui;
    return true;
}

bool FrameChange::Update(const SceneFrame& frame, const UiBatch& ui, int width, int height) {
    const bool sameSize = valid_ && width == width_ && height == height_;
    // A new size counts as a scene change even when the contents are equal. Invalidate has the
    // same effect, and either one spares the comparison.
    sceneChanged_ = !sameSize || !SameScene(frame, frame_);
    if (!sceneChanged_ && SameUi(ui, ui_)) return false;
    valid_ = true;
    width_ = width;
    height_ = height;
    ui_ = ui;
    // When only the UI changed, the stored scene already matches this one and the copy is skipped.
    if (sceneChanged_) Keep(frame);
    return true;
}

void FrameChange::Keep(const SceneFrame& frame) {
    frame_.hasCamera = frame.hasCamera;
    frame_.pageFrameRate = frame.pageFrameRate;
    frame_.view = frame.view;
    frame_.projection = frame.projection;
    frame_.cameraPosition = frame.cameraPosition;
    frame_.cameraRight = frame.cameraRight;
    frame_.cameraUp = frame.cameraUp;
    frame_.lightDirection = frame.lightDirection;
    frame_.lightColor = frame.lightColor;
    frame_.environment = frame.environment;
    frame_.groups.resize(frame.groups.size());
    for (std::size_t i = 0; i < frame.groups.size(); ++i) {
        MeshGroup& to = frame_.groups[i];
        const MeshGroup& from = frame.groups[i];
        to.mesh = from.mesh;
        to.detail = from.detail;
        to.texture = from.texture;
        // assign refills the group's own buffer and allocates only when the instances outgrow its
        // capacity.
        to.instances.assign(from.instances.begin(), from.instances.end());
    }
    frame_.particles.assign(frame.particles.begin(), frame.particles.end());
}

}  // namespace render
