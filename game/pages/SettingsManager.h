// The settings panel over the main menu: the coin balance, the sound switch, the language
// popup, the driving controls (keyboard and gamepad, or on screen), the keys and buttons page
// (ControlsPage), the fullscreen and vsync switches, the maker's other games and the close
// button, which brings the menu back. The switches are stored as they change.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Graphic.h"

namespace game {

class SettingsManager : public engine::Component {
public:
    static inline engine::Handle<SettingsManager> instance;

    engine::Handle<engine::Text> totalCoinsText;
    engine::Handle<engine::Text> controlTypeLabel, fullscreenLabel, vsyncLabel;
    engine::Handle<engine::GameObject> controlsPage;  // the keys and buttons

    // "CloseBtn": shows the menu page again and hides this panel. "MoreGamesBtn" opens the
    // maker's page in the store, "LanguageBtn" the language popup (both through Gameconfigs).
    // "ControlTypeBtn", "FullscreenBtn" and "VsyncBtn" flip their setting; "KeysBtn" opens the
    // keys and buttons in place of this panel.
    void OnButtonClickEvent(const std::string& BtnName);
    void UpdateCoinsText(int coins);
    // Puts each switch's setting on its label.
    void ShowSwitches();

    const engine::MethodTable& Methods() const override;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
};

}  // namespace game
