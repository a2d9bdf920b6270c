/*
 * Runs a garage where the rider walks among the bikes, after an intro camera the first time. Start
 * chooses between intro and walking view, shows the balance and may place the rider at a spot.
 * CarUnlockCheck shows the panel for carIndex, and DisableAllButtons swaps it back for the walking
 * hint. Purchases go through BuyWithCoins, whose outcome decides the message. The chosen index is
 * handed to UpgradeManager::carIndex on select for the levels and special event modes.
 */
#include "garage/UpgradeManagerold.h"

#include <string>

#include "character/CharacterInput.h"
#include "character/FollowCamera.h"
#include "character/ThirdPersonCharacter.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "garage/CoinPurchase.h"
#include "garage/UpgradeManager.h"
#include "garage/VehicleStats.h"
#include "progress/RunChoice.h"
#include "progress/SceneChange.h"
#include "ui/SoundManager.h"
#include "progress/GameEnumsManager.h"
#include "progress/LevelCatalog.h"
#include "progress/SceneNames.h"
#include "progress/UnlockString.h"
#include "remoteconfig/Gameconfigs.h"
#include "i18n/Translate.h"

namespace game {

namespace {

// Level 2 gives the key "bikehint2". SetCharacterToSpawn acts on the value "true" under it and
// then stores "false".
std::string HintKey(int level) { return "bikehint" + std::to_string(level); }

}  // namespace

// A count never stored reads as 0, which Start takes to mean the intro has not been shown.
int UpgradeManagerold::carSelectionSelection() { return engine::Prefs::GetInt(kIntroCountKey, 0); }
bool UpgradeManagerold::SetCarSelectionSelection(int count) { return engine::Prefs::SetInt(kIntroCountKey, count); }

const engine::MethodTable& UpgradeManagerold::Methods() const {
    static const engine::MethodTable table{{
        engine::Method("SelectBtnClicked", &UpgradeManagerold::SelectBtnClicked),
        engine::Method("BuyBtnClick", &UpgradeManagerold::BuyBtnClick),
        engine::Method("BackBtnClicked", &UpgradeManagerold::BackBtnClicked),
        engine::Method("FreeGiftBtnClicked", &UpgradeManagerold::FreeGiftBtnClicked),
        engine::Method("UnlockBikePanel_OkayBtnClicked", &UpgradeManagerold::UnlockBikePanel_OkayBtnClicked),
        engine::Method("EnableMonkeyCamera", &UpgradeManagerold::EnableMonkeyCamera),
        engine::Method("SetCharacterToSpawn", &UpgradeManagerold::SetCharacterToSpawn),
        engine::Method("CheckCarDetails", &UpgradeManagerold::CheckCarDetails),
        engine::Method("CarUnlockCheck", &UpgradeManagerold::CarUnlockCheck),
        engine::Method("ShowCarPrice", &UpgradeManagerold::ShowCarPrice),
        engine::Method("DisableAllButtons", &UpgradeManagerold::DisableAllButtons),
        engine::Method("UpdateCoinsText", &UpgradeManagerold::UpdateCoinsText),
    }};
    return table;
}

void UpgradeManagerold::Awake() { Instance = this; }

void UpgradeManagerold::Start() {
    // Any count other than 0 goes straight to the walking view. Otherwise the tour camera runs
    // first, and the same EnableMonkeyCamera call ends it after kIntroSeconds.
    if (carSelectionSelection() != 0) {
        EnableMonkeyCamera();
    } else {
        engine::SetActive(carSelectionCamera, true);
        engine::SetActive(monkeyCamera, false);
        // The count goes up as the intro begins, so a tour left halfway still counts as shown.
        SetCarSelectionSelection(carSelectionSelection() + 1);
        // The string has to match the name given to EnableMonkeyCamera in Methods().
        Invoke("EnableMonkeyCamera", kIntroSeconds);
    }
    vehicleBoughtString = GameEnumsManager::VehiclesUnlocked();
    engine::Log::Info("Carindex::", carIndex);
    UpdateCoinsText(0);
    // This may move carIndex to the level's bike and open its panel, so carIndex can differ
    // afterwards from the value logged above.
    if (placeRiderOnStart) SetCharacterToSpawn();
    if (Gameconfigs::instance) Gameconfigs::instance->RunActions(Pagetype::upgrade, 1, 0);
}

// Hands over from the tour to the player: cameras swapped, the walking controls shown, the skip
// button removed and the rider's input enabled. It sets fixed states and toggles nothing, so a
// repeated call does not undo the first.
void UpgradeManagerold::EnableMonkeyCamera() {
    engine::SetActive(carSelectionCamera, false);
    engine::SetActive(monkeyCamera, true);
    engine::SetActive(backBtn, true);
    engine::SetActive(titleNameObj, true);
    engine::SetActive(skipIntroBtn, false);
    engine::SetActive(walkControls, true);
    if (engine::GameObject* stick = JoytickControl.get()) stick->transform().SetLocalScale({1, 1, 1});
    // The rider waits while the intro tours the yard, unseen.
    if (engine::GameObject* rider = monkeyCharacter.get()) {
        if (auto* input = rider->GetComponent<character::CharacterInput>()) input->SetEnabled(true);
    }
}

void UpgradeManagerold::CheckCarDetails() {
    ShowCarPrice();
    CarUnlockCheck(carIndex);
}

// The counterpart of DisableAllButtons: the same six objects are set in both, with walkHint
// opposite to the details panel. An object added to one belongs in the other too, or it will
// linger when the panel closes.
void UpgradeManagerold::CarUnlockCheck(int) {
    vehicleBoughtString = GameEnumsManager::VehiclesUnlocked();
    const bool unlocked = UnlockString::IsUnlocked(vehicleBoughtString, carIndex);
    engine::Log::Info(unlocked ? "array in carunlockcheck111111111111::" : "array in carunlockcheck2222222222222::",
                      vehicleBoughtString);
    engine::SetActive(selectBtn, unlocked);
    engine::SetActive(buyBtn, !unlocked);
    engine::SetActive(watchVideoBtn, !unlocked);
    engine::SetActive(carDetailsPanel, true);
    engine::SetActive(lockIcon, !unlocked);
    engine::SetActive(walkHint, false);
    if (VehicleStats* panel = stats.get()) panel->Show(carIndex);
}

void UpgradeManagerold::ShowCarPrice() {
    engine::Text* text = carCostText.get();
    // A missing label or an index without a price leaves the text as it is.
    if (!text || carIndex < 0 || carIndex >= static_cast<int>(carCostAry.size())) return;
    text->text = std::to_string(carCostAry[static_cast<std::size_t>(carIndex)]);
}

// Leaves carIndex alone, so the last bike shown remains the current one after its panel closes.
void UpgradeManagerold::DisableAllButtons() {
    engine::SetActive(selectBtn, false);
    engine::SetActive(buyBtn, false);
    engine::SetActive(watchVideoBtn, false);
    engine::SetActive(carDetailsPanel, false);
    engine::SetActive(lockIcon, false);
    engine::SetActive(walkHint, true);
}

void UpgradeManagerold::UpdateCoinsText(int coins) {
    // Zero just reads the balance, while any other amount is added first: with 200 stored, passing
    // 50 shows 250.
    const int balance = coins == 0 ? GameEnumsManager::TotalCoins() : GameEnumsManager::AddCoins(coins);
    if (engine::Text* text = totalCoinsText.get()) text->text = std::to_string(balance);
}

void UpgradeManagerold::BuyBtnClick(int) {
    SoundManager::Click();
    // The range test guards the price lookup below. The price is kept in a local because the
    // message for too few coins needs it as well.
    if (!SceneChange::Available() || carIndex < 0 || carIndex >= static_cast<int>(carCostAry.size())) return;
    const int price = carCostAry[static_cast<std::size_t>(carIndex)];
    const Purchase purchase =
        BuyWithCoins(GameEnumsManager::kVehicleKey, GameEnumsManager::VehiclesUnlocked(), carIndex, price);
    switch (purchase.outcome) {
        case PurchaseOutcome::Bought:
            engine::Log::Info("temop char::", carIndex);
            UpdateCoinsText(0);
            engine::Log::Info("vehicle unlockd:::::", purchase.unlocks);
            break;
        case PurchaseOutcome::TooFewCoins:
            if (engine::Text* text = unlockBikePanelText.get()) {
                // Here purchase.coins is the untouched balance, so the difference is the
                // shortfall: a price of 500 with 380 coins gives 120 and the plural text, while
                // 499 coins gives 1 and the singular.
                text->text = i18n::TrN("You need {} more coin for this bike. Win it in the levels and in free roam.",
                                       "You need {} more coins for this bike. Win them in the levels and in free roam.",
                                       price - purchase.coins);
            }
            engine::SetActive(unlockBikePanel, true);
            break;
        case PurchaseOutcome::NotSaved:
            if (engine::Text* text = unlockBikePanelText.get()) {
                text->text = i18n::Tr("The purchase could not be saved, so nothing was spent. Try again later.");
            }
            engine::SetActive(unlockBikePanel, true);
            break;
        // Neither case opens the panel; the refresh after the switch brings the buttons back in
        // line with the stored string.
        case PurchaseOutcome::AlreadyOwned:
        case PurchaseOutcome::NoSuchItem:
            break;
    }
    // Reached for every outcome, since each case ends in break and not in a return.
    CarUnlockCheck(carIndex);
}

void UpgradeManagerold::SelectBtnClicked() {
    SoundManager::Click();
    // The index can point at a locked bike, so the stored string decides before any scene is
    // chosen.
    if (!UnlockString::IsUnlocked(GameEnumsManager::VehiclesUnlocked(), carIndex)) return;
    // Free roam leaves without copying the index to the carousel, and multiplayer stays on this
    // page.
    switch (RunChoice::mode) {
        case ModeType::freeRoam:
            Leave(scenes::kIngameFreeRoam);
            break;
        case ModeType::Levels:
        case ModeType::specialEvent:
            // The levels run takes its vehicle from the carousel's index: the bike chosen here
            // is the one ridden.
            UpgradeManager::carIndex = carIndex;
            Leave(scenes::kIngameLevels);
            break;
        case ModeType::multiplayer:
            break;
    }
}

void UpgradeManagerold::FreeGiftBtnClicked() {
    if (Gameconfigs::instance) Gameconfigs::instance->ShowSocialRewardsPopup();
}

void UpgradeManagerold::BackBtnClicked() {
    SoundManager::Click();
    Leave(scenes::kCharacterSelection);
}

void UpgradeManagerold::UnlockBikePanel_OkayBtnClicked() { engine::SetActive(unlockBikePanel, false); }

void UpgradeManagerold::Leave(const std::string& scene) {
    SceneChange::ViaLoading(scene);
}

// Without a rider or a spot it does nothing, so callers may pass a handle's get() unchecked. A
// rider with a ThirdPersonCharacter is moved through its Teleport, any other by setting its
// transform. The camera snap comes last because it has to follow the new pose.
void UpgradeManagerold::PlaceRider(engine::GameObject* spot) {
    engine::GameObject* rider = monkeyCharacter.get();
    if (!rider || !spot) return;
    const engine::Vec3 position = spot->transform().position();
    const engine::Quat rotation = spot->transform().rotation();
    if (auto* walker = rider->GetComponent<character::ThirdPersonCharacter>()) {
        walker->Teleport(position, rotation);
    } else {
        rider->transform().SetPosition(position);
        rider->transform().SetRotation(rotation);
    }
    // The camera behind the rider turns with it at once rather than swinging across the yard.
    if (engine::GameObject* camera = monkeyCamera.get()) {
        if (auto* follow = camera->GetComponent<character::FollowCamera>()) follow->Snap();
    }
}

// Places the rider for the current level. Levels below 2 or past the catalogue use the default
// spot. With no hint pending, level 2 also uses the default spot, and later levels leave the rider
// where it stands. A pending hint selects the level's bike, puts the rider beside it and opens its
// panel.
void UpgradeManagerold::SetCharacterToSpawn() {
    vehicleBoughtString = GameEnumsManager::VehiclesUnlocked();
    const int level = GameEnumsManager::currentLevelNumber;
    // The mark is used just for the log line. The range test matters because substr throws
    // std::out_of_range when its start lies past the end, and a negative index would become a huge
    // one.
    const std::string mark = carIndex >= 0 && static_cast<std::size_t>(carIndex) < vehicleBoughtString.size()
                                 ? vehicleBoughtString.substr(static_cast<std::size_t>(carIndex), 1)
                                 : "";
    engine::Log::Info("car unlock string::", vehicleBoughtString, "tempchar of carindex::", mark,
                      "currentLevlNum::", level);
    // This test also protects the LevelCatalog::Level(level) result below, which is dereferenced
    // without a check of its own.
    if (level < 2 || level > LevelCatalog::Count()) {
        PlaceRider(characterDefaultPos.get());
        return;
    }
    const std::string key = HintKey(level);
    if (engine::Prefs::GetString(key) != "true") {
        if (level == 2) PlaceRider(characterDefaultPos.get());
        return;
    }
    // The index has to change before the price, the spot and the unlock check, as all three are
    // taken from it.
    carIndex = LevelCatalog::Level(level)->bike;  // the bike the level is built around
    const bool unlocked = UnlockString::IsUnlocked(vehicleBoughtString, carIndex);
    engine::Log::Info(unlocked ? "car is unlocked" : "car in locked");
    ShowCarPrice();
    // The spots stand beside the bikes in the yard: bike b's is number b + 1.
    const auto spot = static_cast<std::size_t>(carIndex + 1);
    // For bike 3 the spot is number 4, so the list needs at least 5 entries; with a shorter one
    // the rider goes to the default position.
    PlaceRider(spot < charBikeSpawnPos.size() ? charBikeSpawnPos[spot].get() : characterDefaultPos.get());
    CarUnlockCheck(carIndex);
    // Storing "false" uses the hint up, so the next visit for this level stops at the test above
    // and leaves carIndex alone.
    engine::Prefs::SetString(key, "false");
}

}  // namespace game
