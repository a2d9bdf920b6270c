// The first page: waits, then loads the next scene.
#pragma once

#include <string>

#include "engine/Component.h"

namespace game {

class SplashIntroScene : public engine::Component {
public:
    std::string nextSceneName;
    float timeToLoadNextScene = 0;  // seconds

    void LoadNextScene();
    const engine::MethodTable& Methods() const override;

protected:
    void Start() override;
};

}  // namespace game
