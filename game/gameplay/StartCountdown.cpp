#include "gameplay/StartCountdown.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "gameplay/InGameManager.h"
#include "gameplay/RideFeedback.h"
#include "gameplay/RunCover.h"
#include "gameplay/RunTape.h"
#include "physics/Rigidbody.h"
#include "progress/RunChoice.h"
#include "vehicle/VehicleController.h"
#include "i18n/Translate.h"

namespace game {

void StartCountdown::Awake() {
    instance = this;
    lastFinishSeconds = -1;
}

void StartCountdown::RecordFinish() {
    if (StartCountdown* countdown = instance.get()) lastFinishSeconds = countdown->rideSeconds();
}

std::string StartCountdown::FinishTimeText(float seconds) {
    // Up to 99:59.9; a ride never lasts that long (the level clock ends it first).
    const int tenths = static_cast<int>(std::lround(std::clamp(seconds, 0.0f, 5999.9f) * 10));
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d.%d", tenths / 600, tenths / 10 % 60, tenths % 10);
    return text;
}

void StartCountdown::Hold(bool held) {
    InGameManager* manager = InGameManager::instance.get();
    if (!manager) return;
    manager->isStartLevelTimer = !held;
    if (manager->myPlayerCar) {
        if (auto* controller = manager->myPlayerCar->GetComponent<vehicle::VehicleController>()) {
            controller->canControl = !held;
        }
        // A bike held still long enough has gone to sleep in the physics world: the start wakes it.
        if (auto* body = manager->myPlayerCar->GetComponent<physics::Rigidbody>(); body && !held) body->WakeUp();
    }
}

void StartCountdown::Show(const char* text) {
    if (label) label->text = text;
}

void StartCountdown::Update() {
    InGameManager* manager = InGameManager::instance.get();
    if (!manager) return;
    // Under the pause panel, an ad or a popup the count waits with the clocks.
    const float dt = RunCovered(*manager) ? 0.0f : engine::Time::deltaTime();
    switch (phase_) {
        case Phase::Waiting:
            // The run has started the level clock: take it back until the count is done.
            if (!manager->isStartLevelTimer) return;
            phase_ = Phase::Counting;
            elapsed_ = 0;
            shown_ = kFrom;
            Hold(true);
            engine::SetActive(card, true);
            Show(std::to_string(kFrom).c_str());
            RideFeedback::Play("countdown");
            return;
        case Phase::Counting: {
            elapsed_ += dt;
            const int number = kFrom - static_cast<int>(std::floor(elapsed_));
            if (number <= 0) {
                phase_ = Phase::Riding;
                Hold(false);
                if (RunTape* tape = RunTape::instance.get()) tape->MarkClockStart();
                Show(i18n::Tr("GO!").c_str());
                RideFeedback::Play("go");
                elapsed_ = 0;
                return;
            }
            if (number != shown_) {
                shown_ = number;
                Show(std::to_string(number).c_str());
                RideFeedback::Play("countdown");
            }
            return;
        }
        case Phase::Riding:
            elapsed_ += dt;
            if (card && card->activeSelf() && elapsed_ >= kGoShown) card->SetActive(false);
            if (manager->isStartLevelTimer) ride_ += dt;
            return;
    }
}

}  // namespace game
