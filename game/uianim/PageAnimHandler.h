// Sits on a page's root object: collects the TweenHandlers of the page object and its active
// descendants when the page object is created (or first activated) and plays all their
// tween-ins one second later; each handler's own delay staggers them. Call_TweenOut is for a
// button or event of the scene.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "uianim/TweenHandler.h"

namespace game {

class PageAnimHandler : public engine::Component {
public:
    std::vector<engine::Handle<TweenHandler>> Tween_Objs;  // hierarchy order

    void Call_TweenIn();
    void Call_TweenOut();

    const engine::MethodTable& Methods() const override;

protected:
    void Awake() override;
};

}  // namespace game
