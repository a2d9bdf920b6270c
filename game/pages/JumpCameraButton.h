// The settings page's "Jump camera: action / overhead" choice: a press switches the stored
// choice (JumpCameraSetting) and the label shows the one in force.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Graphic.h"

namespace game {

class JumpCameraButton : public engine::Component {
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
