/*
 * Keeps one sound manager alive across scene loads and routes every start and stop through two
 * helpers that accept a null source.
 */
#include "ui/SoundManager.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace game {

void SoundManager::Awake() {
    if (Is_Created) {
        engine::Log::Info("Object Destroyed");
        // Leaving before the assignments below keeps `instance` on the first manager. The flag is
        // never cleared here, so later copies always take this path.
        engine::GameObject::Destroy(&gameObject());
        return;
    }
    engine::GameObject::DontDestroyOnLoad(&gameObject());
    instance = this;
    Is_Created = true;
}

void SoundManager::PlaySound(engine::AudioSource* source) {
    if (source && !source->isPlaying()) source->Play();
}

void SoundManager::StopSound(engine::AudioSource* source) {
    if (source) source->Stop();
}

void SoundManager::StopAll() {
    StopSound(Sound_Menu.get());
    StopSound(Sound_Button.get());
    StopSound(Sound_InGameBG.get());
}

void SoundManager::PlayButtonSound() { PlaySound(Sound_Button.get()); }

void SoundManager::Click() {
    if (instance) instance->PlayButtonSound();
}

}  // namespace game
