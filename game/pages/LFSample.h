// The level-fail page of the sample page set: no coins, the balance, and the ways back.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/ui/Graphic.h"

namespace game {

class LFSample : public engine::Component {
public:
    static inline engine::Handle<LFSample> instance;

    engine::Handle<engine::Text> levelScoreText;
    engine::Handle<engine::Text> totalScoreText;
    int tempScore = 0;

    void NextBtnClicked();
    void HomeBtnClicked();

    const engine::MethodTable& Methods() const override;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine ScoreStep();
};

}  // namespace game
