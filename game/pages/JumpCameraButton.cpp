/*
 * Passes each press on to JumpCameraSetting, which holds the choice, then rebuilds the translated
 * label from what the setting now returns. Start uses the same path, so the first label follows
 * the stored choice too.
 */
#include "pages/JumpCameraButton.h"

#include "engine/MethodTable.h"
#include "gameplay/JumpCameraChoice.h"
#include "ui/SoundManager.h"
#include "i18n/Translate.h"

namespace game {

const engine::MethodTable& JumpCameraButton::Methods() const {
    static const engine::MethodTable table{{engine::Method("Toggle", &JumpCameraButton::Toggle)}};
    return table;
}

void JumpCameraButton::Start() { Show(); }

void JumpCameraButton::Toggle() {
    SoundManager::Click();
    JumpCameraSetting::Toggle();
    Show();
}

void JumpCameraButton::Show() {
    if (label) label->text = i18n::Tr(JumpCameraSetting::Label(JumpCameraSetting::Get()));
}

}  // namespace game
