// The page of scene "ModeSelection" and the chosen play mode, which the gameplay scenes, the
// result pages and the garages read; the mode lasts for the whole run and is never stored.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Graphic.h"
#include "progress/RunChoice.h"

namespace game {

class ModeSelectManager : public engine::Component {
public:
    static inline engine::Handle<ModeSelectManager> instance;
    static inline ModeType& modetype = RunChoice::mode;

    engine::Handle<engine::Text> totalCoinsText;

    // "BackBtn" to the menu; "SinglePlayerSelectBtn", "CareerModeBtn", "MultiplayerSelectBtn"
    // and "SpecialEventBtn" choose their mode and go on through the loading page.
    void OnButtonClickEvent(const std::string& BtnName);

    const engine::MethodTable& Methods() const override;

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace game
