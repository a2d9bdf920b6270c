// The rider page (scene "CharacterSelection"): the riders stand side by side and the page
// camera slides from one to the next; a locked rider shows its price and a buy button, an
// unlocked one the select button, which goes on to `sceneToLoad` through the loading page.
// The browsed rider's index stays in `characterIndex` for the rest of the run, where the
// garage's walking rider and the gameplay scene read it.
//
// Riders start locked except rider 0 (the stored string "100000" by default) and are bought
// with coins: the balance and the unlock string are stored together (CoinPurchase.h).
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

class CharacterManager : public engine::Component {
public:
    static inline engine::Handle<CharacterManager> Instance;
    static inline std::int32_t& characterIndex = RunChoice::rider;

    std::vector<engine::Handle<engine::GameObject>> characterArray;  // each one's x is its camera stop
    std::vector<std::int32_t> characterCostAry;
    engine::Handle<engine::Text> characterCostText, totalCoinsText;
    engine::Handle<engine::GameObject> nextBtn, prevBtn, selectBtn, buyBtn;
    engine::Handle<engine::GameObject> mycamera;
    std::string sceneToLoad;
    std::string characterBoughtString;

    // The look of the page beside the buttons: the browsed rider's name, the lock shown over a
    // locked one, the dots of the riders, and a highlight per rider lit under the one in view.
    std::vector<std::string> characterNames;
    engine::Handle<engine::Text> characterNameText;
    engine::Handle<engine::GameObject> lockIcon;
    engine::Handle<PageDots> pageDots;
    std::vector<engine::Handle<engine::GameObject>> highlights;

    void NextBtnClicked();
    void PrevBtnClicked();
    void BuyBtnClick(int index);  // buys the browsed rider; the argument is not used
    void SelectBtnClicked();
    void BackBtnClicked();
    void CharacterUnlockCheck(int index);  // the argument is not used
    void ShowCharacterPrice();
    void UpdateCoinsText(int coins);  // adds `coins` (may be negative) and shows the balance

    int riderCount() const { return static_cast<int>(characterArray.size()); }

    const engine::MethodTable& Methods() const override;

protected:
    void Awake() override;
    void Start() override;

private:
    void Browse(int step);
    void ShowBrowsed();
    void ShowCoins(int coins);
    void Leave(const std::string& scene, bool throughLoading);

};

}  // namespace game
