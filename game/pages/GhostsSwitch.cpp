#include "pages/GhostsSwitch.h"

#include "gameplay/GhostRider.h"
#include "ui/SoundManager.h"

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
    if (label) label->text = GhostRider::Shown() ? "Ghosts On" : "Ghosts Off";
}

}  // namespace game
