#include "garage/UpgradeSample.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"
#include "garage/CoinPurchase.h"
#include "garage/VehicleStats.h"
#include "progress/GameEnums.h"
#include "progress/GameEnumsManager.h"
#include "progress/SceneChange.h"
#include "progress/SceneNames.h"
#include "progress/UnlockString.h"
#include "ui/PageDots.h"

namespace game {

const engine::MethodTable& UpgradeSample::Methods() const {
    static const engine::MethodTable table{{
        engine::Method("NextBtnClicked", &UpgradeSample::NextBtnClicked),
        engine::Method("PrevBtnClicked", &UpgradeSample::PrevBtnClicked),
        engine::Method("BuyBtnClick", &UpgradeSample::BuyBtnClick),
        engine::Method("SelectBtnClicked", &UpgradeSample::SelectBtnClicked),
        engine::Method("BackBtnClicked", &UpgradeSample::BackBtnClicked),
        engine::Method("CarUnlockCheck", &UpgradeSample::CarUnlockCheck),
        engine::Method("ShowCarPrice", &UpgradeSample::ShowCarPrice),
        engine::Method("UpdateCoinsText", &UpgradeSample::UpdateCoinsText),
    }};
    return table;
}

void UpgradeSample::Awake() { Instance = this; }

void UpgradeSample::Start() {
    engine::Log::Info("Carindex::", carIndex, " Cararray length::", carCount());
    // The index kept from an earlier visit is the vehicle shown.
    carIndex = std::clamp(carIndex, 0, std::max(0, carCount() - 1));
    for (int i = 0; i < carCount(); ++i) engine::SetActive(carArray[static_cast<std::size_t>(i)], i == carIndex);
    engine::SetActive(prevBtn, carIndex > 0);
    engine::SetActive(nextBtn, carIndex < carCount() - 1);
    UpdateCoinsText(0);
    ShowCarPrice();
    CarUnlockCheck(carIndex);
}

void UpgradeSample::CarUnlockCheck(int) {
    vehicleBoughtString = GameEnums::VehiclesUnlocked();
    const bool unlocked = UnlockString::IsUnlocked(vehicleBoughtString, carIndex);
    engine::Log::Info(unlocked ? "array in carunlockcheck111111111111::" : "array in carunlockcheck2222222222222::",
                      vehicleBoughtString);
    engine::SetActive(selectBtn, unlocked);
    engine::SetActive(buyBtn, !unlocked);
    engine::SetActive(lockIcon, !unlocked);
    if (VehicleStats* panel = stats.get()) panel->Show(carIndex);
    if (PageDots* dots = pageDots.get()) dots->Show(carIndex, vehicleBoughtString);
}

void UpgradeSample::ShowCarPrice() {
    engine::Text* text = carCostText.get();
    if (!text || carIndex < 0 || carIndex >= static_cast<int>(carCostAry.size())) return;
    text->text = std::to_string(carCostAry[static_cast<std::size_t>(carIndex)]);
}

void UpgradeSample::NextBtnClicked() { Browse(+1); }
void UpgradeSample::PrevBtnClicked() { Browse(-1); }

void UpgradeSample::Browse(int step) {
    const int target = carIndex + step;
    if (!SceneChange::Available() || target < 0 || target >= carCount()) return;
    engine::SetActive(step > 0 ? prevBtn : nextBtn, true);
    if (engine::GameObject* away = carArray[static_cast<std::size_t>(carIndex)].get()) {
        engine::Vec3 at = away->transform().position();
        at.y = kPutAwayHeight;
        away->transform().SetPosition(at);
        away->SetActive(false);
    }
    carIndex = target;
    engine::SetActive(carArray[static_cast<std::size_t>(carIndex)], true);
    ShowCarPrice();
    CarUnlockCheck(carIndex);
    if (carIndex >= carCount() - 1) engine::SetActive(nextBtn, false);
    if (carIndex == 0) engine::SetActive(prevBtn, false);
}

void UpgradeSample::BuyBtnClick(int) {
    if (!SceneChange::Available() || carIndex < 0 || carIndex >= static_cast<int>(carCostAry.size())) return;
    const Purchase purchase = BuyWithCoins(GameEnumsManager::kVehicleKey, GameEnums::VehiclesUnlocked(), carIndex,
                                           carCostAry[static_cast<std::size_t>(carIndex)]);
    if (purchase.outcome == PurchaseOutcome::Bought) {
        engine::Log::Info("temop char::", carIndex);
        UpdateCoinsText(0);
        engine::Log::Info("vehicle unlockd:::::", purchase.unlocks);
    }
    CarUnlockCheck(carIndex);
}

void UpgradeSample::SelectBtnClicked() {
    if (!UnlockString::IsUnlocked(GameEnums::VehiclesUnlocked(), carIndex)) return;
    Leave(sceneToLoad);
}

void UpgradeSample::BackBtnClicked() { Leave(scenes::kSampleLevelSelection); }

void UpgradeSample::UpdateCoinsText(int) {
    if (engine::Text* text = totalCoinsText.get()) text->text = std::to_string(GameEnums::TotalCoins());
}

void UpgradeSample::Leave(const std::string& scene) {
    // A name the scene table lacks is logged and changes nothing; the page stays usable.
    if (!scene.empty()) SceneChange::Load(scene);
}

}  // namespace game
