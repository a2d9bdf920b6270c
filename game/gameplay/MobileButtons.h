// The on-screen driving controls of a gameplay scene: every frame the pedals, the steering
// buttons or wheel, the handbrake, the boost button and (when chosen) the device tilt are read
// and written into every player-controlled vehicle. It keeps the steering controls in line
// with the chosen steering method, steps the camera in use through its views (the follow
// camera's four, the driving camera's modes; the badge shows the number) and runs its own
// pause panel.
//
// Under keyboard/gamepad controls it hides every control at start and switches itself off;
// the vehicle's KeyboardDriver drives instead.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/ui/Graphic.h"
#include "vehicle/DrivingCamera.h"
#include "vehicle/HoldButton.h"
#include "vehicle/PlayerSpawned.h"
#include "vehicle/SteeringWheel.h"
#include "vehicle/VehicleController.h"

namespace game {

class MobileButtons : public engine::Component {
public:
    // A world torn down at exit frees its objects without disabling them first.
    ~MobileButtons() override;

    static constexpr float kMaxBoost = 2.5f;
    static constexpr float kTimeStopDelay = 2.0f;  // the pause panel stops time after this long
    static constexpr const char* kDefaultMoreGamesUrl = "https://play.google.com/store/apps/developer?id=Rampline+Games";

    std::vector<engine::Handle<vehicle::VehicleController>> carControllers;
    engine::Handle<vehicle::HoldButton> gasButton, brakeButton, leftButton, rightButton, handbrakeButton, NOSButton;
    engine::Handle<vehicle::SteeringWheel> steeringWheel;
    engine::Handle<engine::GameObject> gearButton;  // hidden when the controls are not on screen

    float gasInput = 0, brakeInput = 0, leftInput = 0, rightInput = 0, steeringWheelInput = 0, handbrakeInput = 0;
    float NOSInput = 1;  // boost factor 1 (none) .. 2.5
    float gyroInput = 0;
    engine::Vec3 orgBrakeButtonPos{};  // the brake button's screen position at start

    engine::Handle<engine::GameObject> pausePopUp;
    engine::Handle<engine::GameObject> myCam;  // the game's own follow camera
    int camChangeValue = 1;                    // the view in use, from 1
    engine::Handle<engine::Text> camNumberText;  // the text of the object named "NumberText"

    std::string moreGamesUrl = kDefaultMoreGamesUrl;  // the maker's page in the app store

    // 0 buttons, 1 tilt, 2 steering wheel; other values change nothing.
    void ChangeController(int index);
    // The next view of the camera in use: the follow camera's, else the driving camera's next
    // mode. The camera button, the VIEW button and the C key all step it.
    void NextView();
    void CameraChange();   // NextView, for the camera button
    void ChangeCamera();   // NextView, for the VIEW button
    void NormalCamera();   // back to the camera's first view
    // Puts the number of the view in use on the camera button's badge.
    void ShowViewNumber();
    void Pause();
    void Resume();
    void Close();
    void Home();
    void MoreGames();
    void Restart();
    void LoadGame(std::string levelName);  // loads "Loading"; the loading page picks the scene
    // The delayed half of Pause: stops time only while the pause it belongs to is still shown.
    void DisableTimeScale(int pause);

    // Re-reads every vehicle controller of the loaded scenes.
    void RefreshControllers();

    const engine::MethodTable& Methods() const override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void ApplySteeringMethod();
    void ReadAndWriteInputs();
    void LeavePause();
    void MoveBrakeButton(engine::Vec3 position);
    // The running driving camera, looked for again only once the one found last stops running:
    // the badge asks every frame, and a search walks every object of the scene.
    vehicle::DrivingCamera* RunningDrivingCamera();

    engine::Handle<vehicle::DrivingCamera> drivingCamera_;
    vehicle::SubscriptionId spawnSubscription_ = 0;
    int pauseCount_ = 0;  // which Pause a pending time stop belongs to
};

}  // namespace game
