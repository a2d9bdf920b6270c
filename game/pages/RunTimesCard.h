// The level-complete page's card of times: this run's time to the finish, the level's best,
// "NEW BEST" when this run set it, the medal the best earned, and "SHARE REPLAY", which writes
// the best run's replay for a friend (replay/ReplayFiles.h) and shows where. A run that was not a
// finished level (the sample pages) shows no card.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Graphic.h"

namespace game {

class RunTimesCard : public engine::Component {
public:
    engine::Handle<engine::Text> timeText;
    engine::Handle<engine::Text> bestText;
    engine::Handle<engine::GameObject> newBestTag;
    engine::Handle<engine::Image> medalBadge;
    engine::Handle<engine::Text> medalText;
    engine::Handle<engine::GameObject> shareButton;
    engine::Handle<engine::Text> sharedText;  // where the shared replay went: the folder
    engine::Handle<engine::Text> sharedName;  // and the file
    engine::Color medalColors[3];  // bronze, silver, gold (set by the page's builder)
    engine::Color noMedalColor;

    void ShareReplay();

    const engine::MethodTable& Methods() const override;

protected:
    void Start() override;

private:
    bool shared_ = false;
};

}  // namespace game
