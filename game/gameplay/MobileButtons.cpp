/*
 * Turns touch controls into driving input: each Update first settles which steering controls are
 * shown, then samples them into fields and writes the result to each car that is controllable and
 * not AI. The car list is rebuilt on enable and whenever a player vehicle spawns. Camera requests
 * go to the follow camera if it is in use, otherwise to a running driving camera, and then refresh
 * the badge. Pausing shows the panel at once and stops time later, with a counter tying each
 * delayed stop to its own pause.
 */
#include "gameplay/MobileButtons.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "gameplay/InGameManager.h"
#include "gameplay/CameraFollow.h"
#include "progress/SceneChange.h"
#include "progress/SceneNames.h"
#include "tween/Tween.h"
#include "vehicle/DrivingCamera.h"
#include "vehicle/VehicleSettings.h"

namespace game {
namespace {

// Acts only on a change of state, so the per-frame calls from ApplySteeringMethod do not call
// SetActive again and again. An unset handle is ignored.
template <typename T>
void SetShown(const engine::Handle<T>& control, bool shown) {
    if (!control) return;
    engine::GameObject& object = control->gameObject();
    if (object.activeSelf() != shown) object.SetActive(shown);
}

// Looks at the control's own active flag, the same one SetShown changes, so a hidden parent does
// not count as hidden here.
template <typename T>
bool Shown(const engine::Handle<T>& control) {
    return control && control->gameObject().activeSelf();
}

float InputOf(const engine::Handle<vehicle::HoldButton>& button) { return button ? button->input : 0.0f; }

// The follow camera while it is the one in use.
CameraFollow* ActiveFollowCamera(const engine::Handle<engine::GameObject>& camera) {
    // Null here is what sends the callers on to the driving camera.
    if (!camera || !camera->activeInHierarchy()) return nullptr;
    CameraFollow* follow = camera->GetComponent<CameraFollow>();
    return follow && follow->enabled() ? follow : nullptr;
}

}  // namespace

const engine::MethodTable& MobileButtons::Methods() const {
    static const engine::MethodTable table{{
        engine::Method("ChangeController", &MobileButtons::ChangeController),
        engine::Method("CameraChange", &MobileButtons::CameraChange),
        engine::Method("ChangeCamera", &MobileButtons::ChangeCamera),
        engine::Method("NormalCamera", &MobileButtons::NormalCamera),
        engine::Method("Pause", &MobileButtons::Pause),
        engine::Method("Resume", &MobileButtons::Resume),
        engine::Method("Close", &MobileButtons::Close),
        engine::Method("Home", &MobileButtons::Home),
        engine::Method("MoreGames", &MobileButtons::MoreGames),
        engine::Method("Restart", &MobileButtons::Restart),
        engine::Method("LoadGame", &MobileButtons::LoadGame),
        engine::Method("DisableTimeScale", &MobileButtons::DisableTimeScale),
    }};
    return table;
}

void MobileButtons::Start() {
    if (InGameManager::instance) myCam = InGameManager::instance->inGameCamera;
    if (engine::GameObject* number = engine::GameObject::Find("NumberText")) {
        camNumberText = number->GetComponent<engine::Text>();
    }
    ShowViewNumber();
    if (vehicle::VehicleSettings::controlType() == vehicle::ControlType::OnScreen) {
        // Must be saved before the first Update, because tilt steering moves the brake button and
        // the other two methods put it back here.
        if (brakeButton) orgBrakeButtonPos = brakeButton->transform().position();
        return;
    }
    for (const auto* button : {&gasButton, &leftButton, &rightButton, &brakeButton, &handbrakeButton, &NOSButton}) {
        SetShown(*button, false);
    }
    SetShown(steeringWheel, false);
    if (gearButton) gearButton->SetActive(false);
    SetEnabled(false);
}

void MobileButtons::OnEnable() {
    // An AI spawn does not trigger a rebuild, but a rebuild lists AI cars too; ReadAndWriteInputs
    // skips them.
    spawnSubscription_ = vehicle::PlayerSpawned::Subscribe([this](vehicle::VehicleController& spawned) {
        if (!spawned.isAI) RefreshControllers();
    });
    // Picks up vehicles that spawned before this subscription existed.
    RefreshControllers();
}

MobileButtons::~MobileButtons() {
    // The subscribed callback captures `this`, so it must not outlive the object. OnDisable zeroes
    // the id, which keeps this from unsubscribing a second time.
    if (spawnSubscription_) vehicle::PlayerSpawned::Unsubscribe(spawnSubscription_);
}

void MobileButtons::OnDisable() {
    vehicle::PlayerSpawned::Unsubscribe(spawnSubscription_);
    spawnSubscription_ = 0;
}

void MobileButtons::RefreshControllers() {
    carControllers.clear();
    for (vehicle::VehicleController* controller : vehicle::VehicleController::All()) carControllers.emplace_back(controller);
}

void MobileButtons::Update() {
    ApplySteeringMethod();
    ReadAndWriteInputs();
}

// Wheel steering wins if both flags are set: its branch clears tilt before ReadAndWriteInputs
// looks at that flag in the same frame.
void MobileButtons::ApplySteeringMethod() {
    if (vehicle::VehicleSettings::wheelSteering()) {
        vehicle::VehicleSettings::SetTiltSteering(false);
        if (steeringWheel && !Shown(steeringWheel)) {
            SetShown(steeringWheel, true);
            // The brake goes back only on the frame the wheel appears, not on every frame after.
            MoveBrakeButton(orgBrakeButtonPos);
        }
        SetShown(leftButton, false);
        SetShown(rightButton, false);
    } else if (vehicle::VehicleSettings::tiltSteering()) {
        vehicle::VehicleSettings::SetWheelSteering(false);
        // Tilt hides the steering buttons, so the brake takes the left button's place.
        if (leftButton) MoveBrakeButton(leftButton->transform().position());
        SetShown(steeringWheel, false);
        SetShown(leftButton, false);
        SetShown(rightButton, false);
    } else {
        SetShown(steeringWheel, false);
        // A hidden left button means another method was in use until now, so this is the moment to
        // restore the brake.
        if (leftButton && !Shown(leftButton)) {
            MoveBrakeButton(orgBrakeButtonPos);
            SetShown(leftButton, true);
        }
        SetShown(rightButton, true);
    }
}

void MobileButtons::MoveBrakeButton(engine::Vec3 position) {
    if (brakeButton) brakeButton->transform().SetPosition(position);
}

void MobileButtons::ReadAndWriteInputs() {
    gasInput = InputOf(gasButton);
    brakeInput = InputOf(brakeButton);
    leftInput = InputOf(leftButton);
    rightInput = InputOf(rightButton);
    handbrakeInput = InputOf(handbrakeButton);
    if (steeringWheel) steeringWheelInput = steeringWheel->input;
    gyroInput = vehicle::VehicleSettings::tiltSteering()
                    ? engine::Input::acceleration().x * vehicle::VehicleSettings::tiltSensitivity()
                    : 0.0f;
    // The floor of 1 means no boost, so a light press does nothing: input 0.4 gives 1.0, 0.5 gives
    // 1.25 and 1 gives the full 2.5.
    NOSInput = std::clamp(InputOf(NOSButton) * kMaxBoost, 1.0f, kMaxBoost);
    // The sources add up, so left and right held together cancel out; controls of an unused method
    // should contribute 0.
    const float steer = rightInput - leftInput + steeringWheelInput + gyroInput;
    for (const auto& handle : carControllers) {
        vehicle::VehicleController* car = handle.get();
        // The list is not rebuilt every frame, so a car may have gone since; control is also
        // checked per frame because it can change.
        if (!car || !car->canControl || car->isAI) continue;
        car->SetGas(gasInput);
        car->SetBrake(brakeInput);
        car->SetSteer(steer);
        car->SetHandbrake(handbrakeInput);
        car->SetBoost(NOSInput);
    }
}

// Only sets the two flags, both in each case so that they never end up on together; the controls
// themselves change at the next Update.
void MobileButtons::ChangeController(int index) {
    switch (index) {
        case 0:
            vehicle::VehicleSettings::SetTiltSteering(false);
            vehicle::VehicleSettings::SetWheelSteering(false);
            break;
        case 1:
            vehicle::VehicleSettings::SetTiltSteering(true);
            vehicle::VehicleSettings::SetWheelSteering(false);
            break;
        case 2:
            vehicle::VehicleSettings::SetTiltSteering(false);
            vehicle::VehicleSettings::SetWheelSteering(true);
            break;
        default:
            break;
    }
}

void MobileButtons::CameraChange() { NextView(); }

void MobileButtons::ChangeCamera() { NextView(); }

void MobileButtons::NormalCamera() {
    if (CameraFollow* follow = ActiveFollowCamera(myCam)) {
        follow->FirstView();
    } else if (vehicle::DrivingCamera* camera = RunningDrivingCamera()) {
        camera->NormalMode();
    }
    ShowViewNumber();
}

void MobileButtons::NextView() {
    if (CameraFollow* follow = ActiveFollowCamera(myCam)) {
        follow->NextView();
    } else if (vehicle::DrivingCamera* camera = RunningDrivingCamera()) {
        camera->NextMode();
    }
    ShowViewNumber();
}

vehicle::DrivingCamera* MobileButtons::RunningDrivingCamera() {
    if (!drivingCamera_ || !drivingCamera_->isActiveAndEnabled()) {
        drivingCamera_ = engine::GameObject::FindObjectOfType<vehicle::DrivingCamera>();
    }
    return drivingCamera_.get();
}

// With neither camera running, the last number stays. The driving camera's mode is shifted by one
// so that mode 0 shows as 1.
void MobileButtons::ShowViewNumber() {
    if (const CameraFollow* follow = ActiveFollowCamera(myCam)) {
        camChangeValue = follow->view;
    } else if (const vehicle::DrivingCamera* camera = RunningDrivingCamera()) {
        camChangeValue = static_cast<int>(camera->mode()) + 1;
    }
    const std::string number = std::to_string(camChangeValue);
    if (camNumberText && camNumberText->text != number) camNumberText->text = number;
}

void MobileButtons::Pause() {
    if (pausePopUp) pausePopUp->SetActive(true);
    // Each pause gets its own number. If the panel is closed and reopened within the delay, the
    // first stop arrives with 1 while the count is 2 and is dropped; the second stops time after
    // its own full delay.
    pauseCount_ += 1;
    Invoke("DisableTimeScale", kTimeStopDelay, pauseCount_);
}

void MobileButtons::DisableTimeScale(int pause) {
    // A panel closed (or closed and opened again) before its stop came keeps time running.
    if (pause != pauseCount_ || !pausePopUp || !pausePopUp->activeSelf()) return;
    engine::Time::SetTimeScale(0);
}

// Leaves any pending stop scheduled; hiding the panel is what makes DisableTimeScale ignore it.
void MobileButtons::LeavePause() {
    engine::Time::SetTimeScale(1);
    if (pausePopUp) pausePopUp->SetActive(false);
}

void MobileButtons::Resume() { LeavePause(); }

void MobileButtons::Close() { LeavePause(); }

void MobileButtons::Home() {
    // Time has to run again before the change, or the menu would be loaded with the time scale
    // still at 0.
    LeavePause();
    SceneChange::Load(scenes::kMenu);
}

void MobileButtons::MoreGames() {
    engine::Application::OpenURL(moreGamesUrl);
    LeavePause();
}

void MobileButtons::Restart() {
    engine::Time::SetTimeScale(1);
    // Reloads the active scene by name, so the same button works in any level.
    SceneChange::Load(engine::SceneManager::GetActiveScene().name());
}

void MobileButtons::LoadGame(std::string) { SceneChange::Load(scenes::kLoading); }

}  // namespace game
