// Shows a toast for a while, then fades it out and hides it. Runs on real time, so a toast
// over the pause panel (time scale 0) still goes.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Graphic.h"

namespace device {

class ToastFade : public engine::Component {
public:
    float holdSeconds = 2.0f;   // fully shown
    float fadeSeconds = 0.35f;  // then fading to nothing
    engine::Handle<engine::Image> panel;
    engine::Handle<engine::Text> label;

    // Starts the toast again from fully shown.
    void Restart();
    float alpha() const { return alpha_; }

protected:
    void Update() override;

private:
    void Apply();

    float elapsed_ = 0;
    float alpha_ = 1;
    float panelAlpha_ = 1;  // the panel's own alpha at full strength
    float labelAlpha_ = 1;
    bool captured_ = false;
};

}  // namespace device
