/*
 * Flips whether ghosts are shown and words the label from GhostRider's own state, read again after
 * each flip, so the component holds no copy that could drift from it.
 */
#include "pages/GhostsSwitch.h"

#include "gameplay/GhostRider.h"
#include "ui/SoundManager.h"
#include "i18n/Translate.h"

namespace game {

const engine::MethodTable& GhostsSwitch::Methods() const {
    static const engine::MethodTable table{{engine::Method("Toggle", &GhostsSwitch::Toggle)}};
    return table;
}

void GhostsSwitch::Start() { Show(); }

void GhostsSwitch::Toggle() {
    SoundManager::Click();
    GhostRider::SetShown(!GhostRider::Shown());
    Show();
}

void GhostsSwitch::Show() {
    if (label) label->text = GhostRider::Shown() ? i18n::Tr("Ghosts On") : i18n::Tr("Ghosts Off");
}

}  // namespace game
