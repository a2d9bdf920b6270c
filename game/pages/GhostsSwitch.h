// The settings' ghosts switch: "Ghosts On" or "Ghosts Off", kept under GhostRider::kShownKey
// (on by default). A level's best run rides beside the player while it is on.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Graphic.h"

namespace game {

class GhostsSwitch : public engine::Component {
public:
    engine::Handle<engine::Text> label;

    void Toggle();

    const engine::MethodTable& Methods() const override;

protected:
    void Start() override;

private:
    void Show();
};

}  // namespace game
