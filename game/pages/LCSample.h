// The level-complete page of the sample page set: opens the next level, pays the level's coins
// a frame after it starts, and pays them once more for the double-coins offer.
//
// The stored level value is the pressed level's number minus one and is compared with the
// open-level count as it stands, so finishing the highest open level opens nothing; the sample
// set keeps that as it is.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/ui/Graphic.h"

namespace game {

class LCSample : public engine::Component {
public:
    static inline engine::Handle<LCSample> instance;

    std::vector<int> levelScore;  // coins per stored level value
    engine::Handle<engine::Text> levelScoreText;
    engine::Handle<engine::Text> totalScoreText;
    engine::Handle<engine::GameObject> doubleScoreBtn;
    int tempScore = 0;

    // Pays the level's coins again, once.
    void DoubleScoreSuccessEvent();
    void NextBtnClicked();
    void HomeBtnClicked();

    const engine::MethodTable& Methods() const override;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine ScoreStep();
    bool doubled_ = false;
};

}  // namespace game
