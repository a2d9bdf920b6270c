/*
 * Rebinds the driving controls through a small listening state kept in action_. Listen() records
 * the action and whether a key or a button is wanted, then Update() polls the input state until an
 * answer arrives. A cancel, a binding attempt and a restore to defaults end in StopListening(),
 * which clears the wait and redraws the rows from KeyBindings, where the bindings themselves live.
 */
#include "pages/ControlsPage.h"

#include <algorithm>
#include <cctype>

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/KeyBindings.h"
#include "engine/MethodTable.h"
#include "engine/Time.h"
#include "i18n/Translate.h"
#include "ui/SoundManager.h"

namespace game {
namespace {

using engine::KeyBindings;

constexpr const char* kMenuKeys[] = {"Up", "Down", "Left", "Right", "Return", "Keypad Enter", "Tab", "F11", "F12"};
constexpr const char* kIdlePrompt = i18n::N_("Press a key or button box, then the key or button to use");

engine::DrivingAction ActionAt(int index) { return static_cast<engine::DrivingAction>(index); }

// An unset handle is skipped, and equal text is not written again.
void SetText(const engine::Handle<engine::Text>& text, const std::string& value) {
    if (text && text->text != value) text->text = value;
}

std::string Upper(std::string text) {
    // The unsigned char parameter matters: toupper is undefined for negative char values.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

}  // namespace

const engine::MethodTable& ControlsPage::Methods() const {
    static const engine::MethodTable table{{
        engine::Method("ListenForKey", &ControlsPage::ListenForKey),
        engine::Method("ListenForButton", &ControlsPage::ListenForButton),
        engine::Method("RestoreDefaults", &ControlsPage::RestoreDefaults),
        engine::Method("Back", &ControlsPage::Back),
    }};
    return table;
}

std::string ControlsPage::ButtonLabel(const std::string& name) {
    static const std::pair<const char*, const char*> kLabels[] = {
        {"leftshoulder", "LB"},       {"rightshoulder", "RB"},        {"leftstick", "L3"},
        {"rightstick", "R3"},         {"dpup", "D-PAD UP"},           {"dpdown", "D-PAD DOWN"},
        {"dpleft", "D-PAD LEFT"},     {"dpright", "D-PAD RIGHT"},
    };
    for (auto [sdl, label] : kLabels) {
        if (name == sdl) return label;
    }
    // Names outside the table are just upper-cased, so "a" becomes "A".
    return Upper(name);
}

void ControlsPage::Awake() { instance = this; }

bool ControlsPage::takesBackKey() const {
    // StopListening() has already set action_ to -1 when the ending press is still current, so the
    // frame comparison keeps the answer true until that frame is over.
    return isActiveAndEnabled() && (action_ >= 0 || answeredAt_ == engine::Time::frameCount());
}

void ControlsPage::OnEnable() {
    // Drops a wait left over from the last time the page was shown.
    action_ = -1;
    ShowBindings();
    SetText(prompt, i18n::Tr(kIdlePrompt));
}

void ControlsPage::ShowBindings() {
    // Stops at the shorter of the two, so extra rows never become an invalid action.
    for (std::size_t i = 0; i < rows.size() && i < static_cast<std::size_t>(KeyBindings::kCount); ++i) {
        const auto action = ActionAt(static_cast<int>(i));
        SetText(rows[i].key, Upper(KeyBindings::KeyOf(action)));
        SetText(rows[i].button, ButtonLabel(KeyBindings::ButtonOf(action)));
    }
}

void ControlsPage::ListenForKey(int action) { Listen(action, true); }
void ControlsPage::ListenForButton(int action) { Listen(action, false); }

void ControlsPage::Listen(int action, bool forKey) {
    SoundManager::Click();
    if (action < 0 || action >= KeyBindings::kCount) return;
    action_ = action;
    forKey_ = forKey;
    // A click in frame 100 makes Update() read input from frame 101 on.
    listenFrom_ = engine::Time::frameCount() + 1;
    const std::string label = i18n::Tr(KeyBindings::Of(ActionAt(action)).label);
    SetText(forKey ? rows[static_cast<std::size_t>(action)].key : rows[static_cast<std::size_t>(action)].button, "...");
    SetText(prompt, i18n::Fill(forKey ? i18n::Tr("Press the key for {} (Escape stops)")
                                      : i18n::Tr("Press the controller button for {} (Escape stops)"),
                               label));
}

void ControlsPage::Update() {
    if (action_ < 0 || engine::Time::frameCount() < listenFrom_) return;
    const engine::InputState& input = engine::Engine::Get().input();
    // Escape cancels either wait, but a pad's Back cancels only a button wait, so it can never be
    // bound here.
    if (input.keyNamePressed == "Escape" || (!forKey_ && input.buttonNamePressed == "back")) {
        StopListening(i18n::Tr(kIdlePrompt));
        return;
    }
    const std::string& name = forKey_ ? input.keyNamePressed : input.buttonNamePressed;
    if (name.empty()) return;
    // A refused key leaves action_ set, so the wait goes on and the next press is tried.
    if (forKey_ && std::find(std::begin(kMenuKeys), std::end(kMenuKeys), name) != std::end(kMenuKeys)) {
        SetText(prompt, i18n::Fill(i18n::Tr("{} works the menus; choose another key (Escape stops)"), name));
        return;
    }
    const auto action = ActionAt(action_);
    const bool stored = forKey_ ? KeyBindings::BindKey(action, name) : KeyBindings::BindButton(action, name);
    StopListening(stored ? i18n::Tr(KeyBindings::Of(action).label) + ": " + (forKey_ ? Upper(name) : ButtonLabel(name))
                         : i18n::Tr("The binding cannot be saved"));
}

void ControlsPage::StopListening(const std::string& said) {
    action_ = -1;
    answeredAt_ = engine::Time::frameCount();
    // Redraws all rows, not just one: a binding may have changed another action's row, and the
    // "..." has to go even when nothing was stored.
    ShowBindings();
    SetText(prompt, said);
}

void ControlsPage::RestoreDefaults() {
    SoundManager::Click();
    KeyBindings::RestoreDefaults();
    // Also ends a wait still in progress, so the next press binds nothing.
    StopListening(i18n::Tr("Every control is back on its default"));
}

void ControlsPage::Back() {
    SoundManager::Click();
    action_ = -1;
    engine::SetActive(settingsPage, true);
    gameObject().SetActive(false);
}

}  // namespace game
