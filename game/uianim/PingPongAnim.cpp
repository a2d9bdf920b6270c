#include "uianim/PingPongAnim.h"

#include "engine/GameObject.h"
#include "tween/Tween.h"

namespace game {

const engine::MethodTable& PingPongAnim::Methods() const {
    static const engine::MethodTable table{{engine::Method("TweenButton", &PingPongAnim::TweenButton)}};
    return table;
}

void PingPongAnim::OnEnable() {
    if (gameObject().activeInHierarchy()) Invoke("TweenButton", delay);
}

void PingPongAnim::TweenButton() {
    // At a speed, each leg lasts the distance between the start and target scales / AnimSpeed.
    tween::ScaleTo(gameObject(), tween::Axes().X(ScaleVal).Y(ScaleVal),
                   tween::Args().Speed(AnimSpeed).Loop(tween::LoopType::pingPong));
}

}  // namespace game
