// Sweeps a glow strip across a title every few seconds: 2 s after the scene starts, then every
// 3 s, the strip moves along its local x from where it waits to `moveTo`, and `delay` seconds
// after each sweep began it jumps back to `moveFrom` (cutting a longer sweep short). The cycle
// runs on scaled game time, so a paused game holds it; it ends for good when the object is
// deactivated.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/ui/Graphic.h"

namespace game {

class TitleGlowAnimation : public engine::Component {
public:
    float delay = 0;     // seconds from the start of a sweep to the jump back
    float time = 0;      // seconds a sweep takes
    float moveFrom = 0;  // local x where the glow waits between sweeps
    float moveTo = 0;    // local x where a sweep ends
    // The text whose letters the glint lights, following this object's local x; none: the
    // object is the glint itself (an image strip).
    engine::Handle<engine::Text> letters;

    // Waits `waittime` seconds, plays one sweep and starts the next cycle.
    engine::Routine TweenGlowAnim(float waittime);

protected:
    void Start() override;
    void LateUpdate() override;
};

}  // namespace game
