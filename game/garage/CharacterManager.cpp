/*
 * Runs the rider page around one shared value, characterIndex, which is a reference to
 * RunChoice::rider. Browsing changes it through carousel::Step, and the camera, name, price,
 * buttons and dots are then redrawn from it. The stored unlock string is read again for each
 * ownership check, purchase and selection, while characterBoughtString is the copy used for
 * display. Purchases go through carousel::Buy, and the page is left through SceneChange.
 */
#include "garage/CharacterManager.h"

#include <optional>
#include <algorithm>
#include <string>

#include "engine/Log.h"
#include "garage/Carousel.h"
#include "garage/CoinPurchase.h"
#include "garage/LockedLook.h"
#include "progress/RunChoice.h"
#include "progress/SceneChange.h"
#include "ui/SoundManager.h"
#include "progress/GameEnumsManager.h"
#include "progress/SceneNames.h"
#include "progress/UnlockString.h"
#include "tween/Tween.h"
#include "ui/PageDots.h"
#include "i18n/Translate.h"

namespace game {

// The table is a function-local static, built on the first call and shared by later ones. A method
// to be reached by name needs its entry here.
const engine::MethodTable& CharacterManager::Methods() const {
    static const engine::MethodTable table{{
        engine::Method("NextBtnClicked", &CharacterManager::NextBtnClicked),
        engine::Method("PrevBtnClicked", &CharacterManager::PrevBtnClicked),
        engine::Method("BuyBtnClick", &CharacterManager::BuyBtnClick),
        engine::Method("SelectBtnClicked", &CharacterManager::SelectBtnClicked),
        engine::Method("BackBtnClicked", &CharacterManager::BackBtnClicked),
        engine::Method("CharacterUnlockCheck", &CharacterManager::CharacterUnlockCheck),
        engine::Method("ShowCharacterPrice", &CharacterManager::ShowCharacterPrice),
        engine::Method("UpdateCoinsText", &CharacterManager::UpdateCoinsText),
    }};
    return table;
}

void CharacterManager::Awake() { Instance = this; }

void CharacterManager::Start() {
    characterBoughtString = GameEnumsManager::CharactersUnlocked();
    engine::Log::Info("Carindex::", characterIndex, " characterArray length::", riderCount());
    ShowCoins(GameEnumsManager::TotalCoins());
    // A rider index from an earlier visit is shown as it was left: the camera starts at that
    // rider, so what the player sees is what select and buy act on.
    characterIndex = std::clamp(characterIndex, 0, std::max(0, riderCount() - 1));
    // Only x is replaced, so the camera keeps its height and distance. The empty test is needed
    // because clamping an index for an empty row still gives 0, which is no valid element.
    if (engine::GameObject* camera = mycamera.get()) {
        if (engine::GameObject* rider = characterArray.empty() ? nullptr : characterArray[characterIndex].get()) {
            engine::Vec3 at = camera->transform().position();
            at.x = rider->transform().position().x;
            camera->transform().SetPosition(at);
        }
    }
    carousel::ShowArrows(characterIndex, riderCount(), prevBtn, nextBtn);
    ShowCharacterPrice();
    CharacterUnlockCheck(characterIndex);
}

// The common refresh for ownership. It reads the stored string again and works from
// characterIndex, so one call after a step or a purchase updates the buttons, the silhouettes, the
// name, the dots and the highlights.
void CharacterManager::CharacterUnlockCheck(int) {
    characterBoughtString = GameEnumsManager::CharactersUnlocked();
    const bool unlocked = UnlockString::IsUnlocked(characterBoughtString, characterIndex);
    engine::Log::Info(unlocked ? "array in CharacterUnlockCheck111111111111::" : "array in CharacterUnlockCheck2222222222222::",
                      characterBoughtString);
    carousel::ShowOwnership(unlocked, selectBtn, buyBtn, lockIcon);
    // Every rider not owned yet stands as a silhouette on its pedestal.
    for (int i = 0; i < riderCount(); ++i) {
        if (engine::GameObject* rider = characterArray[static_cast<std::size_t>(i)].get()) {
            auto* look = rider->GetComponent<LockedLook>();
            // The component is added on the first pass and found again on later ones. It must be
            // the same one each time, because it holds the original colours it gives back on
            // unlocking.
            if (!look) look = &rider->AddComponent<LockedLook>();
            look->SetLocked(!UnlockString::IsUnlocked(characterBoughtString, i));
        }
    }
    ShowBrowsed();
}

void CharacterManager::ShowCharacterPrice() { carousel::ShowPrice(characterCostText, characterIndex, characterCostAry); }

void CharacterManager::ShowBrowsed() {
    if (engine::Text* name = characterNameText.get()) {
        // An index without a name blanks the label, so the previous rider's name does not stay
        // beside the new one.
        const bool known = characterIndex >= 0 && characterIndex < static_cast<int>(characterNames.size());
        name->text = known ? i18n::Tr(characterNames[static_cast<std::size_t>(characterIndex)]) : "";
    }
    if (PageDots* dots = pageDots.get()) dots->Show(characterIndex, characterBoughtString);
    // The loop runs over the highlights' own size, so the list may be shorter or longer than the
    // row of riders.
    for (std::size_t i = 0; i < highlights.size(); ++i) engine::SetActive(highlights[i], static_cast<int>(i) == characterIndex);
}

void CharacterManager::NextBtnClicked() { Browse(+1); }
void CharacterManager::PrevBtnClicked() { Browse(-1); }

// The click sounds even when the step is refused. On success the index moves first, because the
// price, ownership and arrow calls below all read it.
void CharacterManager::Browse(int step) {
    SoundManager::Click();
    const std::optional<int> target = carousel::Step(characterIndex, step, riderCount());
    if (!target) return;
    characterIndex = *target;
    engine::GameObject* camera = mycamera.get();
    // Step has already kept the target within riderCount(), so this lookup needs no further range
    // check; the handle itself may still be empty.
    engine::GameObject* rider = characterArray[static_cast<std::size_t>(characterIndex)].get();
    if (camera && rider) {
        // The slide takes 0.8 seconds along x, but characterIndex has already changed, so a buy or
        // select pressed during it acts on the rider being approached.
        tween::MoveTo(*camera, tween::Axes().X(rider->transform().position().x),
                      tween::Args().Time(0.8f).Ease(tween::Ease::linear));
    }
    ShowCharacterPrice();
    CharacterUnlockCheck(characterIndex);
    carousel::ShowArrows(characterIndex, riderCount(), prevBtn, nextBtn);
}

void CharacterManager::BuyBtnClick(int) {
    SoundManager::Click();
    const std::optional<Purchase> purchase = carousel::Buy(
        GameEnumsManager::kCharacterKey, GameEnumsManager::CharactersUnlocked(), characterIndex, characterCostAry);
    if (!purchase) return;
    // The other outcomes leave the balance as it was, so the coin text is not rewritten; just the
    // ownership display is brought in line with the store.
    if (purchase->outcome != PurchaseOutcome::Bought) {
        CharacterUnlockCheck(characterIndex);
        return;
    }
    engine::Log::Info("temop char::", characterIndex);
    // The purchase carries the balance stored after the payment, so it is shown without another
    // read.
    ShowCoins(purchase->coins);
    engine::Log::Info("vehicle unlockd:::::", purchase->unlocks);
    CharacterUnlockCheck(characterIndex);
}

// Browsing puts locked riders into characterIndex as well, so ownership is checked against the
// stored string here and not inferred from which button is showing.
void CharacterManager::SelectBtnClicked() {
    SoundManager::Click();
    // Only a rider the player owns is taken on.
    if (!UnlockString::IsUnlocked(GameEnumsManager::CharactersUnlocked(), characterIndex)) return;
    Leave(sceneToLoad, true);
}

void CharacterManager::BackBtnClicked() {
    SoundManager::Click();
    // Back returns to the page that fits the play mode: level selection for the levels, mode
    // selection for free roam and special events. In multiplayer the press changes no scene.
    switch (RunChoice::mode) {
        case ModeType::freeRoam:
        case ModeType::specialEvent:
            Leave(scenes::kModeSelection, false);
            break;
        case ModeType::Levels:
            Leave(scenes::kLevelSelection, false);
            break;
        case ModeType::multiplayer:
            break;
    }
}

void CharacterManager::UpdateCoinsText(int coins) { ShowCoins(GameEnumsManager::AddCoins(coins)); }

void CharacterManager::ShowCoins(int coins) {
    if (engine::Text* text = totalCoinsText.get()) text->text = std::to_string(coins);
}

void CharacterManager::Leave(const std::string& scene, bool throughLoading) {
    // With sceneToLoad left empty, select does no more than play its click.
    if (scene.empty()) return;
    // A name the scene table lacks is logged and changes nothing; the page stays usable.
    if (throughLoading) SceneChange::ViaLoading(scene);
    else SceneChange::Load(scene);
}

}  // namespace game
