/*
 * Stores the jump camera choice as an integer preference and picks its button text; each read goes
 * back to the preferences, so nothing is cached here.
 */
#include "gameplay/JumpCameraChoice.h"

#include "engine/Prefs.h"
#include "i18n/Translate.h"

namespace game {

JumpCameraChoice JumpCameraSetting::Get() {
    return engine::Prefs::GetInt(kKey, 0) == static_cast<int>(JumpCameraChoice::Overhead) ? JumpCameraChoice::Overhead
                                                                                           : JumpCameraChoice::Action;
}

bool JumpCameraSetting::Set(JumpCameraChoice choice) { return engine::Prefs::SetInt(kKey, static_cast<int>(choice)); }

JumpCameraChoice JumpCameraSetting::Toggle() {
    const JumpCameraChoice next = Get() == JumpCameraChoice::Action ? JumpCameraChoice::Overhead : JumpCameraChoice::Action;
    Set(next);
    // Read back rather than returning `next`, so the caller gets the choice the preferences now
    // hold.
    return Get();
}

std::string JumpCameraSetting::Label(JumpCameraChoice choice) {
    return choice == JumpCameraChoice::Action ? i18n::N_("Jump camera: action") : i18n::N_("Jump camera: overhead");
}

}  // namespace game
