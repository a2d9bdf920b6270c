/*
 * Multiplies the recorded alphas by a factor that holds at 1 and then falls to 0.
 */
#include "device/ToastFade.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace device {

void ToastFade::Restart() {
    // Recorded only once: a later Restart may come mid-fade, when the colours are already dimmed.
    if (!captured_) {
        if (panel) panelAlpha_ = panel->color.a;
        if (label) labelAlpha_ = label->color.a;
        captured_ = true;
    }
    elapsed_ = 0;
    alpha_ = 1;
    Apply();
}

void ToastFade::Update() {
    elapsed_ += engine::Time::unscaledDeltaTime();
    const float fading = elapsed_ - holdSeconds;
    // With the defaults, 2.175 seconds gives 0.5.
    alpha_ = fading <= 0 ? 1 : std::max(0.0f, 1 - fading / fadeSeconds);
    Apply();
    if (alpha_ <= 0) gameObject().SetActive(false);
}

void ToastFade::Apply() {
    if (panel) panel->color.a = panelAlpha_ * alpha_;
    if (label) label->color.a = labelAlpha_ * alpha_;
}

}  // namespace device
