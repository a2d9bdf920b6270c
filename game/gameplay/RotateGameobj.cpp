/*
 * Turns the object a little each frame once a short delayed call has set isRotate.
 */
#include "gameplay/RotateGameobj.h"

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace game {

const engine::MethodTable& RotateGameobj::Methods() const {
    static const engine::MethodTable table{{engine::Method("StartNow", &RotateGameobj::StartNow)}};
    return table;
}

void RotateGameobj::Start() { Invoke("StartNow", 0.2f); }

void RotateGameobj::StartNow() { isRotate = true; }

void RotateGameobj::Update() {
    if (!isRotate) return;
    engine::Transform& t = transform();
    // Scaling by frame time keeps the speed independent of frame rate: at 90, a 0.02 s frame turns
    // 1.8 degrees.
    t.SetLocalRotation(t.localRotation() * engine::Quat::AngleAxis(camSpeed * engine::Time::deltaTime(), {0, -1, 0}));
}

}  // namespace game
