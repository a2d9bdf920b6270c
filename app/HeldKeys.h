// Replays --hold KEY@START-END: at START seconds into the run (unscaled time) the key goes down,
// at END it comes up, through the same path a player's key takes (`KeyEvents`: on the desktop,
// SDL key events into the desktop input), and the log says so, as --press does. The keys are
// named as SDL names them; only the keys the game reads by default are taken.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AppOptions.h"
#include "engine/Input.h"

namespace app {

// Where a held key goes: one key event at a time, then once a frame into the engine's input.
class KeyEvents {
public:
    virtual ~KeyEvents() = default;
    virtual void Key(const std::string& sdlName, bool down) = 0;
    // Writes this frame's input; call after the frame's events, before the engine's frame.
    virtual void Apply(engine::InputState& state) = 0;
};

class HeldKeys {
public:
    // The key's name as SDL spells it ("left shift" -> "Left Shift"); empty for a key the game
    // does not read.
    static std::optional<std::string> CanonicalName(const std::string& name);
    // A few of the names, for a message: "W, Up, Escape, P, Left Shift, Space".
    static std::string SomeNames();
    // The engine key the game reads for the named key (for input without SDL).
    static engine::Key EngineKey(const std::string& sdlName);
    // Every name taken, in SDL's spelling.
    static std::vector<std::string> Names();

    explicit HeldKeys(std::vector<ScheduledHold> holds);
    // Sends every key event whose time has come at game time `now`; call once a frame.
    void Step(double now, KeyEvents& events);

private:
    struct Edge {
        std::string key;
        double at = 0;
        bool down = true;
        const ScheduledHold* hold = nullptr;
    };
    std::vector<ScheduledHold> holds_;
    std::vector<Edge> edges_;  // in order of time
    std::size_t next_ = 0;
};

// Key events without a window or SDL: straight into the engine's keys.
class EngineKeyEvents : public KeyEvents {
public:
    void Key(const std::string& sdlName, bool down) override;
    void Apply(engine::InputState& state) override;

private:
    std::vector<std::pair<engine::Key, bool>> pending_;
    std::vector<engine::Key> held_;
};

// The key events of this build's input: SDL's where the desktop is built, else the engine's.
std::unique_ptr<KeyEvents> MakeKeyEvents();

}  // namespace app
