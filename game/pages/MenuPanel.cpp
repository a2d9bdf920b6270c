/*
 * OnEnable comes before Start on the first showing, so started_ is still false and nothing is
 * reported then.
 */
#include "pages/MenuPanel.h"

#include "remoteconfig/Gameconfigs.h"

namespace game {

void MenuPanel::Start() { started_ = true; }

void MenuPanel::OnEnable() {
    if (started_ && Gameconfigs::instance) Gameconfigs::instance->RunActions(Pagetype::menu, 1, 0);
}

}  // namespace game
