// The vehicle page of the sample page set (scene "UpgradeSample"): the carousel garage in a
// smaller form. It keeps `carIndex` between visits, plays no sounds, leaves the play mode
// alone, lowers a vehicle it puts away to its stand's height, and changes scene directly:
// select loads `sceneToLoad`, back the sample level selection "0_LevelSelection".
// Like the carousel it reads the vehicles through GameEnums.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Graphic.h"

namespace game {

class PageDots;
class VehicleStats;

class UpgradeSample : public engine::Component {
public:
    static inline engine::Handle<UpgradeSample> Instance;
    static inline int carIndex = 0;
    static constexpr float kPutAwayHeight = 0.6f;

    std::vector<engine::Handle<engine::GameObject>> carArray;
    std::vector<std::int32_t> carCostAry;
    engine::Handle<engine::Text> carCostText, totalCoinsText;
    engine::Handle<engine::GameObject> nextBtn, prevBtn, selectBtn, buyBtn;
    std::string vehicleBoughtString;
    std::string sceneToLoad;

    engine::Handle<VehicleStats> stats;
    engine::Handle<engine::GameObject> lockIcon;
    engine::Handle<PageDots> pageDots;

    void NextBtnClicked();
    void PrevBtnClicked();
    void BuyBtnClick(int index);  // the argument is not used
    void SelectBtnClicked();
    void BackBtnClicked();
    void CarUnlockCheck(int index);  // the argument is not used
    void ShowCarPrice();
    void UpdateCoinsText(int coins);  // shows the stored balance; the argument is not used

    int carCount() const { return static_cast<int>(carArray.size()); }

    const engine::MethodTable& Methods() const override;

protected:
    void Awake() override;
    void Start() override;

private:
    void Browse(int step);
    void Leave(const std::string& scene);

};

}  // namespace game
