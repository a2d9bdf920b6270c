// The menu of the sample page set: the coin balance and the way to the sample level selection.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Graphic.h"

namespace game {

class MenuSample : public engine::Component {
public:
    static inline engine::Handle<MenuSample> instance;

    engine::Handle<engine::Text> coinsTxt;

    void PlayBtnclicked();
    void UpdateCoinsInMenu(int coins);

    const engine::MethodTable& Methods() const override;

protected:
    void Awake() override;
    void OnEnable() override;
};

}  // namespace game
