/*
 * Shows one vehicle of carArray at a time and handles browsing, buying and selecting it. The
 * handlers share the static carIndex: Browse moves it, then the price, ownership buttons, stats
 * and dots are redrawn from it, so it must be set before those calls. Unlocks and coins are read
 * from GameEnums again at each refresh, and vehicleBoughtString holds just the last unlock string
 * read.
 */
#include "garage/UpgradeSample.h"

#include <optional>
#include <algorithm>
#include <string>

#include "engine/Log.h"
#include "garage/Carousel.h"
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
    // Built on the first call and then shared by every instance.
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
    // Exactly one vehicle is left active, whatever the scene had switched on. With an empty
    // carArray the index is 0 and the loop does nothing.
    for (int i = 0; i < carCount(); ++i) engine::SetActive(carArray[static_cast<std::size_t>(i)], i == carIndex);
    carousel::ShowArrows(carIndex, carCount(), prevBtn, nextBtn);
    UpdateCoinsText(0);
    ShowCarPrice();
    CarUnlockCheck(carIndex);
}

void UpgradeSample::CarUnlockCheck(int) {
    // Reads the string again instead of using the stored copy, so a purchase made just before
    // shows at once.
    vehicleBoughtString = GameEnums::VehiclesUnlocked();
    const bool unlocked = UnlockString::IsUnlocked(vehicleBoughtString, carIndex);
    engine::Log::Info(unlocked ? "array in carunlockcheck111111111111::" : "array in carunlockcheck2222222222222::",
                      vehicleBoughtString);
    carousel::ShowOwnership(unlocked, selectBtn, buyBtn, lockIcon);
    if (VehicleStats* panel = stats.get()) panel->Show(carIndex);
    if (PageDots* dots = pageDots.get()) dots->Show(carIndex, vehicleBoughtString);
}

void UpgradeSample::ShowCarPrice() { carousel::ShowPrice(carCostText, carIndex, carCostAry); }

void UpgradeSample::NextBtnClicked() { Browse(+1); }
void UpgradeSample::PrevBtnClicked() { Browse(-1); }

void UpgradeSample::Browse(int step) {
    const std::optional<int> target = carousel::Step(carIndex, step, carCount());
    // No target means the step cannot be taken: the vehicle, its height and the arrows stay as
    // they are.
    if (!target) return;
    // Must run while carIndex still names the vehicle being put away. Just its y changes, to 0.6;
    // x and z are kept.
    if (engine::GameObject* away = carArray[static_cast<std::size_t>(carIndex)].get()) {
        engine::Vec3 at = away->transform().position();
        at.y = kPutAwayHeight;
        away->transform().SetPosition(at);
        away->SetActive(false);
    }
    carIndex = *target;
    engine::SetActive(carArray[static_cast<std::size_t>(carIndex)], true);
    // The price and the unlock check read carIndex, so they follow its change.
    ShowCarPrice();
    CarUnlockCheck(carIndex);
    carousel::ShowArrows(carIndex, carCount(), prevBtn, nextBtn);
}

void UpgradeSample::BuyBtnClick(int) {
    const std::optional<Purchase> purchase =
        carousel::Buy(GameEnumsManager::kVehicleKey, GameEnums::VehiclesUnlocked(), carIndex, carCostAry);
    if (!purchase) return;
    if (purchase->outcome == PurchaseOutcome::Bought) {
        engine::Log::Info("temop char::", carIndex);
        UpdateCoinsText(0);
        engine::Log::Info("vehicle unlockd:::::", purchase->unlocks);
    }
    // Runs for every purchase result, not only Bought, so the buttons match the stored unlocks;
    // the balance is redrawn only after Bought.
    CarUnlockCheck(carIndex);
}

void UpgradeSample::SelectBtnClicked() {
    // A locked vehicle in view cannot be taken along, even if this is called while the select
    // button is hidden.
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
