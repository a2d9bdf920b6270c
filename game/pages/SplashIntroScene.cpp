/*
 * Waits for the configured number of seconds and then loads the configured scene; the delayed call
 * goes by name, the same name the method table lists.
 */
#include "pages/SplashIntroScene.h"

#include "engine/Log.h"
#include "engine/SceneManager.h"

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
    engine::SceneManager::LoadScene(nextSceneName);
}

}  // namespace game
