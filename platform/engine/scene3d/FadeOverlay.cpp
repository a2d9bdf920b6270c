/*
 * Keeps the one shared overlay in a function-local static, which the setters overwrite and
 * Current() returns by reference.
 */
#include "engine/scene3d/FadeOverlay.h"

namespace engine {
namespace {

FadeOverlay& State() {
    static FadeOverlay state;
    return state;
}

}  // namespace

const FadeOverlay& FadeOverlay::Current() { return State(); }

void FadeOverlay::Set(const FadeOverlay& overlay) { State() = overlay; }

void FadeOverlay::SetAlpha(float alpha) { State().alpha = alpha; }

}  // namespace engine
