// An object that hides its meshes when the scene starts and switches itself off Timervalue
// seconds after each enabling. A call scheduled by an earlier enabling still runs, so the
// object goes off at the first one due.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace game {

class Disableit : public engine::Component {
public:
    float Timervalue = 3;  // seconds from an enabling to switching off
    std::vector<engine::Handle<engine::GameObject>> waypoints;  // the object and all its descendants, from the start

    void Disableitnow();

    const engine::MethodTable& Methods() const override;

protected:
    void OnEnable() override;
    void Start() override;
};

}  // namespace game
