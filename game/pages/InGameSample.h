// The in-game page of the sample page set: buttons that end the level either way, a
// second-chance popup whose bar empties in about 22 s, a pause page and free coins.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Graphic.h"

namespace game {

class InGameSample : public engine::Component {
public:
    static constexpr float kDrainPerSecond = 0.045f;  // of the full bar
    static inline engine::Handle<InGameSample> instance;

    engine::Handle<engine::GameObject> preLfObj;
    engine::Handle<engine::GameObject> pausePage;
    engine::Handle<engine::Text> coinsText;
    engine::Handle<engine::Image> fillImg;
    bool isfilling = false;

    void LoadLevelCompleteBtnClicked();
    void LoadLFBtnClicked();
    void LoadPreLFBtnClicked();
    void PreLFSuccessEvent();
    void PreLf_WatcVideoBtnClicked();  // the video's result comes as PreLFSuccessEvent
    void AddCoinsBtnClicked();
    void PauseBtnClicked();
    void Pause_ContinueBtnClicked();

    const engine::MethodTable& Methods() const override;

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace game
