/*
 * Maps key and button names to the engine keys of the driving actions. A fixed table gives each
 * action its id, engine key and defaults, and the preferences hold the player's choices on top.
 * Lookups read the preferences on each call, so a rebind takes effect at once with no cache to
 * refresh. Rebinding and restoring collect their writes and hand them over in one SetAll call.
 */
#include "engine/KeyBindings.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "engine/Prefs.h"

namespace engine {
namespace {

// Rows must stay in the order of DrivingAction, because Of() uses the enum value as the index.
// Changing an id would leave the player's saved binding behind under the old store key.
constexpr std::array<ActionBinding, KeyBindings::kCount> kBindings{{
    {DrivingAction::Throttle, "throttle", "Throttle", Key::W, "W", "a"},
    {DrivingAction::Brake, "brake", "Brake / reverse", Key::S, "S", "b"},
    {DrivingAction::SteerLeft, "steerleft", "Steer left", Key::A, "A", "dpleft"},
    {DrivingAction::SteerRight, "steerright", "Steer right", Key::D, "D", "dpright"},
    {DrivingAction::Handbrake, "handbrake", "Handbrake", Key::Space, "Space", "x"},
    {DrivingAction::Boost, "boost", "Boost", Key::LeftShift, "Left Shift", "rightshoulder"},
    {DrivingAction::Pause, "pause", "Pause", Key::P, "P", "start"},
    {DrivingAction::Camera, "camera", "Camera view", Key::C, "C", "y"},
    {DrivingAction::Reset, "reset", "Reset", Key::R, "R", "leftshoulder"},
}};

std::string StoreKey(DrivingAction action, const char* what) {
    // Throttle with "key" gives "controls.throttle.key".
    return std::string("controls.") + KeyBindings::Of(action).id + "." + what;
}

// SDL's key names are matched without regard to case, as SDL does.
bool SameName(const std::string& a, const std::string& b) {
    // The four-iterator form also compares lengths, so a prefix does not match. The unsigned char
    // parameters matter because tolower is undefined for negative values.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

std::string Bound(DrivingAction action, const char* what, const char* fallback) {
    std::string name = Prefs::GetString(StoreKey(action, what), fallback);
    return name.empty() ? fallback : name;
}

// Binds `name` to `action` under `what`, handing the action's old name to whoever had this one.
bool Bind(DrivingAction action, const char* what, const std::string& name,
          std::string (*current)(DrivingAction)) {
    if (name.empty()) return false;
    // On the defaults, binding "S" to Throttle finds it on Brake: Brake is written "W", the old
    // name, and Throttle "S". Binding an action to the name it already has matches no other row
    // and just stores it again.
    const std::string old = current(action);
    std::vector<PreferencesStore::Write> writes;
    for (const ActionBinding& other : kBindings) {
        if (other.action != action && SameName(current(other.action), name)) {
            writes.push_back(PreferencesStore::Write{StoreKey(other.action, what), old});
        }
    }
    writes.push_back(PreferencesStore::Write{StoreKey(action, what), name});
    return Prefs::SetAll(writes);
}

}  // namespace

const std::array<ActionBinding, KeyBindings::kCount>& KeyBindings::All() { return kBindings; }

// There is no range check, so DrivingAction::Count must not be passed.
const ActionBinding& KeyBindings::Of(DrivingAction action) { return kBindings[static_cast<std::size_t>(action)]; }

std::string KeyBindings::KeyOf(DrivingAction action) { return Bound(action, "key", Of(action).defaultKey); }

std::string KeyBindings::ButtonOf(DrivingAction action) { return Bound(action, "button", Of(action).defaultButton); }

bool KeyBindings::BindKey(DrivingAction action, const std::string& name) { return Bind(action, "key", name, KeyOf); }

bool KeyBindings::BindButton(DrivingAction action, const std::string& name) {
    return Bind(action, "button", name, ButtonOf);
}

bool KeyBindings::RestoreDefaults() {
    std::vector<PreferencesStore::Write> writes;
    for (const ActionBinding& b : kBindings) {
        // Defaults are written out as ordinary bindings, not erased: nine actions with two names
        // each make 18 writes.
        writes.push_back(PreferencesStore::Write{StoreKey(b.action, "key"), std::string(b.defaultKey)});
        writes.push_back(PreferencesStore::Write{StoreKey(b.action, "button"), std::string(b.defaultButton)});
    }
    return Prefs::SetAll(writes);
}

Key KeyBindings::KeyFor(const std::string& name) {
    for (const ActionBinding& b : kBindings) {
        // Names are compared without case, so "left shift" finds Boost's default. An unbound key
        // such as "Tab" falls through to Unknown.
        if (SameName(KeyOf(b.action), name)) return b.key;
    }
    return Key::Unknown;
}

Key KeyBindings::KeyForButton(const std::string& name) {
    for (const ActionBinding& b : kBindings) {
        // Button names must match exactly, unlike key names: "A" does not find the default "a".
        if (ButtonOf(b.action) == name) return b.key;
    }
    return Key::Unknown;
}

}  // namespace engine
