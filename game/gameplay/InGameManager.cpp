/*
 * Drives one run of a gameplay scene as a small state machine advanced by Update. Start picks the
 * vehicle and the level or theme, puts the vehicle on its start, then attaches the tape and the
 * ghosts. Three flags say which clock runs: the free-roam timer, the level timer or the countdown
 * of the second-chance offer. Running out of time leads to a frozen run with a result popup in
 * free roam, and to the offer or the fail page in the levels. Each placement holds the vehicle
 * kinematic and releases it later through a delayed call by name.
 */
#include "gameplay/InGameManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "gameplay/BaseTrigger.h"
#include "gameplay/EnableSuperheroes.h"
#include "gameplay/GhostRider.h"
#include "gameplay/LevelData.h"
#include "gameplay/RunCover.h"
#include "gameplay/RunTape.h"
#include "gameplay/SpawnpointContainer.h"
#include "progress/RunChoice.h"
#include "progress/SceneChange.h"
#include "progress/SceneNames.h"
#include "ui/SoundManager.h"
#include "physics/PhysicsWorld.h"
#include "physics/Rigidbody.h"
#include "progress/GameEnumsManager.h"
#include "progress/LevelCatalog.h"
#include "remoteconfig/Gameconfigs.h"
#include "vehicle/DrivingCamera.h"
#include "vehicle/VehicleController.h"

namespace game {

namespace {

constexpr const char* kSessionsKey = "ingamesessions";
constexpr float kPreLfDrainPerSecond = 0.13f;
constexpr float kPreLfSeconds = 5;
constexpr float kExtraSeconds = 30;
constexpr float kSettleSeconds = 0.25f;  // held still on a start before it is let go

void SetText(const engine::Handle<engine::Text>& text, const std::string& value) {
    if (text) text->text = value;
}

// Whole seconds as the "F0" format writes them: halves away from zero.
std::string WholeSeconds(float seconds) { return std::to_string(std::lround(std::max(seconds, 0.0f))); }

// The element at `index`, or the first one after one error line when the scene gave too few.
template <typename T>
const T* PickOr0(const std::vector<T>& items, int index, const char* what) {
    // An empty list has no element 0 to fall back on; callers get null and must test for it.
    if (items.empty()) {
        engine::Log::Error("InGameManager: the scene gives no ", what);
        return nullptr;
    }
    if (index < 0 || index >= static_cast<int>(items.size())) {
        engine::Log::Error("InGameManager: no ", what, " ", index, " in the scene (", items.size(), " given); using ",
                           what, " 0");
        index = 0;
    }
    return &items[static_cast<std::size_t>(index)];
}

template <typename T>
const T* PickRandom(const std::vector<T>& items, const char* what) {
    return PickOr0(items, engine::Random::Range(0, static_cast<int>(items.size())), what);
}

}  // namespace

// Publishes methods by name. Both names this class passes to Invoke, DisablePlayerCarKinematic and
// DisableTimeScale, are listed, so a rename has to change the string, the entry and the method
// together. The table is static: built on the first call and shared afterwards.
const engine::MethodTable& InGameManager::Methods() const {
    static const engine::MethodTable table{{
        engine::Method("IncrementScore", &InGameManager::IncrementScore),
        engine::Method("EnablePointsText", &InGameManager::EnablePointsText),
        engine::Method("EnablePrelevelFail", &InGameManager::EnablePrelevelFail),
        engine::Method("PreLevelFailSuccessEvent", &InGameManager::PreLevelFailSuccessEvent),
        engine::Method("ResetCarBtnClicked", &InGameManager::ResetCarBtnClicked),
        engine::Method("SetPlayerToCity1SpawnPoint", &InGameManager::SetPlayerToCity1SpawnPoint),
        engine::Method("SetPlayerToCity2SpawnPoint", &InGameManager::SetPlayerToCity2SpawnPoint),
        engine::Method("SetPlayerToSnowSpawnpoint", &InGameManager::SetPlayerToSnowSpawnpoint),
        engine::Method("SetPlayerToDesertSpawnPoint", &InGameManager::SetPlayerToDesertSpawnPoint),
        engine::Method("SetSmoothFollowCamera", &InGameManager::SetSmoothFollowCamera),
        engine::Method("SetCameraFollowCamera", &InGameManager::SetCameraFollowCamera),
        engine::Method("LoadLevelComplete", &InGameManager::LoadLevelComplete),
        engine::Method("LoadLCBtnClicked", &InGameManager::LoadLCBtnClicked),
        engine::Method("EnableTimeScale", &InGameManager::EnableTimeScale),
        engine::Method("DisableTimeScale", &InGameManager::DisableTimeScale),
        engine::Method("DisablePlayerCarKinematic", &InGameManager::DisablePlayerCarKinematic),
        engine::Method("OnButtonClickEvent", &InGameManager::OnButtonClickEvent),
        engine::Method("LoadLevelFail", &InGameManager::LoadLevelFail),
    }};
    return table;
}

int InGameManager::IngameSessions() { return engine::Prefs::GetInt(kSessionsKey, 0); }
void InGameManager::SetIngameSessions(int sessions) { engine::Prefs::SetInt(kSessionsKey, sessions); }

std::string InGameManager::LevelTimerText(float secondsLeft) {
    const float t = std::max(secondsLeft, 0.0f);
    int minutes = static_cast<int>(std::floor(t / 60));
    // Halves go to the even second (the default rounding mode).
    int secs = static_cast<int>(std::nearbyint(std::fmod(t, 60.0f)));
    // Rounding can fill up the minute that was cut off above: 119.7 s gives minute 1 and 59.7,
    // which rounds to 60 and becomes 02:00 here instead of 01:60.
    if (secs == 60) {
        minutes += 1;
        secs = 0;
    }
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", minutes, secs);
    return text;
}

// Minutes and seconds like the level clock: a two-minute run reads "02:00", not "00:120".
std::string InGameManager::FreeRoamTimerText(float secondsLeft) { return LevelTimerText(secondsLeft); }

void InGameManager::Awake() { instance = this; }

void InGameManager::Start() {
    if (SoundManager::instance) {
        SoundManager::instance->StopAll();
        SoundManager::instance->PlaySound(SoundManager::instance->Sound_InGameBG.get());
    }
    switch (RunChoice::mode) {
        case ModeType::specialEvent: {
            // The drawn level is the one played: the level clock, the fail rules and the
            // level-complete page's coins all go by it, not by a level chosen earlier.
            const int drawn = engine::Random::Range(std::max(0, LevelCatalog::Count() - kSpecialEventLevels), LevelCatalog::Count());
            // Level numbers count from 1, list indexes from 0. With 20 levels the draw is 15 to
            // 19, stored as 16 to 20. StepLevelTimer and AddGhosts read the number later in the
            // run.
            GameEnumsManager::currentLevelNumber = drawn + 1;
            StartLevels(drawn, RunChoice::yardVehicle);
            break;
        }
        case ModeType::Levels:
        case ModeType::multiplayer:  // a ghost race rides the level by its rules
            StartLevels(isTesting ? levelNumber : GameEnumsManager::currentLevelNumber - 1, RunChoice::vehicle);
            break;
        case ModeType::freeRoam:
            StartFreeRoam(RunChoice::yardVehicle);
            break;
    }
    // The tape comes after the start placement: PlaceCar does nothing once a tape is playing back,
    // so attaching it sooner would leave a replay's vehicle off its start. With no vehicle there
    // is no tape.
    if (myPlayerCar) gameObject().AddComponent<RunTape>().Begin(*this, *myPlayerCar);
    AddGhosts(*this);
    if (Gameconfigs::instance) Gameconfigs::instance->RunActions(Pagetype::playarea, 1, 0);
    fallSubscription_ = physics::PhysicsWorld::Get().SubscribeFellOutOfWorld([this](physics::Rigidbody& body) {
        if (myPlayerCar && &body.gameObject() == myPlayerCar.get()) CountFall();
    });
}

void InGameManager::OnDestroy() {
    // The callback holds a plain pointer to this manager, so it has to be dropped before the
    // manager goes; 0 means there is no subscription.
    if (fallSubscription_) physics::PhysicsWorld::Get().UnsubscribeFellOutOfWorld(fallSubscription_);
}

void InGameManager::ActivateCar(int carIndex) {
    const auto* car = PickOr0(inGameCars, carIndex, "vehicle");
    if (!car || !*car) return;
    (*car)->SetActive(true);
    myPlayerCar = *car;
}

void InGameManager::StartLevels(int levelIndex, int carIndex) {
    // The vehicle comes first, since StartLevelTimer places myPlayerCar, and the level object
    // next, since its LevelData is read there.
    ActivateCar(carIndex);
    if (const auto* level = PickOr0(gameLevels, levelIndex, "level"); level && *level) {
        (*level)->SetActive(true);
        currentLevelObj = *level;
    }
    engine::SetActive(levelsBase, true);
    engine::SetActive(drivingCamera, true);
    engine::SetActive(drivingCanvas, true);
    engine::SetActive(levelTimerBg, true);
    StartLevelTimer();
}

void InGameManager::StartLevelTimer() {
    myLevelData = currentLevelObj ? currentLevelObj->GetComponent<LevelData>() : nullptr;
    if (!myLevelData) {
        engine::Log::Error("InGameManager: the level played has no LevelData");
        return;
    }
    // Every layout has its own start line: the vehicle begins the run on it.
    if (myLevelData->levelStartTrigger) PlaceCar(*myLevelData->levelStartTrigger, kSettleSeconds);
    totalTime = myLevelData->levelTime;
    isStartLevelTimer = true;
}

// Sets up the run but does not start its clock: that waits until the mission card is closed in
// OnButtonClickEvent.
void InGameManager::StartFreeRoam(int carIndex) {
    ActivateCar(carIndex);
    engine::SetActive(drivingCamera, true);
    EnableRandomTheme();
    engine::SetActive(drivingCanvas, true);
    SetIngameSessions(IngameSessions() + 1);
    if (const int* limit = PickRandom(secondsArray, "free-roam time limit")) seconds = static_cast<float>(*limit);
    if (const int* target = PickRandom(reachTargetScoreArray, "target score")) reachTargetScore = *target;
}

void InGameManager::EnableRandomTheme() {
    // The draw always happens, so the draws after it stay in step with a replay of the run.
    const auto* theme = PickRandom(themes, "theme");
    // Three choices in rising order of rank: the random draw, chosenTheme when it is 0 or more,
    // then the theme of a pending replay. An index out of range falls back to theme 0 through
    // PickOr0.
    if (chosenTheme >= 0) theme = PickOr0(themes, chosenTheme, "theme");
    // A replayed run rides the theme it was recorded on.
    if (RunTape::pendingPlayback && RunTape::pendingPlayback->theme >= 0) {
        theme = PickOr0(themes, RunTape::pendingPlayback->theme, "theme");
    }
    if (!theme || !*theme) return;
    (*theme)->SetActive(true);
    myTheme = *theme;
    spawnpointcontainer = (*theme)->GetComponent<SpawnpointContainer>();
    // The run begins on the theme's entry, whose trigger brings up the mission card.
    if (spawnpointcontainer && spawnpointcontainer->entryPoint) PlaceCar(*spawnpointcontainer->entryPoint, kSettleSeconds);
}

void InGameManager::Update() {
    // Covered, the clocks still show their time but stand still.
    const float delta = RunCovered(*this) ? 0.0f : engine::Time::deltaTime();
    if (isTimerStart) StepFreeRoamTimer(delta);
    if (isStartLevelTimer) StepLevelTimer(delta);
    // A level clock that runs out in StepLevelTimer can set isPreLf, and the offer then takes its
    // first step in the same update.
    if (isPreLf) StepPreLevelFail(delta);
}

void InGameManager::StepFreeRoamTimer(float delta) {
    seconds -= delta;
    SetText(timerText, FreeRoamTimerText(seconds));
    if (seconds <= 0) {
        isTimerStart = false;
        FreezeRun();
        engine::SetActive(prelevelComplete, true);
    }
}

// Holds the run still from three sides: the flag stops scoring, resets and pending releases, the
// kinematic body keeps physics from moving the vehicle, and canControl shuts off the driving.
void InGameManager::FreezeRun() {
    runFrozen = true;
    SetCarKinematic(true);
    if (myPlayerCar) {
        if (auto* controller = myPlayerCar->GetComponent<vehicle::VehicleController>()) controller->canControl = false;
    }
}

void InGameManager::StepLevelTimer(float delta) {
    totalTime -= delta;
    SetText(levelTimerText, LevelTimerText(totalTime));
    if (totalTime > 0) return;
    const int level = GameEnumsManager::currentLevelNumber;
    if (level == 1 || level == 2) {
        isStartLevelTimer = false;
        SceneChange::Load(scenes::kLevelFail);
        return;
    }
    // Records that the offer came from the clock, so PreLevelFailSuccessEvent gives new time and
    // leaves the vehicle where it is.
    addTimer = true;
    EnablePrelevelFail();
}

void InGameManager::EnablePrelevelFail() {
    preLfCount += 1;
    // The first two offers of a run are made; the third call, with the count at 3, loads the fail
    // page instead. Nothing in this class sets the count back.
    if (preLfCount > 2) {
        isStartLevelTimer = false;
        isPreLf = false;
        SceneChange::Load(scenes::kLevelFail);
        return;
    }
    engine::SetActive(preLevelFail, true);
    // The level clock stands still while the offer is up; left running at zero, it would call this
    // again on each update and use up the offers.
    isStartLevelTimer = false;
    isPreLf = true;
}

void InGameManager::StepPreLevelFail(float delta) {
    float fill = 0;
    if (preLfProgressBar) {
        // The bar decides when the offer ends, not the number shown. At 0.13 a second a full bar
        // lasts about 7.7 s, while the countdown starts from 5 and then stays at 0. With no bar,
        // fill stays 0 and the fail page loads on the first step.
        preLfProgressBar->fillAmount = std::max(0.0f, preLfProgressBar->fillAmount - kPreLfDrainPerSecond * delta);
        fill = preLfProgressBar->fillAmount;
    }
    prelfTimer = std::max(0.0f, prelfTimer - delta);
    SetText(preLFCountdownText, WholeSeconds(prelfTimer));
    if (fill <= 0) {
        isPreLf = false;
        SceneChange::Load(scenes::kLevelFail);
    }
}

// Accepts the second chance, and also serves as the reset in the level modes. What the player gets
// depends on addTimer: fresh time on the spot after a time-out, otherwise a return to the current
// checkpoint, or to the start trigger when there is none, with extra time.
void InGameManager::PreLevelFailSuccessEvent() {
    if (RunTape::instance) RunTape::instance->MarkReset();
    isPreLf = false;
    if (preLfProgressBar) preLfProgressBar->fillAmount = 1;
    prelfTimer = kPreLfSeconds;
    engine::SetActive(preLevelFail, false);
    if (addTimer) {
        // The clock has run out and may stand slightly below zero, so it is set, not added to.
        totalTime = kExtraSeconds;
        addTimer = false;
    } else {
        engine::GameObject* target = nullptr;
        if (myLevelData) target = myLevelData->currentCheckpoint ? myLevelData->currentCheckpoint.get()
                                                                 : myLevelData->levelStartTrigger.get();
        if (target) {
            PlaceCar(*target, 1);
            RetargetDrivingCamera();
        }
        // Time already left is kept: 42 s become 72.
        totalTime += kExtraSeconds;
    }
    isStartLevelTimer = true;
}

void InGameManager::ResetCarBtnClicked() {
    if (runFrozen) return;
    if (RunTape::instance) RunTape::instance->MarkReset();
    if (RunChoice::mode == ModeType::freeRoam) {
        ResetCarInFreeRoam();
    } else {
        PreLevelFailSuccessEvent();
    }
}

void InGameManager::ResetCarInFreeRoam() {
    myfreeroamData = spawnpointcontainer ? spawnpointcontainer->currentFreeRoamCheckpoint.get() : nullptr;
    // A replay places the vehicle where and when the run had it.
    if (RunTape::PlayingBack()) return;
    SetCarKinematic(true);
    if (myfreeroamData && myPlayerCar) {
        // Upright and facing along the checkpoint, as every other placement puts the vehicle.
        myPlayerCar->transform().SetPosition(myfreeroamData->transform().position());
        myPlayerCar->transform().SetRotation(myfreeroamData->transform().rotation());
    }
    // Also reached without a checkpoint: the vehicle is then held briefly where it is and let go.
    Invoke("DisablePlayerCarKinematic", 0.25f);
}

void InGameManager::SetPlayerToCity1SpawnPoint() { PlaceAtRandomSpawnPoint(pos1); }
void InGameManager::SetPlayerToCity2SpawnPoint() { PlaceAtRandomSpawnPoint(pos2); }
void InGameManager::SetPlayerToSnowSpawnpoint() { PlaceAtRandomSpawnPoint(snowPos); }
void InGameManager::SetPlayerToDesertSpawnPoint() { PlaceAtRandomSpawnPoint(desertPos); }

// `chosen` is the caller's record of the drawn point; the four methods above each pass their own
// field. It keeps its old value when there is no point to use.
void InGameManager::PlaceAtRandomSpawnPoint(engine::Handle<engine::GameObject>& chosen) {
    if (!spawnpointcontainer) return;
    const auto* point = PickRandom(spawnpointcontainer->spawnPoints, "spawn point");
    if (!point || !*point) return;
    chosen = *point;
    PlaceCar(**point, 1);
    RetargetDrivingCamera();
}

void InGameManager::PlaceCar(engine::GameObject& at, float releaseAfter) {
    if (!myPlayerCar) return;
    // Once a replay's tape runs it places the vehicle where and when the run had it; the
    // placement on the start, before the first step, is the game's in both.
    if (RunTape::instance && RunTape::instance->playingBack()) return;
    // Kinematic first, so physics does not pull at the vehicle while it is moved and held; the
    // delayed call below lets it go.
    SetCarKinematic(true);
    myPlayerCar->transform().SetPosition(at.transform().position());
    myPlayerCar->transform().SetRotation(at.transform().rotation());
    Invoke("DisablePlayerCarKinematic", releaseAfter);
}

void InGameManager::SetCarKinematic(bool kinematic) {
    if (!myPlayerCar) return;
    if (auto* body = myPlayerCar->GetComponent<physics::Rigidbody>()) body->SetKinematic(kinematic);
}

// A release still pending from a placement just before the run froze keeps the vehicle held.
void InGameManager::DisablePlayerCarKinematic() {
    if (RunTape::PlayingBack()) return;  // a replay lets go of the vehicle at the step the run did
    if (!runFrozen) SetCarKinematic(false);
}

void InGameManager::RetargetDrivingCamera() {
    if (!drivingCamera) return;
    if (auto* camera = drivingCamera->GetComponent<vehicle::DrivingCamera>()) camera->Retarget();
}

void InGameManager::CountFall() {
    switch (RunChoice::mode) {
        case ModeType::freeRoam:
            // The current checkpoint is preferred; while there is none a random spawn point
            // serves, and the local handle only fills the parameter, since the choice is not kept.
            if (spawnpointcontainer && spawnpointcontainer->currentFreeRoamCheckpoint) {
                ResetCarInFreeRoam();
            } else {
                engine::Handle<engine::GameObject> chosen;
                PlaceAtRandomSpawnPoint(chosen);
            }
            break;
        case ModeType::Levels:
        case ModeType::specialEvent:
        case ModeType::multiplayer:
            BaseTrigger::EnterFailZone(*this);
            break;
    }
}

void InGameManager::LoadLevelFail() { SceneChange::Load(scenes::kLevelFail); }

void InGameManager::IncrementScore(int points) {
    // Points arriving after the free-roam clock ran out are dropped. The text on screen is not
    // touched here; EnablePointsText writes it.
    if (!runFrozen) score += points;
}

void InGameManager::EnablePointsText() { SetText(scorePointsText, std::to_string(score)); }

void InGameManager::SetSmoothFollowCamera() {
    engine::SetActive(inGameCamera, false);
    engine::SetActive(drivingCamera, true);
}

void InGameManager::SetCameraFollowCamera() {
    engine::SetActive(inGameCamera, true);
    engine::SetActive(drivingCamera, false);
}

void InGameManager::LoadLevelComplete() {
    // Written before the load, because FinalScore refers to RunChoice::finalScore, through which
    // the score reaches the result page.
    FinalScore = score;
    SceneChange::Load(scenes::kLevelComplete);
}

void InGameManager::LoadLCBtnClicked() { SceneChange::Load(scenes::kLevelComplete); }

void InGameManager::EnableTimeScale() { engine::Time::SetTimeScale(1); }

void InGameManager::DisableTimeScale() {
    if (pausePage && !pausePage->activeSelf()) return;
    engine::Time::SetTimeScale(0);
}

void InGameManager::OnButtonClickEvent(std::string BtnName) {
    SoundManager::Click();
    if (BtnName == "PauseBtn") {
        engine::SetActive(pausePage, true);
        Invoke("DisableTimeScale", 0.5f);
    }
    if (BtnName == "Pause_RetryBtn") {
        // The time scale is global, so it is restored before leaving; the stop could otherwise
        // carry over into the next scene.
        EnableTimeScale();
        SceneChange::ViaLoading(scenes::kLevelFail);
    }
    if (BtnName == "Pause_HomeBtn") {
        EnableTimeScale();
        SceneChange::ViaLoading(scenes::kMenu);
    }
    if (BtnName == "Pause_CloseBtn") {
        // Hiding the panel also disarms a stop that is still pending, because DisableTimeScale
        // looks at the panel's state.
        engine::SetActive(pausePage, false);
        EnableTimeScale();
    }
    if (BtnName == "Mission_CloseBtn") {
        engine::SetActive(missionPage, false);
        engine::SetActive(timerBg, true);
        engine::SetActive(ingameScoreBg, true);
        // The free-roam clock starts here, not in StartFreeRoam, so reading the mission card costs
        // no time.
        isTimerStart = true;
        SetText(targetValText, std::to_string(reachTargetScore));
    }
    if (BtnName == "CharacterBtn") ToggleCharacter();
}

void InGameManager::ToggleCharacter() {
    count += 1;
    // count starts at 0 with the rider taken as shown, so odd presses hide it and even presses
    // show it: press 1 hides, press 2 shows.
    const bool shown = count % 2 == 0;
    if (EnableSuperheroes::instance) {
        if (shown) {
            EnableSuperheroes::instance->EnableCharacter();
        } else {
            EnableSuperheroes::instance->DisableCharacter();
        }
    }
    switch (RunChoice::mode) {
        case ModeType::Levels:
            engine::SetActive(levelscharBtnTickImg, shown);
            break;
        case ModeType::freeRoam:
            engine::SetActive(freeRoamcharBtnTickImg, shown);
            break;
        default:
            break;
    }
}

}  // namespace game
