// The settings panel over the main menu: the coin balance, the sound switch, the language
// popup, the maker's other games and the close button, which brings the menu back.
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

    // "CloseBtn": shows the menu page again and hides this panel. "MoreGamesBtn" opens the
    // maker's page in the store, "LanguageBtn" the language popup (both through Gameconfigs).
    void OnButtonClickEvent(const std::string& BtnName);
    void UpdateCoinsText(int coins);

    const engine::MethodTable& Methods() const override;

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace game
