/*
 * Checks that a single SoundManager lives on across scene loads with its music playing, and that
 * the sound button keeps the stored choice, its own look and the listener volume in step. The
 * choice is a string, On or Off, under the key given to the button. Muting works through the
 * listener volume, so the sources themselves keep playing.
 */
#include <gtest/gtest.h>

#include "Harness.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Graphic.h"
#include "pages/SoundBtn.h"
#include "ui/SoundManager.h"
#include "scenes/SoundManagerObject.h"

namespace {

using game::SoundManager;

// Both scenes build a manager of their own, as real scenes may. The copy that arrives second must
// give way, because instance and the playing music belong to the first.
TEST(SoundManager, AScenesSecondCopyRemovesItselfAndTheFirstPlaysOn) {
    harness::Harness h;
    for (const char* name : {"WithSoundA", "WithSoundB"}) {
        engine::SceneTable::Register(name, [](engine::SceneBuild& build) {
            build.AddStep([](engine::Scene& scene) { game::scenes::MakeSoundManager(scene); });
        });
    }
    h.LoadScene("WithSoundA");
    h.Step();
    SoundManager* first = SoundManager::instance.get();
    ASSERT_NE(first, nullptr);
    first->PlaySound(first->Sound_Menu.get());
    // Capturing starts after the first load, so the message can only come from the second scene's
    // copy.
    engine::LogCapture log;
    h.LoadScene("WithSoundB");
    h.Step();
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<SoundManager>().size(), 1u);
    EXPECT_EQ(SoundManager::instance.get(), first);
    EXPECT_TRUE(log.Contains("Object Destroyed"));
    EXPECT_TRUE(first->Sound_Menu->isPlaying()) << "the music carries on over the load";
}

// Members are built in the order declared: the harness must come first, because the scene and its
// objects are taken from the current world.
struct SoundButton : ::testing::Test {
    harness::Harness h;
    engine::Scene& scene = engine::World::Current().activeScene();
    engine::GameObject& button = scene.CreateObject("SoundButton");
    engine::Text& label = scene.CreateObject("Label").AddComponent<engine::Text>();
    engine::Image& on = scene.CreateObject("On").AddComponent<engine::Image>();
    engine::Image& off = scene.CreateObject("Off").AddComponent<engine::Image>();

    game::SoundBtn& Create() {
        button.AddComponent<engine::Image>();
        // The object stays inactive while the component is added and its fields are filled, so the
        // toggle first runs with its key, sprites and labels in place.
        button.SetActive(false);
        auto& toggle = button.AddComponent<game::SoundBtn>();
        toggle.SoundString = "SoundKey";
        toggle.Btn_Sound = &button;
        toggle.BtnTex_On = "sound_on";
        toggle.BtnTex_Off = "sound_off";
        toggle.Text_Sound = &label;
        toggle.ImgSound_On = &on;
        toggle.ImgSound_Off = &off;
        button.SetActive(true);
        return toggle;
    }
    std::string Sprite() { return button.GetComponent<engine::Image>()->sprite; }
};

TEST_F(SoundButton, StartsOnAndEachPressFlipsTheStoredChoiceAndTheVolume) {
    game::SoundBtn& toggle = Create();
    EXPECT_EQ(engine::Prefs::GetString("SoundKey"), "On");
    EXPECT_EQ(Sprite(), "sound_on");
    EXPECT_EQ(engine::AudioListener::volume(), 1);

    toggle.SoundBtnAct();
    EXPECT_EQ(engine::Prefs::GetString("SoundKey"), "Off");
    EXPECT_EQ(Sprite(), "sound_off");
    EXPECT_EQ(label.text, "Sound Off");
    EXPECT_FLOAT_EQ(label.color.a, 0.7f);
    EXPECT_FALSE(on.enabled());
    EXPECT_TRUE(off.enabled());
    EXPECT_EQ(engine::AudioListener::volume(), 0);

    toggle.SoundBtnAct();
    EXPECT_EQ(engine::Prefs::GetString("SoundKey"), "On");
    EXPECT_EQ(label.text, "Sound On");
    EXPECT_FLOAT_EQ(label.color.a, 1);
    EXPECT_TRUE(on.enabled());
    EXPECT_EQ(engine::AudioListener::volume(), 1);
}

TEST_F(SoundButton, SoundOffThenALevelStartsPlaysItsMusicSilently) {
    // Stored before Create, so the button picks up Off as it starts, without a press.
    engine::Prefs::SetString("SoundKey", "Off");
    Create();
    h.LoadScene("Ingame_Levels");
    h.Step(2);
    ASSERT_TRUE(SoundManager::instance);
    EXPECT_TRUE(SoundManager::instance->Sound_InGameBG->isPlaying());
    EXPECT_EQ(engine::AudioListener::volume(), 0);
}

}  // namespace
