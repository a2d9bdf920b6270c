// A spinning prop: from 0.2 s after the scene starts it turns about its own down axis at
// camSpeed degrees per second of game time.
#pragma once

#include "engine/Component.h"

namespace game {

class RotateGameobj : public engine::Component {
public:
    float camSpeed = 0;     // degrees per second
    bool isRotate = false;  // spinning has begun

    void StartNow();

    const engine::MethodTable& Methods() const override;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
