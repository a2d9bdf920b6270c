/*
 * Gathers the page's handlers once in Awake, then starts or reverses them all together; handlers
 * destroyed since then are skipped.
 */
#include "uianim/PageAnimHandler.h"

#include "engine/GameObject.h"

namespace game {

const engine::MethodTable& PageAnimHandler::Methods() const {
    // The name passed to Invoke in Awake must match an entry here, so rename both together.
    static const engine::MethodTable table{{
        engine::Method("Call_TweenIn", &PageAnimHandler::Call_TweenIn),
        engine::Method("Call_TweenOut", &PageAnimHandler::Call_TweenOut),
    }};
    return table;
}

void PageAnimHandler::Awake() {
    // Children inactive now are left out for good: they never tween in through this page.
    Tween_Objs.clear();
    for (TweenHandler* handler : gameObject().GetComponentsInChildren<TweenHandler>()) Tween_Objs.emplace_back(handler);
    // The delay counts from Awake, so enabling the page again does not replay it.
    Invoke("Call_TweenIn", 1.0f);
}

void PageAnimHandler::Call_TweenIn() {
    for (const auto& handler : Tween_Objs) {
        if (handler) handler->Call_Anim();
    }
}

void PageAnimHandler::Call_TweenOut() {
    for (const auto& handler : Tween_Objs) {
        if (handler) handler->Reverse_Anim();
    }
}

}  // namespace game
