// The settings panel over the main menu: the coin balance and the close button, which brings
// the menu back.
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

    // "CloseBtn": shows the menu page again and hides this panel.
    void OnButtonClickEvent(const std::string& BtnName);
    void UpdateCoinsText(int coins);

    const engine::MethodTable& Methods() const override;

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace game
