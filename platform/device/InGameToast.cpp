/*
 * Shows one toast bubble and reuses it for each message. Show builds the canvas, bubble, text and
 * fade if the bubble handle is empty, then writes the new text and size into those same objects,
 * so a newer message overwrites the older one. From there ToastFade does the timing, through the
 * handles that Build gives it.
 */
#include "device/InGameToast.h"

#include <algorithm>
#include <cmath>

#include "device/OverlayCanvas.h"
#include "engine/Scene.h"
#include "engine/ui/RectTransform.h"
#include "i18n/Translate.h"

namespace device {
namespace {

constexpr int kFontSize = 28;
constexpr float kLineHeight = 44;
constexpr float kMaxWidth = 900;
constexpr float kPadding = 36;

// The text is measured only by the renderer, so the bubble is sized from the message length
// with a generous average glyph width; long messages wrap onto more lines.
engine::Vec2 BubbleSize(const std::string& message) {
    // The length is in bytes. For 100 bytes the text is 1456 wide, so the width is held at 900;
    // 1456 over the 828 between the paddings rounds up to 2 lines, and the height is 124.
    const float textWidth = static_cast<float>(message.size()) * kFontSize * 0.52f;
    const float width = std::clamp(textWidth + 2 * kPadding, 240.0f, kMaxWidth);
    // At least one line, so an empty message still gets a bubble of 240 by 80.
    const float lines = std::max(1.0f, std::ceil(textWidth / (kMaxWidth - 2 * kPadding)));
    return {width, lines * kLineHeight + kPadding};
}

}  // namespace

InGameToast::InGameToast(OverlayStyle style) : style_(style) {}

void InGameToast::Build() {
    engine::GameObject& root = MakeOverlayCanvas("Toasts", style_.toastSortingOrder);
    engine::GameObject& bubble = MakeElement(root, "Toast", {0.5f, 0}, {0, 72}, {240, kLineHeight + kPadding});
    auto& image = bubble.AddComponent<engine::Image>();
    image.color = style_.toast;
    image.raycastTarget = false;
    engine::GameObject& textObject = bubble.scene().CreateObject("ToastText", &bubble);
    auto& text = textObject.AddComponent<engine::Text>();
    text.fontSize = kFontSize;
    text.color = style_.text;
    textObject.GetComponent<engine::RectTransform>()->Stretch();
    auto& fade = bubble.AddComponent<ToastFade>();
    fade.panel = &image;
    fade.label = &text;
    bubble_ = &bubble;
    label_ = &text;
    fade_ = &fade;
}

void InGameToast::Show(const std::string& message) {
    if (!bubble_) Build();
    // Translated before measuring, so the bubble fits the text that is shown.
    const std::string shown = i18n::TrCounted(message);
    bubble_->GetComponent<engine::RectTransform>()->sizeDelta = BubbleSize(shown);
    // Capped at half the height of a one-line bubble, 40, so a larger style radius cannot exceed
    // its half circle.
    bubble_->GetComponent<engine::Image>()->cornerRadius = std::min(style_.cornerRadius, (kLineHeight + kPadding) / 2);
    label_->text = shown;
    bubble_->SetActive(true);
    fade_->Restart();
}

std::string InGameToast::current() const {
    return bubble_ && bubble_->activeInHierarchy() && label_ ? label_->text : std::string();
}

}  // namespace device
