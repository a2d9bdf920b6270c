// The page of scene "LevelFail": shows the coin balance and sends the player back to try
// again (level selection, or mode selection outside the levels mode), to the menu or to the
// vehicles; share, more games and rate go to the remote configuration. Nothing is paid or
// stored here.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Graphic.h"

namespace game {

class LevelFail : public engine::Component {
public:
    static inline engine::Handle<LevelFail> instance;

    engine::Handle<engine::Text> totalCoinsText;

    void OnButtonClickEvent(std::string BtnName);

    const engine::MethodTable& Methods() const override;

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace game
