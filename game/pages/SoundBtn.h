// The sound on/off button. The choice ("On" or "Off") is kept in the preferences store under
// the key named by SoundString and applied through the global volume, so the sound manager
// keeps playing silently and music is heard again at once when sound comes back on.
// The volume is set only when a sound button is created or pressed.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Graphic.h"

namespace game {

class SoundBtn : public engine::Component {
public:
    static inline engine::Handle<SoundBtn> myScript;

    std::string SoundString = "Sound";
    std::string Is_Sound = "On";
    engine::Handle<engine::GameObject> Btn_Sound;  // carries the button's Image
    std::string BtnTex_On;
    std::string BtnTex_Off;
    engine::Handle<engine::Text> Text_Sound;      // optional
    engine::Handle<engine::Image> ImgSound_On;    // optional
    engine::Handle<engine::Image> ImgSound_Off;   // optional

    void SoundBtnAct();
    void CheckSound();

    const engine::MethodTable& Methods() const override;

protected:
    void Awake() override;

private:
    void ShowIcons(bool on);
    void SetSprite(const std::string& sprite);
};

}  // namespace game
