// The settings' controls section: a row for each driving action with its key and its
// controller button (engine/KeyBindings.h). Pressing either waits for the next key or button
// pressed and binds it to the action (an action that had it takes the old one); Escape or a
// pad's Back stops waiting. "Defaults" puts every binding back; "Back" returns to the settings.
// Keys the menus need (the arrows, Enter, Escape, Tab, F11, F12) are not taken.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Graphic.h"

namespace game {

class ControlsPage : public engine::Component {
public:
    static inline engine::Handle<ControlsPage> instance;

    struct Row {
        engine::Handle<engine::Text> key;     // the label of the row's key button
        engine::Handle<engine::Text> button;  // the label of the row's controller button
    };
    std::vector<Row> rows;  // by engine::DrivingAction
    engine::Handle<engine::Text> prompt;
    engine::Handle<engine::GameObject> settingsPage;  // shown again by "Back"

    void ListenForKey(int action);
    void ListenForButton(int action);
    void RestoreDefaults();
    void Back();
    // Puts every binding's name on its row.
    void ShowBindings();

    // Waiting for a key or button, or the wait ended this frame: the back key is this page's.
    bool takesBackKey() const;

    // How a controller button is shown: "A", "LB", "D-PAD LEFT".
    static std::string ButtonLabel(const std::string& sdlButtonName);

    const engine::MethodTable& Methods() const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void Listen(int action, bool forKey);
    void StopListening(const std::string& said);

    int action_ = -1;  // the action waiting for a key or button; -1 none
    bool forKey_ = true;
    std::int64_t listenFrom_ = 0;  // the frame of the press that asked is not the answer
    // The frame the wait ended: the press that ended it (Escape, a pad's Back or Start) is
    // this page's, not the exit page's.
    std::int64_t answeredAt_ = -1;
};

}  // namespace game
