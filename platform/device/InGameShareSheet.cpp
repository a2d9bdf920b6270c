/*
 * Shows a share message in a panel over the game, with one button to copy it and one to close. The
 * first Share() builds the whole overlay; later ones refill its texts and show it again, and
 * closing only hides it. Copying goes through the Clipboard given at construction, and its result
 * is shown on the copy button itself while the sheet stays open.
 */
#include "device/InGameShareSheet.h"

#include "device/OverlayCanvas.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "i18n/Translate.h"

namespace device {
namespace {

constexpr engine::Vec2 kCentre{0.5f, 0.5f};
constexpr engine::Vec2 kPanelSize{960, 400};
constexpr engine::Vec2 kButtonSize{340, 76};

engine::Text& AddText(engine::GameObject& parent, const std::string& name, engine::Vec2 position, engine::Vec2 size,
                      int fontSize, engine::Color color) {
    auto& text = MakeElement(parent, name, kCentre, position, size).AddComponent<engine::Text>();
    text.fontSize = fontSize;
    text.color = color;
    return text;
}

// Leaves the button without a caption; the caller adds a label as a child of its game object.
engine::Button& AddButton(engine::GameObject& parent, const std::string& name, engine::Vec2 position,
                          engine::Color color, float radius) {
    engine::GameObject& go = MakeElement(parent, name, kCentre, position, kButtonSize);
    auto& image = go.AddComponent<engine::Image>();
    image.color = color;
    image.cornerRadius = radius;
    return go.AddComponent<engine::Button>();
}

}  // namespace

// A null clipboard is replaced by NoClipboard, so Copy() can call it without a check and simply
// reports failure.
InGameShareSheet::InGameShareSheet(std::unique_ptr<Clipboard> clipboard, OverlayStyle style)
    : clipboard_(clipboard ? std::move(clipboard) : std::make_unique<NoClipboard>()), style_(style) {}

void InGameShareSheet::Build() {
    engine::GameObject& root = MakeOverlayCanvas("ShareSheet", style_.shareSheetSortingOrder);
    root_ = &root;

    // The backdrop catches every tap outside the panel, so the page under the sheet cannot be
    // pressed while it is open.
    engine::GameObject& backdrop = root.scene().CreateObject("ShareSheetBackdrop", &root);
    auto& dim = backdrop.AddComponent<engine::Image>();
    dim.color = style_.backdrop;
    backdrop.GetComponent<engine::RectTransform>()->Stretch();
    // The listeners hold a plain this pointer, so the sheet must still exist whenever one of them
    // fires.
    backdrop.AddComponent<engine::Button>().AddListener([this] { Close(); });

    engine::GameObject& panel = MakeElement(root, "ShareSheetPanel", kCentre, {0, 0}, kPanelSize);
    auto& panelImage = panel.AddComponent<engine::Image>();
    panelImage.color = style_.panel;
    panelImage.cornerRadius = style_.cornerRadius;

    engine::Text& title = AddText(panel, "ShareSheetTitle", {0, 136}, {880, 56}, 36, style_.text);
    title.bold = true;
    title_ = &title;
    engine::Text& body = AddText(panel, "ShareSheetMessage", {0, 28}, {880, 140}, 26, style_.text);
    body_ = &body;

    // Half of the height of 76 is 38, which rounds each end of a button into a half circle.
    const float buttonRadius = kButtonSize.y / 2;
    // The two buttons' centres are 380 apart and each is 340 wide, leaving a gap of 40 between
    // them.
    engine::Button& copy = AddButton(panel, "ShareSheetCopyBtn", {-190, -118}, style_.accent, buttonRadius);
    copy.AddListener([this] { Copy(); });
    engine::Text& copyLabel = AddText(copy.gameObject(), "ShareSheetCopyLabel", {0, 0}, kButtonSize, 26, style_.accentText);
    copyLabel.bold = true;
    copyLabel.text = i18n::Tr(kCopyLabel);
    copyLabel_ = &copyLabel;

    engine::Button& close = AddButton(panel, "ShareSheetCloseBtn", {190, -118}, style_.secondary, buttonRadius);
    close.AddListener([this] { Close(); });
    engine::Text& closeLabel = AddText(close.gameObject(), "ShareSheetCloseLabel", {0, 0}, kButtonSize, 26, style_.text);
    closeLabel.bold = true;
    closeLabel.text = i18n::Tr("Close");
}

void InGameShareSheet::Share(const engine::ShareMessage& message) {
    if (!root_) Build();
    // Copy() sends this stored text, so what lands on the clipboard is the message without the
    // title.
    message_ = message.text;
    title_->text = message.subject.empty() ? i18n::Tr("Share") : i18n::Fill(i18n::Tr("Share {}"), message.subject);
    body_->text = message.text;
    // An earlier Copy() may have left its copied or failed wording on the button, so the label is
    // reset for each message.
    copyLabel_->text = i18n::Tr(kCopyLabel);
    root_->SetActive(true);
}

// Before the first Share() there is no root, which counts as closed.
bool InGameShareSheet::open() const { return root_ && root_->activeSelf(); }

void InGameShareSheet::Close() {
    if (root_) root_->SetActive(false);
}

void InGameShareSheet::Copy() {
    const bool copied = clipboard_->SetText(message_);
    if (!copied) engine::Log::Warning("The share message could not be copied to the clipboard");
    if (copyLabel_) copyLabel_->text = i18n::Tr(copied ? kCopiedLabel : kCopyFailedLabel);
}

}  // namespace device
