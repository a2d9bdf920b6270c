#include "pages/SaveNotice.h"

#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/ui/Canvas.h"
#include "ui/SceneKit.h"
#include "i18n/Translate.h"

namespace game {

using engine::PreferencesStore;

namespace {
constexpr engine::Color kAlert{0.55f, 0.1f, 0.12f, 0.94f};
constexpr int kAboveEveryPage = 1000;
}  // namespace

SaveNotice& SaveNotice::Install() {
    engine::GameObject& root = engine::GameObject::Create(kObjectName);
    engine::GameObject::DontDestroyOnLoad(&root);
    root.AddComponent<engine::Canvas>().sortingOrder = kAboveEveryPage;
    engine::Image& background =
        ui::MakeImage(root, "SaveNoticePanel", {0.5f, 1.0f}, {0, -44}, {1160, 64}, kAlert);
    background.raycastTarget = false;  // the page under it keeps its buttons
    background.cornerRadius = 12;
    engine::Text& text = ui::MakeText(background.gameObject(), "SaveNoticeText", "", {0.5f, 0.5f}, {0, 0},
                                          {1120, 60}, 24, ui::palette::kText);
    text.bold = true;
    auto& notice = root.AddComponent<SaveNotice>();
    notice.panel = &background.gameObject();
    notice.label = &text;
    background.gameObject().SetActive(false);
    return notice;
}

namespace {

// What the banner shows: the message in the player's language; the store's own account of the
// cause (with its path) stays as the store wrote it.
std::string Shown(const std::string& message) {
    constexpr std::string_view kPrefix = "Progress cannot be saved: ";
    if (const std::string translated = i18n::Tr(message); translated != message) return translated;
    if (message.rfind(kPrefix, 0) != 0) return message;
    return i18n::Fill(i18n::Tr("Progress cannot be saved: {}"), std::string_view(message).substr(kPrefix.size()));
}

}  // namespace

std::string SaveNotice::MessageFor(PreferencesStore::WriteProblem problem, const std::string& detail) {
    switch (problem) {
        case PreferencesStore::WriteProblem::None: return {};
        case PreferencesStore::WriteProblem::DiskFull: return i18n::N_("Progress cannot be saved: the disk is full");
        case PreferencesStore::WriteProblem::NotWritable:
        case PreferencesStore::WriteProblem::Failed: break;
    }
    return "Progress cannot be saved: " + detail;
}

void SaveNotice::Update() {
    // A store that could not be written at launch for lack of space is not left so for the run.
    if (engine::Prefs::writeProblem() == PreferencesStore::WriteProblem::DiskFull) engine::Prefs::RetryOpen();
    std::string message = MessageFor(engine::Prefs::writeProblem(), engine::Prefs::writeProblemMessage());
    if (message == shown_) return;
    shown_ = std::move(message);
    if (auto* text = label.get()) text->text = Shown(shown_);
    if (auto* go = panel.get()) go->SetActive(!shown_.empty());
}

}  // namespace game
