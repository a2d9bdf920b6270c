#include "scenes/SoundManagerObject.h"

#include "engine/GameObject.h"
#include "engine/audio/AudioSource.h"
#include "ui/SoundManager.h"

namespace game::scenes {

namespace {

engine::AudioSource& Source(engine::GameObject& parent, const char* name, const char* clip, bool loop) {
    auto& source = parent.scene().CreateObject(name, &parent).AddComponent<engine::AudioSource>();
    source.clip = clip;
    source.loop = loop;
    return source;
}

}  // namespace

void MakeSoundManager(engine::Scene& scene) {
    engine::GameObject& object = scene.CreateObject("SoundManager");
    auto& manager = object.AddComponent<SoundManager>();
    // The menu music starts with the first scene; the gameplay scenes and result pages switch it.
    engine::AudioSource& menu = Source(object, "Sound_Menu", "menu_music", true);
    menu.playOnAwake = true;
    manager.Sound_Menu = &menu;
    manager.Sound_Button = &Source(object, "Sound_Button", "click", false);
    manager.Sound_InGameBG = &Source(object, "Sound_InGameBG", "game_music", true);
}

}  // namespace game::scenes
