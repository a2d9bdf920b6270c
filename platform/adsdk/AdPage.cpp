#include "adsdk/AdPage.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "i18n/Translate.h"

namespace adsdk {
namespace {
// Whole seconds left, counted up so that "1" shows until the very end.
int SecondsLeft(float total, float elapsed) { return static_cast<int>(std::ceil(std::max(total - elapsed, 0.0f))); }
}  // namespace

void AdPage::Update() {
    // An ad plays only while the player can see it: a window without the focus holds it.
    if (engine::Input::focused()) elapsed_ += engine::Time::unscaledDeltaTime();
    const bool ended = kind == AdKind::Rewarded && !watchedToEnd_ && elapsed_ >= videoSeconds;
    if (ended) watchedToEnd_ = true;
    Refresh();
    if (ended && onVideoEnd) onVideoEnd();
}

void AdPage::Refresh() {
    if (auto* button = closeButton.get()) button->SetActive(closable());
    if (auto* panel = countdownPanel.get()) panel->SetActive(!closable());
    if (auto* text = countdown.get()) {
        text->text = i18n::Fill(i18n::Tr("Close in {}"), SecondsLeft(closeDelaySeconds, elapsed_));
    }
    if (kind != AdKind::Rewarded) return;
    if (auto* bar = progress.get()) bar->fillAmount = videoSeconds > 0 ? std::min(elapsed_ / videoSeconds, 1.0f) : 1.0f;
    if (auto* label = progressLabel.get()) {
        if (watchedToEnd_) label->color = earnedColor;
        label->text = watchedToEnd_ ? i18n::Tr("Reward earned \u2713")
                                    : i18n::Fill(i18n::Tr("Reward in {} s"), SecondsLeft(videoSeconds, elapsed_));
    }
}

}  // namespace adsdk
