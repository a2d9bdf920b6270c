// The page of scene "Loading": loads GameEnumsManager::_SceneToLoad asynchronously and shows
// the progress as a bar and a percentage. A name missing from the scene table is reported and
// the menu loaded instead.
#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/SceneManager.h"
#include "engine/ui/Graphic.h"

namespace game {

class LoadingPage : public engine::Component {
public:
    engine::Handle<engine::Image> _goProgressBar;  // drawn by its fill amount, 0 to 1
    engine::Handle<engine::Text> _goLoadingText;
    std::shared_ptr<engine::AsyncOperation> _AsyncProcess;  // empty until the load starts

    // Waits `delay` seconds of game time, then starts the load.
    engine::Routine ChangeScenewithDelay(float delay);

    // The bar's fill and the text for a load progress p: a progress of 0.9 (loaded, waiting to
    // be activated) shows a full bar and "100%".
    static float FillFor(float progress);
    static std::string TextFor(float progress);

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
