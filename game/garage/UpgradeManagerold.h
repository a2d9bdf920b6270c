// The walk-around garage (scene "CarSelection"): a yard where the rider chosen on the rider
// page walks among the fifteen bikes; walking into a bike's volume shows its price and stats
// and the select or buy button, walking out hides them. On the first visit of an installation
// an intro camera tours the yard for 29 s (or until skipped) before the camera behind the
// rider takes over. Select rides the bike in the mode chosen in mode selection; the garage
// keeps that mode. `carIndex`, the bike selected, lasts for the run and is kept between visits.
//
// It reads the vehicle unlock string through GameEnumsManager (fifteen vehicles by default).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Graphic.h"
#include "progress/RunChoice.h"

namespace game {

class VehicleStats;

class UpgradeManagerold : public engine::Component {
public:
    static inline engine::Handle<UpgradeManagerold> Instance;
    static inline int& carIndex = RunChoice::yardVehicle;

    static constexpr const char* kIntroCountKey = "carselectionsession";
    static constexpr float kIntroSeconds = 29;
    // How many times the intro camera has played (0: never).
    static int carSelectionSelection();
    static bool SetCarSelectionSelection(int count);

    std::vector<std::int32_t> carCostAry;
    engine::Handle<engine::Text> carCostText, totalCoinsText;
    engine::Handle<engine::GameObject> selectBtn, buyBtn, watchVideoBtn;
    engine::Handle<engine::GameObject> backBtn, titleNameObj;
    engine::Handle<engine::GameObject> monkeyCharacter;
    engine::Handle<engine::GameObject> JoytickControl;
    engine::Handle<engine::GameObject> carSelectionCamera, monkeyCamera;
    engine::Handle<engine::GameObject> characterDefaultPos;
    // charBikeSpawnPos[N] is the spot beside bike number N, vehicle N - 1 ("charBikeNSpawnPos"), N 2 to 15.
    std::array<engine::Handle<engine::GameObject>, 16> charBikeSpawnPos;
    engine::Handle<engine::GameObject> unlockBikePanel;
    std::string vehicleBoughtString;

    // Beside those: the bike's details shown with its buttons, the message of the unlock
    // panel, the intro's skip button, the controls shown with the joystick, and whether the garage places the rider by the
    // level's bike hint when it opens.
    engine::Handle<engine::GameObject> carDetailsPanel;
    engine::Handle<engine::GameObject> lockIcon;  // over a locked bike's details
    engine::Handle<VehicleStats> stats;
    engine::Handle<engine::Text> unlockBikePanelText;
    engine::Handle<engine::GameObject> skipIntroBtn;
    engine::Handle<engine::GameObject> walkControls;  // the jump button and the walking hint
    engine::Handle<engine::GameObject> walkHint;      // hidden while a bike's details show
    bool placeRiderOnStart = true;

    void SelectBtnClicked();
    void BuyBtnClick(int index);  // buys the selected bike; the argument is not used
    void BackBtnClicked();
    void FreeGiftBtnClicked();  // opens the social rewards popup
    void UnlockBikePanel_OkayBtnClicked();
    void EnableMonkeyCamera();
    void SetCharacterToSpawn();
    void CheckCarDetails();  // the price, then the unlock check
    void CarUnlockCheck(int index);  // the argument is not used
    void ShowCarPrice();
    void DisableAllButtons();  // hides select, buy and watch-video (and the details)
    void UpdateCoinsText(int coins);  // adds `coins` to the balance and shows it

    const engine::MethodTable& Methods() const override;

protected:
    void Awake() override;
    void Start() override;

private:
    void PlaceRider(engine::GameObject* spot);
    void Leave(const std::string& scene);

};

}  // namespace game
