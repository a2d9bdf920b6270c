#include "gameplay/RunKeys.h"

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/ui/EventSystem.h"
#include "gameplay/InGameManager.h"
#include "gameplay/RunCover.h"

namespace game {
namespace {

using engine::Input;
using engine::Key;

bool Shown(const engine::Handle<engine::GameObject>& object) { return object && object->activeInHierarchy(); }

}  // namespace

bool RunKeys::Paused() const { return controls && Shown(controls->pausePopUp); }

void RunKeys::Update() {
    const InGameManager* run = InGameManager::instance.get();
    if (!controls || !run) return;
    // The cameras take turns (the start hands over to the follow camera): the badge follows.
    controls->ShowViewNumber();
    const bool focused = Input::focused();
    const bool leftWindow = wasFocused_ && !focused;
    wasFocused_ = focused;
    if (leftWindow && !Paused()) {
        engine::Log::Info("The window lost the focus: the run is paused");
        controls->Pause();
        return;
    }
    const bool paused = Paused();
    if (RunCovered(*run) && !paused) return;
    if (Input::GetKeyDown(Key::Escape) || Input::GetKeyDown(Key::P)) {
        if (paused) {
            controls->Resume();
        } else {
            controls->Pause();
        }
        return;
    }
    if (paused) return;
    if (Input::GetKeyDown(Key::C)) controls->CameraChange();
    // RESET as a tap would reach it: not under the run's own cards (a second chance is paid for
    // with a video, not with R).
    const bool card = Shown(run->preLevelFail) || Shown(run->missionPage) || Shown(run->prelevelComplete);
    if (Input::GetKeyDown(Key::R) && Shown(run->freeRoamResetBtn) && !card) {
        engine::EventSystem::Press(*run->freeRoamResetBtn);
    }
}

}  // namespace game
