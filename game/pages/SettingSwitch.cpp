/*
 * Flips a setting through one supplied function and rereads the label through the other; either
 * may be empty, and that step is then skipped.
 */
#include "pages/SettingSwitch.h"

#include "engine/MethodTable.h"
#include "ui/SoundManager.h"

namespace game {

const engine::MethodTable& SettingSwitch::Methods() const {
    static const engine::MethodTable table{{engine::Method("Toggle", &SettingSwitch::Toggle)}};
    return table;
}

void SettingSwitch::Start() { Show(); }

void SettingSwitch::Toggle() {
    SoundManager::Click();
    if (flip) flip();
    Show();
}

void SettingSwitch::Show() {
    if (label && shown) label->text = shown();
}

}  // namespace game
