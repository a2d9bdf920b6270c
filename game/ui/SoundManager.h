// The game's one sound player: menu music, the button click and the in-game music. The first
// scene that has one keeps it for the whole run (it survives scene loads); a copy in a later
// scene removes itself, so every scene may carry one and the music never restarts on a load.
// Callers check `instance` first: without a sound manager every sound call is skipped.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/audio/AudioSource.h"

namespace game {

class SoundManager : public engine::Component {
public:
    static inline engine::Handle<SoundManager> instance;
    static inline bool Is_Created = false;

    engine::Handle<engine::AudioSource> Sound_Menu;
    engine::Handle<engine::AudioSource> Sound_Button;
    engine::Handle<engine::AudioSource> Sound_InGameBG;

    // Starts the source unless it is already playing: a click during a click is not restarted.
    void PlaySound(engine::AudioSource* source);
    void StopSound(engine::AudioSource* source);
    void StopAll();
    void PlayButtonSound();

    // Plays the click through the live sound manager, when there is one.
    static void Click();

protected:
    void Awake() override;
};

}  // namespace game
