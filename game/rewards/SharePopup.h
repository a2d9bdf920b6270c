// The share popup, opened by the level-complete page actions after the configured levels: the
// share button opens the share sheet and closes the popup 2 s later.
#pragma once

#include "engine/Component.h"

namespace game {

class SharePopup : public engine::Component {
public:
    void ShareBtnClicked();
    void Close_ShareBtnClicked();

    const engine::MethodTable& Methods() const override;
};

}  // namespace game
