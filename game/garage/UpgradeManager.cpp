/*
 * Runs the vehicle carousel around carIndex, a reference to RunChoice::vehicle, so browsing
 * changes the run's vehicle at once. Start resets the index and draws the page; Browse and
 * BuyBtnClick act and then redraw through CarUnlockCheck, which reads the stored unlock string
 * again. Select and back both leave through the loading page.
 */
#include "garage/UpgradeManager.h"

#include <optional>
#include <string>

#include "engine/Log.h"
#include "garage/Carousel.h"
#include "garage/CoinPurchase.h"
#include "garage/VehicleStats.h"
#include "progress/RunChoice.h"
#include "progress/SceneChange.h"
#include "ui/SoundManager.h"
#include "progress/GameEnums.h"
#include "progress/GameEnumsManager.h"
#include "progress/SceneNames.h"
#include "progress/UnlockString.h"
#include "remoteconfig/Gameconfigs.h"
#include "ui/PageDots.h"

namespace game {

const engine::MethodTable& UpgradeManager::Methods() const {
    static const engine::MethodTable table{{
        engine::Method("NextBtnClicked", &UpgradeManager::NextBtnClicked),
        engine::Method("PrevBtnClicked", &UpgradeManager::PrevBtnClicked),
        engine::Method("BuyBtnClick", &UpgradeManager::BuyBtnClick),
        engine::Method("SelectBtnClicked", &UpgradeManager::SelectBtnClicked),
        engine::Method("BackBtnClicked", &UpgradeManager::BackBtnClicked),
        engine::Method("FreeGiftBtnClicked", &UpgradeManager::FreeGiftBtnClicked),
        engine::Method("CarUnlockCheck", &UpgradeManager::CarUnlockCheck),
        engine::Method("ShowCarPrice", &UpgradeManager::ShowCarPrice),
        engine::Method("UpdateCoinsText", &UpgradeManager::UpdateCoinsText),
    }};
    return table;
}

void UpgradeManager::Awake() { _instance = this; }

void UpgradeManager::Start() {
    vehicleBoughtString = GameEnums::VehiclesUnlocked();
    // The reset comes before the calls below because the display, arrows, price and ownership are
    // all drawn from carIndex.
    carIndex = 0;
    UpdateCoinsText(0);
    ShowOnly(carIndex);
    carousel::ShowArrows(carIndex, carCount(), prevBtn, nextBtn);
    ShowCarPrice();
    CarUnlockCheck(carIndex);
    RunChoice::mode = ModeType::Levels;
    if (Gameconfigs::instance) Gameconfigs::instance->RunActions(Pagetype::upgrade, 1, 1);
}

// Works from carIndex and the string just read, so it has to follow a change to either; Browse and
// BuyBtnClick both end with it or call it after moving the index.
void UpgradeManager::CarUnlockCheck(int) {
    vehicleBoughtString = GameEnums::VehiclesUnlocked();
    const bool unlocked = UnlockString::IsUnlocked(vehicleBoughtString, carIndex);
    // Hidden and shown again, so whatever unlocks by video picks up the vehicle in view.
    engine::SetActive(watchVideoToUnlocKBtn, false);
    carousel::ShowOwnership(unlocked, selectBtn, buyBtn, lockIcon);
    engine::SetActive(watchVideoToUnlocKBtn, !unlocked);
    if (VehicleStats* panel = stats.get()) panel->Show(carIndex);
    if (PageDots* dots = pageDots.get()) dots->Show(carIndex, vehicleBoughtString);
}

void UpgradeManager::ShowCarPrice() { carousel::ShowPrice(carCostText, carIndex, carCostAry); }

// Sets every display object on each call, so it does not need to know which vehicle was in view
// before.
void UpgradeManager::ShowOnly(int index) {
    for (int i = 0; i < carCount(); ++i) engine::SetActive(carArray[static_cast<std::size_t>(i)], i == index);
}

void UpgradeManager::NextBtnClicked() { Browse(+1); }
void UpgradeManager::PrevBtnClicked() { Browse(-1); }

void UpgradeManager::Browse(int step) {
    SoundManager::Click();
    // A refused step returns before anything is redrawn, leaving the vehicle in view and the index
    // in agreement.
    const std::optional<int> target = carousel::Step(carIndex, step, carCount());
    if (!target) return;
    carIndex = *target;
    ShowOnly(carIndex);
    ShowCarPrice();
    CarUnlockCheck(carIndex);
    carousel::ShowArrows(carIndex, carCount(), prevBtn, nextBtn);
}

void UpgradeManager::BuyBtnClick(int) {
    SoundManager::Click();
    const std::optional<Purchase> purchase =
        carousel::Buy(GameEnumsManager::kVehicleKey, GameEnums::VehiclesUnlocked(), carIndex, carCostAry);
    if (!purchase) return;
    // The coin text is redrawn just for a completed purchase, since the other outcomes leave the
    // balance alone. Ownership is refreshed below for each outcome that comes back.
    if (purchase->outcome == PurchaseOutcome::Bought) {
        engine::Log::Info("temop char::", carIndex);
        UpdateCoinsText(0);
    }
    CarUnlockCheck(carIndex);
}

void UpgradeManager::SelectBtnClicked() {
    SoundManager::Click();
    // Browsing has already written a locked vehicle's index into the run's choice, so this check
    // is what keeps select from starting the level with it.
    if (!UnlockString::IsUnlocked(GameEnums::VehiclesUnlocked(), carIndex)) return;
    Leave(scenes::kIngameLevels);
}

void UpgradeManager::FreeGiftBtnClicked() {
    SoundManager::Click();
    if (Gameconfigs::instance) Gameconfigs::instance->ShowSocialRewardsPopup();
}

void UpgradeManager::BackBtnClicked() {
    SoundManager::Click();
    Leave(scenes::kLevelSelection);
}

// Passing an amount credits nothing here, unlike CharacterManager::UpdateCoinsText, which adds it
// to the balance.
void UpgradeManager::UpdateCoinsText(int) {
    if (engine::Text* text = totalCoinsText.get()) text->text = std::to_string(GameEnums::TotalCoins());
}

void UpgradeManager::Leave(const std::string& scene) {
    SceneChange::ViaLoading(scene);
}

}  // namespace game
