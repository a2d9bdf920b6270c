// The carousel garage of the levels mode (scene "Carselection"): one vehicle at a time on its
// turning stand, browsed with next and previous; a locked one shows its price and the buy
// button, an unlocked one the select button, which rides it in the level chosen on level
// selection ("Ingame_Levels", through the loading page). The browsed index is `carIndex`,
// which the levels run reads; it is 0 whenever the garage opens, and opening it puts the play
// mode on the levels.
//
// It reads the vehicle unlock string through GameEnums (ten vehicles by default; an item past
// the stored string's end reads as locked, and buying it extends the string).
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

class PageDots;
class VehicleStats;

class UpgradeManager : public engine::Component {
public:
    static inline engine::Handle<UpgradeManager> _instance;
    static inline int& carIndex = RunChoice::vehicle;

    std::vector<engine::Handle<engine::GameObject>> carArray;  // one display object per vehicle
    std::vector<std::int32_t> carCostAry;
    engine::Handle<engine::Text> carCostText, totalCoinsText;
    engine::Handle<engine::GameObject> nextBtn, prevBtn, selectBtn, buyBtn, watchVideoToUnlocKBtn;
    std::string vehicleBoughtString;

    // The look beside the buttons: the name and stats of the vehicle in view, the lock over a
    // locked one and the dots of the fleet.
    engine::Handle<VehicleStats> stats;
    engine::Handle<engine::GameObject> lockIcon;
    engine::Handle<PageDots> pageDots;

    void NextBtnClicked();
    void PrevBtnClicked();
    void BuyBtnClick(int index);  // buys the vehicle in view; the argument is not used
    void SelectBtnClicked();
    void BackBtnClicked();
    void FreeGiftBtnClicked();  // opens the social rewards popup
    void CarUnlockCheck(int index);  // the argument is not used
    void ShowCarPrice();
    void UpdateCoinsText(int coins);  // shows the stored balance; the argument is not used

    int carCount() const { return static_cast<int>(carArray.size()); }

    const engine::MethodTable& Methods() const override;

protected:
    void Awake() override;
    void Start() override;

private:
    void ShowOnly(int index);
    void Browse(int step);  // +1 next, -1 previous
    void Leave(const std::string& scene);

};

}  // namespace game
