/*
 * Decides a free-roam run's result once, half a second after being enabled, by comparing the
 * manager's score with its target. The chosen card's method also stores the result in statics,
 * which outlive this scene, so it has to run before a button loads the next page. Both buttons
 * lead to the same scene; the stored values alone tell a win from a loss.
 */
#include "gameplay/PreLC.h"

#include <string>

#include "gameplay/InGameManager.h"
#include "progress/SceneChange.h"
#include "progress/SceneNames.h"
#include "ui/SoundManager.h"

namespace game {

const engine::MethodTable& PreLC::Methods() const {
    // OnEnable's Invoke finds EnablePopup by its string, so a renamed method needs its entry here
    // changed too.
    static const engine::MethodTable table{{
        engine::Method("EnablePopup", &PreLC::EnablePopup),
        engine::Method("EnableCongratsPopup", &PreLC::EnableCongratsPopup),
        engine::Method("EnableLoosePopup", &PreLC::EnableLoosePopup),
        engine::Method("CollectBtnCicked", &PreLC::CollectBtnCicked),
        engine::Method("OkayBtnClicked", &PreLC::OkayBtnClicked),
    }};
    return table;
}

void PreLC::OnEnable() { Invoke("EnablePopup", kPopupDelay); }

void PreLC::EnablePopup() {
    InGameManager* run = InGameManager::instance.get();
    const int score = run ? run->score : 0;
    const int target = run ? run->reachTargetScore : 0;
    // Reaching the target exactly wins: 500 of 500 shows the won card. With no manager both values
    // are 0, which also takes the won branch.
    if (score < target) {
        EnableLoosePopup();
    } else {
        EnableCongratsPopup();
    }
}

void PreLC::EnableCongratsPopup() {
    if (congratsPopup) congratsPopup->SetActive(true);
    InGameManager* run = InGameManager::instance.get();
    // The card shows the target, while FinalScore carries the score actually made.
    if (congratsPriceText) congratsPriceText->text = std::to_string(run ? run->reachTargetScore : 0);
    InGameManager::FinalScore = run ? run->score : 0;
}

void PreLC::EnableLoosePopup() {
    if (loosePopup) loosePopup->SetActive(true);
    freeRoamLoose = true;
    if (loosePriceText) loosePriceText->text = std::to_string(0);  // nothing earned
    InGameManager::FinalScore = 0;
}

void PreLC::CollectBtnCicked() {
    SoundManager::Click();
    SceneChange::Load(scenes::kLevelComplete);
}

void PreLC::OkayBtnClicked() {
    SoundManager::Click();
    SceneChange::Load(scenes::kLevelComplete);
}

}  // namespace game
