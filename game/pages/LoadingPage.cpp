/*
 * Waits half a second, starts loading the requested scene and then mirrors the load's progress on
 * screen. Start launches the coroutine, which fills _AsyncProcess. Update does nothing until that
 * is set, then passes the progress through FillFor for the bar and TextFor for the percentage.
 */
#include "pages/LoadingPage.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "progress/GameEnumsManager.h"
#include "progress/SceneNames.h"

namespace game {

void LoadingPage::Start() {
    if (auto* bar = _goProgressBar.get()) bar->fillAmount = 0;
    StartCoroutine(ChangeScenewithDelay(0.5f));
}

engine::Routine LoadingPage::ChangeScenewithDelay(float delay) {
    co_await engine::WaitForSeconds(delay);
    // The name is read after the wait and copied, so the fallback to the menu leaves the shared
    // request untouched.
    std::string target = GameEnumsManager::_SceneToLoad;
    // A name no scene answers would leave the player on this page for good.
    if (!engine::SceneTable::Contains(target)) {
        engine::Log::Error("No scene named \"", target, "\" to load; loading ", scenes::kMenu, " instead");
        target = scenes::kMenu;
    }
    _AsyncProcess = engine::SceneManager::LoadSceneAsync(target);
}

// Stretches 0 to 0.9 over the whole bar: 0.45 gives 0.5, and anything above 0.9 is held at 1.
float LoadingPage::FillFor(float progress) { return std::clamp(progress / 0.9f, 0.0f, 1.0f); }

std::string LoadingPage::TextFor(float progress) {
    // The small bias keeps float rounding (0.45 / 0.9 * 100 = 49.99...) from losing a percent.
    double percent = std::floor(static_cast<double>(FillFor(progress)) * 100.0 + 1e-4);
    return std::to_string(static_cast<int>(percent)) + "%";
}

void LoadingPage::Update() {
    if (!_AsyncProcess) return;
    const float p = _AsyncProcess->progress();
    if (auto* bar = _goProgressBar.get()) bar->fillAmount = FillFor(p);
    if (auto* text = _goLoadingText.get()) text->text = TextFor(p);
}

}  // namespace game
