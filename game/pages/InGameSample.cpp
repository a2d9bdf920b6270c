/*
 * Runs the in-game page from button handlers, listed by name in the method table, and one
 * per-frame countdown. LoadPreLFBtnClicked starts the countdown by setting isfilling; after that
 * either PreLFSuccessEvent stops it or the emptied bar loads the fail scene. Both endings set the
 * bar back to full, so a later offer starts with the whole time. Widgets are reached through
 * handles tested before use, so one left unset is skipped.
 */
#include "pages/InGameSample.h"

#include <string>

#include "engine/MethodTable.h"
#include "engine/Time.h"
#include "progress/SceneChange.h"
#include "progress/GameEnums.h"
#include "progress/SceneNames.h"
#include "remoteconfig/Gameconfigs.h"

namespace game {

const engine::MethodTable& InGameSample::Methods() const {
    static const engine::MethodTable table{{
        engine::Method("LoadLevelCompleteBtnClicked", &InGameSample::LoadLevelCompleteBtnClicked),
        engine::Method("LoadLFBtnClicked", &InGameSample::LoadLFBtnClicked),
        engine::Method("LoadPreLFBtnClicked", &InGameSample::LoadPreLFBtnClicked),
        engine::Method("PreLFSuccessEvent", &InGameSample::PreLFSuccessEvent),
        engine::Method("PreLf_WatcVideoBtnClicked", &InGameSample::PreLf_WatcVideoBtnClicked),
        engine::Method("AddCoinsBtnClicked", &InGameSample::AddCoinsBtnClicked),
        engine::Method("PauseBtnClicked", &InGameSample::PauseBtnClicked),
        engine::Method("Pause_ContinueBtnClicked", &InGameSample::Pause_ContinueBtnClicked),
    }};
    return table;
}

void InGameSample::Awake() {
    instance = this;
    if (auto* text = coinsText.get()) text->text = std::to_string(GameEnums::TotalCoins());
    if (Gameconfigs::instance) Gameconfigs::instance->RunActions(Pagetype::playarea, GameEnums::currentLevelNumber, 0);
}

void InGameSample::Update() {
    if (!isfilling) return;
    engine::Image* fill = fillImg.get();
    if (!fill) return;
    // Scaling by the frame's time keeps the length independent of the frame rate: a full bar of 1
    // lasts 1 / 0.045, about 22.2 seconds.
    fill->fillAmount -= kDrainPerSecond * engine::Time::deltaTime();
    if (fill->fillAmount > 0) return;
    // Cleared before the load, so that an Update running before the scene has changed does not ask
    // for the fail scene again.
    isfilling = false;
    fill->fillAmount = 1;
    SceneChange::Load(scenes::kLevelFailSample);
}

void InGameSample::LoadLevelCompleteBtnClicked() { SceneChange::Load(scenes::kLevelCompleteSample); }

void InGameSample::LoadLFBtnClicked() { SceneChange::Load(scenes::kLevelFailSample); }

void InGameSample::LoadPreLFBtnClicked() {
    if (auto* popup = preLfObj.get()) popup->SetActive(true);
    isfilling = true;
}

void InGameSample::PreLFSuccessEvent() {
    isfilling = false;
    if (auto* fill = fillImg.get()) fill->fillAmount = 1;
    if (auto* popup = preLfObj.get()) popup->SetActive(false);
}

void InGameSample::PreLf_WatcVideoBtnClicked() {}

void InGameSample::AddCoinsBtnClicked() {
    // AddCoins hands back the new balance, which is what the label shows.
    const int balance = GameEnums::AddCoins(1000);
    if (auto* text = coinsText.get()) text->text = std::to_string(balance);
}

void InGameSample::PauseBtnClicked() {
    if (auto* page = pausePage.get()) page->SetActive(true);
    if (Gameconfigs::instance) Gameconfigs::instance->RunActions(Pagetype::pause, GameEnums::currentLevelNumber, 0);
}

void InGameSample::Pause_ContinueBtnClicked() {
    if (auto* page = pausePage.get()) page->SetActive(false);
    // Going on reports the play area with the same arguments as Awake, so closing the pause page
    // counts as entering play again.
    if (Gameconfigs::instance) Gameconfigs::instance->RunActions(Pagetype::playarea, GameEnums::currentLevelNumber, 0);
}

}  // namespace game
