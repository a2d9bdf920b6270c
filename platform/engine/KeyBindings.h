// The player's controls: each driving action has a key and a controller button, which the
// player can rebind; they are kept in the preferences store ("controls.<id>.key" and
// "controls.<id>.button"), so they survive a relaunch. Keys and buttons are named as SDL names
// them ("W", "Left Shift"; "a", "leftshoulder"), so the desktop input reads them as they come.
// A stored name that is empty reads as the default.
//
// The engine keys the game reads for the actions (Key::W for the throttle, ...) are named after
// their default keys: the desktop input holds an action's engine key while its bound key or
// button is held. The arrows, Escape, Enter and Tab, the d-pad's menu steps, the triggers and
// the stick stay as they are beside the bindings.
#pragma once

#include <array>
#include <string>

#include "engine/Input.h"

namespace engine {

enum class DrivingAction { Throttle, Brake, SteerLeft, SteerRight, Handbrake, Boost, Pause, Camera, Reset, Count };

struct ActionBinding {
    DrivingAction action;
    const char* id;             // in the store's keys: "throttle"
    const char* label;          // for the settings page: "Throttle"
    Key key;                    // what the game reads
    const char* defaultKey;     // SDL key name
    const char* defaultButton;  // SDL game controller button name
};

class KeyBindings {
public:
    static constexpr int kCount = static_cast<int>(DrivingAction::Count);
    static const std::array<ActionBinding, kCount>& All();
    static const ActionBinding& Of(DrivingAction action);

    static std::string KeyOf(DrivingAction action);
    static std::string ButtonOf(DrivingAction action);
    // Binds the key to the action; an action that had it takes this one's old key instead, so
    // no key ever drives two actions. False when the store refused the write.
    static bool BindKey(DrivingAction action, const std::string& sdlKeyName);
    static bool BindButton(DrivingAction action, const std::string& sdlButtonName);
    // Every action back on its default key and button.
    static bool RestoreDefaults();

    // The engine key of the action whose bound key (or button) has this name; Unknown for none.
    static Key KeyFor(const std::string& sdlKeyName);
    static Key KeyForButton(const std::string& sdlButtonName);
};

}  // namespace engine
