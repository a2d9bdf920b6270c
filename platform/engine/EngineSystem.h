// A subsystem that joins the frame loop (pointer events, physics, tweens), created on demand by
// Engine::System<T>(). Each stage runs the systems in order(), lower first.
#pragma once

namespace engine {

class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    // After the main-thread queue, before the Start of pending components.
    virtual void FrameStart() {}
    virtual void FixedStep(float /*dt*/) {}
    virtual void AfterRoutines() {}
    // Lower runs first among systems at the same stage.
    virtual int order() const { return 0; }
};

}  // namespace engine
