// The page of scene "MenuScene": the coin balance, play (to level selection), the play modes,
// the rewards and store links, and the settings panel over the menu.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Graphic.h"

namespace game {

class MenuManager : public engine::Component {
public:
    static inline engine::Handle<MenuManager> instance;

    engine::Handle<engine::GameObject> menuPage;
    engine::Handle<engine::GameObject> settingsPage;
    engine::Handle<engine::Text> totalCoinsText;

    void OpenSettingsPage();
    // Adds `coins` to the balance and shows the new one.
    void UpdateCoinsText(int coins);
    // Hides the small more-games icon, then: "PlayBtn" to level selection, "ModesBtn" to mode
    // selection, "SettingsBtn" opens the settings panel 0.35 s later; "MoreGames", "RateUsBtn",
    // "LanguageBtn", "FreeGiftBtn" (the social rewards popup), "AchievementBtn" and
    // "LeaderboardBtn" go to the remote configuration.
    void OnButtonClickEvent(const std::string& BtnName);

    const engine::MethodTable& Methods() const override;

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace game
