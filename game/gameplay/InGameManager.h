// Runs one play of a gameplay scene, from the scene's start until a result page is loaded:
// picks what to play from the chosen mode (a free-roam theme with a random time limit and
// target score, a level of the levels mode, or a random late level in a special event),
// activates the vehicle and the layout, runs the level or free-roam timer (standing still while
// something covers the run, RunCover.h), keeps the score,
// offers a second chance on a fail (the pre-level-fail offer), puts the vehicle back on request,
// switches between the two gameplay cameras and handles the in-game buttons.
//
// The layout's triggers, the reward handler, the on-screen controls and the free-roam result
// popup reach the live manager through `instance`.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Graphic.h"
#include "progress/RunChoice.h"

namespace game {

class LevelData;
class SpawnpointContainer;

class InGameManager : public engine::Component {
public:
    static inline engine::Handle<InGameManager> instance;
    static inline int& FinalScore = RunChoice::finalScore;  // handed to the level-complete page
    static constexpr int kSpecialEventLevels = 5;  // a special event draws one of the last five levels
    // The free-roam theme to play (an index into `themes`); -1 draws one at random.
    static inline int chosenTheme = -1;

    // Free-roam runs started on this device (key "ingamesessions").
    static int IngameSessions();
    static void SetIngameSessions(int sessions);

    // The timer texts: level time as mm:ss ("01:05"), free-roam time as "00:" and whole seconds.
    static std::string LevelTimerText(float secondsLeft);
    static std::string FreeRoamTimerText(float secondsLeft);

    // Set by the scene.
    std::vector<engine::Handle<engine::GameObject>> inGameCars;  // by vehicle index
    std::vector<engine::Handle<engine::GameObject>> gameLevels;  // index = level number - 1
    engine::Handle<engine::GameObject> levelsBase;
    std::vector<engine::Handle<engine::GameObject>> themes;
    engine::Handle<engine::GameObject> inGameCamera;   // the game's own follow camera
    engine::Handle<engine::GameObject> drivingCamera;  // the vehicle package's driving camera
    engine::Handle<engine::GameObject> drivingCanvas;
    engine::Handle<engine::GameObject> pausePage;
    engine::Handle<engine::GameObject> missionPage;
    engine::Handle<engine::Text> missionSecondsTxt;
    engine::Handle<engine::Text> missionRewardsTxt;
    engine::Handle<engine::Text> timerText;
    engine::Handle<engine::GameObject> timerBg;
    engine::Handle<engine::GameObject> ingameScoreBg;
    engine::Handle<engine::Text> scorePointsText;
    engine::Handle<engine::Text> targetValText;
    engine::Handle<engine::Text> levelTimerText;
    engine::Handle<engine::GameObject> levelTimerBg;
    engine::Handle<engine::GameObject> prelevelComplete;
    engine::Handle<engine::GameObject> preLevelFail;
    engine::Handle<engine::Image> preLfProgressBar;  // fill amount 1 drains to 0
    engine::Handle<engine::Text> preLFCountdownText;
    engine::Handle<engine::GameObject> topSet;
    engine::Handle<engine::GameObject> freeRoamResetBtn;
    engine::Handle<engine::GameObject> freeRoamcharBtnTickImg;
    engine::Handle<engine::GameObject> levelscharBtnTickImg;
    std::vector<int> secondsArray;
    std::vector<int> reachTargetScoreArray;
    bool isTesting = false;
    int levelNumber = 0;  // 0-based level played instead of the chosen one while testing

    // Run state.
    engine::Handle<engine::GameObject> myPlayerCar;
    engine::Handle<engine::GameObject> currentLevelObj;
    engine::Handle<LevelData> myLevelData;
    engine::Handle<engine::GameObject> myTheme;
    engine::Handle<SpawnpointContainer> spawnpointcontainer;
    int score = 0;
    // The free-roam clock ran out: the vehicle is held and the score stands while the result
    // popup is up, so what it shows is what the run earned.
    bool runFrozen = false;
    bool isTimerStart = false;
    float seconds = 0;
    int reachTargetScore = 0;
    bool isStartLevelTimer = false;
    float totalTime = 0;
    bool isPreLf = false;
    float prelfTimer = 5;
    int preLfCount = 0;
    bool addTimer = false;
    int count = 0;
    engine::Handle<engine::GameObject> pos1;
    engine::Handle<engine::GameObject> pos2;
    engine::Handle<engine::GameObject> snowPos;
    engine::Handle<engine::GameObject> desertPos;
    engine::Handle<engine::GameObject> myfreeroamData;

    void IncrementScore(int points);
    void EnablePointsText();
    void EnablePrelevelFail();
    void PreLevelFailSuccessEvent();
    void ResetCarBtnClicked();
    void ResetCarInFreeRoam();
    void EnableRandomTheme();
    void SetPlayerToCity1SpawnPoint();
    void SetPlayerToCity2SpawnPoint();
    void SetPlayerToSnowSpawnpoint();
    void SetPlayerToDesertSpawnPoint();
    void SetSmoothFollowCamera();
    void SetCameraFollowCamera();
    void LoadLevelComplete();
    void LoadLCBtnClicked();
    void EnableTimeScale();
    // Stops time; while the scene has a pause panel, only while that panel is shown, so a stop
    // still pending from a pause that was closed at once does not freeze the game.
    void DisableTimeScale();
    void DisablePlayerCarKinematic();
    void LoadLevelFail();
    void OnButtonClickEvent(std::string BtnName);
    // A fall: below the physics kill height, a crash or a long ride off the road. Answered as a
    // fail zone in the level modes, by putting the vehicle back in free roam.
    void CountFall();

    const engine::MethodTable& Methods() const override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void StartLevels(int levelIndex, int carIndex);
    void StartFreeRoam(int carIndex);
    void StartLevelTimer();
    void ActivateCar(int carIndex);
    void StepFreeRoamTimer(float delta);
    void StepLevelTimer(float delta);
    void StepPreLevelFail(float delta);
    void PlaceCar(engine::GameObject& at, float releaseAfter);
    void PlaceAtRandomSpawnPoint(engine::Handle<engine::GameObject>& chosen);
    void RetargetDrivingCamera();
    void SetCarKinematic(bool kinematic);
    void FreezeRun();
    void ToggleCharacter();

    std::uint64_t fallSubscription_ = 0;
};

}  // namespace game
