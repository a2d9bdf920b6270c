/*
 * Schedules its own LoadNextScene by name when it starts; the string given to Invoke is the one
 * registered in the method table, so the two must change together.
 */
#include "pages/SplashIntroScene.h"

#include "engine/Log.h"
#include "progress/SceneChange.h"

namespace game {

const engine::MethodTable& SplashIntroScene::Methods() const {
    static const engine::MethodTable table{{
        engine::Method("LoadNextScene", &SplashIntroScene::LoadNextScene),
    }};
    return table;
}

void SplashIntroScene::Start() { Invoke("LoadNextScene", timeToLoadNextScene); }

void SplashIntroScene::LoadNextScene() {
    engine::Log::Info("The splash hands over to ", nextSceneName);
    SceneChange::Load(nextSceneName);
}

}  // namespace game
