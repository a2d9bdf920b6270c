/*
 * Keeps the sound choice in one string, Is_Sound, and derives everything visible and audible from
 * it. Awake loads the string from the preferences and SoundBtnAct flips and stores it; both then
 * call CheckSound, which has to come last because it reads the new value.
 */
#include "pages/SoundBtn.h"

#include "engine/Prefs.h"
#include "engine/audio/AudioSource.h"
#include "i18n/Translate.h"
#include "ui/SoundManager.h"

namespace game {

const engine::MethodTable& SoundBtn::Methods() const {
    static const engine::MethodTable table{{
        engine::Method("SoundBtnAct", &SoundBtn::SoundBtnAct),
        engine::Method("CheckSound", &SoundBtn::CheckSound),
    }};
    return table;
}

void SoundBtn::Awake() {
    myScript = this;
    if (!engine::Prefs::HasKey(SoundString)) engine::Prefs::SetString(SoundString, "On");
    Is_Sound = engine::Prefs::GetString(SoundString, "On");
    CheckSound();
}

void SoundBtn::SoundBtnAct() {
    SoundManager::Click();
    Is_Sound = Is_Sound == "On" ? "Off" : "On";
    engine::Prefs::SetString(SoundString, Is_Sound);
    CheckSound();
}

void SoundBtn::CheckSound() {
    // Any value but "Off" counts as on, so an unexpected stored string leaves the sound playing
    // rather than muting the game.
    const bool on = Is_Sound != "Off";
    if (Text_Sound) {
        Text_Sound->text = on ? i18n::Tr("Sound On") : i18n::Tr("Sound Off");
        Text_Sound->color.a = on ? 1.0f : 0.7f;
        ShowIcons(on);
    }
    SetSprite(on ? BtnTex_On : BtnTex_Off);
    engine::AudioListener::SetVolume(on ? 1.0f : 0.0f);
}

void SoundBtn::ShowIcons(bool on) {
    if (!ImgSound_On && !ImgSound_Off) return;
    if (ImgSound_On) ImgSound_On->SetEnabled(on);
    if (ImgSound_Off) ImgSound_Off->SetEnabled(!on);
}

void SoundBtn::SetSprite(const std::string& sprite) {
    if (!Btn_Sound) return;
    // The lookup can give null, in which case the sprite is left alone.
    if (auto* image = Btn_Sound->GetComponent<engine::Image>()) image->sprite = sprite;
}

}  // namespace game
