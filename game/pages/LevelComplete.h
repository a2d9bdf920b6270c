// The page of scene "LevelComplete". In the levels mode it opens the next level when the
// player finished the highest open one; it shows the coins earned (the level's coins, or the
// free-roam result) and the balance, offers a rewarded video that pays double, and adds the
// earned coins when the player leaves (not again on "NextBtn" once the video has paid).
// A special-event run is paid like a level and its next and retry buttons lead back to mode
// selection; it also lengthens the wait of a special-event entry open at that moment. Share,
// more games and rate go to the remote configuration, and every button hides the
// level-complete ad.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Graphic.h"

namespace game {

class LevelComplete : public engine::Component {
public:
    static constexpr const char* kCoinsAddedToast = " Coins Added Successfully";
    static constexpr float kSpecialEventWaitMs = 60000;  // the special-event entry's wait after such a run

    static inline engine::Handle<LevelComplete> instance;  // read by the rewarded-video handler

    engine::Handle<engine::Text> totalCoinsText;
    engine::Handle<engine::Text> levelScoreText;
    engine::Handle<engine::Text> fourTimesScoreText;
    std::vector<int> scoreForLevels;  // coins per level, index = level number - 1 (the level catalog's)
    engine::Handle<engine::GameObject> fourtimesScorevideoBtn;  // hidden once the video has paid
    std::vector<int> randFreeRoamScore;  // consolation for a lost free-roam run (the economy's)
    int sessionBonus = 0;                // extra coins per free-roam run started, on a win

    int myScore = 0;        // earned in a level (levels and special events)
    int freeRoamScore = 0;  // earned in free roam
    int fourTimesScore = 0; // what the video pays: twice the earned amount

    void SetScoreForFreeRoam(int value);
    void SetScoreForLevels();
    void SetScoreFourTimes(int value);
    void AddCoinsToTotalFreeRoam();
    void AddCoinsToTotalLevels();
    void UpdateCoinsText(int coins);
    void ShowLCScoreToast(int val);
    void OnButtonClickEvent(std::string BtnName);

    // What finishing `level` with `levelsOpen` levels open leaves open: the next level opens
    // only for the highest open one, and none past the last level.
    static int LevelsOpenAfter(int level, int levelsOpen);

    const engine::MethodTable& Methods() const override;

protected:
    void Awake() override;
    void Start() override;

private:
    void AddCoinsOfMode();
    void PayNothingForPlayerLevel();  // a player's own level: no coins, nothing opens
    bool VideoOfferShown() const;
    void ShowBalance();
};

}  // namespace game
