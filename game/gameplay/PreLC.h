// The free-roam result popup of the gameplay scene. Activated by the gameplay manager when the
// free-roam timer runs out, it shows half a second later whether the target score was reached
// (the won card, or the lost card with nothing earned) and hands the result to the
// level-complete page through InGameManager::FinalScore and `freeRoamLoose`.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Graphic.h"
#include "progress/RunChoice.h"

namespace game {

class PreLC : public engine::Component {
public:
    static constexpr float kPopupDelay = 0.5f;

    // The last free-roam run was lost; the next free-roam level-complete page uses and clears it.
    static inline bool& freeRoamLoose = RunChoice::freeRoamLost;

    engine::Handle<engine::GameObject> congratsPopup;  // the won card
    engine::Handle<engine::GameObject> loosePopup;     // the lost card
    engine::Handle<engine::Text> congratsPriceText;
    engine::Handle<engine::Text> loosePriceText;

    void EnablePopup();
    void EnableCongratsPopup();
    void EnableLoosePopup();
    void CollectBtnCicked();
    void OkayBtnClicked();

    const engine::MethodTable& Methods() const override;

protected:
    void OnEnable() override;
};

}  // namespace game
