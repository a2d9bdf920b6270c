// The run's own keys, each doing what an on-screen button of the run does, and the pause on
// leaving the window:
//   Escape (the back key; a controller's Back or Start) or P   opens the pause panel, or resumes
//   C (a controller's Y)                                        the next camera view
//   R (a controller's left shoulder)                            RESET, while its button shows
// A run whose window loses the focus or is minimised pauses, and stays paused until the player
// resumes. It sits on the driving canvas beside the on-screen controls, so it acts only while a
// run is on screen, under keyboard or on-screen controls alike; while something else covers the
// run (an ad, a popup) the keys are that cover's.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "gameplay/MobileButtons.h"

namespace game {

class RunKeys : public engine::Component {
public:
    engine::Handle<MobileButtons> controls;

protected:
    void Update() override;

private:
    bool Paused() const;

    bool wasFocused_ = true;
};

}  // namespace game
