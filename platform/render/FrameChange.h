// Whether a prepared frame would look different from the one drawn last: the same camera,
// light, environment, mesh instances, particles, UI triangles and window size draw the same
// pixels, so a page that does not move need not be drawn or presented again. Reads only what
// Prepare gathered on the CPU; the copy it keeps reuses its vectors from frame to frame.
#pragma once

#include "render/SceneFrame.h"
#include "render/UiBatch.h"

namespace render {

class FrameChange {
public:
    // True when the frame differs from the one last passed here (or is the first); then it is
    // remembered as the last.
    bool Update(const SceneFrame& frame, const UiBatch& ui, int width, int height);
    // The same for a frame whose page under a full-screen cover is held as one image (Renderer):
    // only `ui`, what is drawn over that image, counts; the scene kept is the last one Update saw.
    bool UpdateUi(const UiBatch& ui, int width, int height);
    // Whether the last call found the scene itself changed, not only the UI over it.
    bool sceneChanged() const { return sceneChanged_; }
    // The next Update reports a change whatever it is given (the window was uncovered).
    void Invalidate() { valid_ = false; }

private:
    void Keep(const SceneFrame& frame);

    bool valid_ = false;
    bool sceneChanged_ = true;
    int width_ = 0, height_ = 0;
    SceneFrame frame_;
    UiBatch ui_;
};

}  // namespace render
