/*
 * Works out what a run earned when the page opens, but adds it to the balance only when a button
 * is pressed. Start picks the calculation by mode and leaves the result in myScore or
 * freeRoamScore; OnButtonClickEvent later pays from the matching field through AddCoinsOfMode and
 * then asks for the next scene. Until then the balance label shows the coins without this run's.
 * The paying methods have no guard of their own against a second call, so the rule of paying once
 * rests on the checks in OnButtonClickEvent.
 */
#include "pages/LevelComplete.h"

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "gameplay/InGameManager.h"
#include "gameplay/PreLC.h"
#include "pages/ModeSelectManager.h"
#include "progress/SceneChange.h"
#include "ui/SoundManager.h"
#include "progress/GameEnumsManager.h"
#include "progress/LevelCatalog.h"
#include "remoteconfig/Gameconfigs.h"
#include "remoteconfig/OrchidMoreGames.h"
#include "rewards/SpecialEvent.h"

namespace game {
namespace {

void ShowToast(const std::string& text) {
    // Without a Gameconfigs instance the message is dropped; the coins it speaks of are added all
    // the same.
    if (Gameconfigs::instance) Gameconfigs::instance->ShowToast(text);
}

}  // namespace

const engine::MethodTable& LevelComplete::Methods() const {
    static const engine::MethodTable table{{
        engine::Method("SetScoreForFreeRoam", &LevelComplete::SetScoreForFreeRoam),
        engine::Method("SetScoreForLevels", &LevelComplete::SetScoreForLevels),
        engine::Method("SetScoreFourTimes", &LevelComplete::SetScoreFourTimes),
        engine::Method("AddCoinsToTotalFreeRoam", &LevelComplete::AddCoinsToTotalFreeRoam),
        engine::Method("AddCoinsToTotalLevels", &LevelComplete::AddCoinsToTotalLevels),
        engine::Method("UpdateCoinsText", &LevelComplete::UpdateCoinsText),
        engine::Method("ShowLCScoreToast", &LevelComplete::ShowLCScoreToast),
        engine::Method("OnButtonClickEvent", &LevelComplete::OnButtonClickEvent),
    }};
    return table;
}

// With 10 levels in the catalogue and 4 open, finishing level 4 gives 5 and finishing level 2
// leaves 4. Finishing level 10 with 10 open gives 11, one above the catalogue, and it stops there
// because no level up to 10 reaches 11. Readers of the count must allow for that extra one.
int LevelComplete::LevelsOpenAfter(int level, int levelsOpen) {
    return level >= levelsOpen && level <= LevelCatalog::Count() ? levelsOpen + 1 : levelsOpen;
}

void LevelComplete::Awake() { instance = this; }

void LevelComplete::Start() {
    if (SoundManager* sound = SoundManager::instance.get()) {
        // Stopping comes first; the other way round would silence the menu sound as well.
        sound->StopAll();
        sound->PlaySound(sound->Sound_Menu.get());
    }
    switch (ModeSelectManager::modetype) {
        case ModeType::Levels: {
            // This test has to come before the payment: a player's own level runs under the number
            // one past the catalogue, and SetScoreForLevels pays a number beyond its list like the
            // last level.
            if (!RunChoice::levelFile.empty()) {
                PayNothingForPlayerLevel();
                break;
            }
            const int level = GameEnumsManager::currentLevelNumber;
            const int open = GameEnumsManager::LevelsUnlocked();
            // The count is written only when it changes, so replaying an older level stores
            // nothing.
            if (const int after = LevelsOpenAfter(level, open); after != open) GameEnumsManager::SetLevelsUnlocked(after);
            SetScoreForLevels();
            break;
        }
        // Special events and ghost races are paid from the level list but leave the open-level
        // count alone.
        case ModeType::specialEvent:
            if (SpecialEvent* event = SpecialEvent::instance.get()) event->msToWait = kSpecialEventWaitMs;
            SetScoreForLevels();
            break;
        case ModeType::multiplayer:  // a ghost race pays the level's coins, as riding it again does
            SetScoreForLevels();
            break;
        case ModeType::freeRoam:
            // Reported before the score is set, unlike the other modes. The balance passed is the
            // same either way, since setting the score adds no coins.
            if (Gameconfigs::instance) {
                Gameconfigs::instance->RunActions(Pagetype::levelcomplete, GameEnumsManager::currentLevelNumber,
                                                  GameEnumsManager::TotalCoins());
            }
            SetScoreForFreeRoam(InGameManager::FinalScore);
            break;
    }
}

void LevelComplete::SetScoreForLevels() {
    // Level numbers start at 1, so level 3 reads entry 2. With 10 entries, level 12 gets the tenth
    // entry's coins, and an empty list gives 0.
    const int index = GameEnumsManager::currentLevelNumber - 1;
    if (index >= 0 && index < static_cast<int>(scoreForLevels.size())) {
        myScore = scoreForLevels[static_cast<std::size_t>(index)];
    } else {
        // Pay what the scene's last level pays rather than nothing for a finished run.
        myScore = scoreForLevels.empty() ? 0 : scoreForLevels.back();
        engine::Log::Error("LevelComplete: no coins given for level ", index + 1, " (", scoreForLevels.size(),
                           " levels in the scene); paying ", myScore);
    }
    if (levelScoreText) levelScoreText->text = std::to_string(myScore);
    ShowBalance();
    SetScoreFourTimes(myScore);
    if (Gameconfigs::instance) {
        Gameconfigs::instance->RunActions(Pagetype::levelcomplete, GameEnumsManager::currentLevelNumber,
                                          GameEnumsManager::TotalCoins());
    }
}

void LevelComplete::PayNothingForPlayerLevel() {
    // The zero is needed beyond the label: the home, cars and retry buttons still go through
    // AddCoinsToTotalLevels, which adds whatever myScore holds.
    myScore = 0;
    if (levelScoreText) levelScoreText->text = "0";
    // Hiding the button withdraws the video offer and also makes VideoOfferShown false, so
    // "NextBtn" skips the payment.
    engine::SetActive(fourtimesScorevideoBtn, false);
    ShowBalance();
    if (Gameconfigs::instance) {
        Gameconfigs::instance->RunActions(Pagetype::levelcomplete, GameEnumsManager::currentLevelNumber,
                                          GameEnumsManager::TotalCoins());
    }
}

// On a lost run the value passed in is thrown away and replaced by a random consolation amount; on
// a win it is the base for the session bonus.
void LevelComplete::SetScoreForFreeRoam(int value) {
    if (PreLC::freeRoamLoose) {
        if (randFreeRoamScore.empty()) {
            engine::Log::Error("LevelComplete: the scene gives no consolation amounts for a lost free-roam run");
            value = 0;
        } else {
            value = randFreeRoamScore[static_cast<std::size_t>(
                engine::Random::Range(0, static_cast<int>(randFreeRoamScore.size())))];
        }
        // The flag is used up here, so this loss does not turn a later win into a consolation. A
        // second call for the same run would take the winning branch.
        PreLC::freeRoamLoose = false;
    } else {
        // A result of 500 with a bonus of 20 and 3 sessions comes to 560.
        value += sessionBonus * InGameManager::IngameSessions();
    }
    if (levelScoreText) levelScoreText->text = std::to_string(value);
    ShowBalance();
    freeRoamScore = value;
    SetScoreFourTimes(value);
}

void LevelComplete::SetScoreFourTimes(int value) {
    // This only sets the offer and its label; no coins are added.
    fourTimesScore = 2 * value;
    if (fourTimesScoreText) fourTimesScoreText->text = std::to_string(fourTimesScore);
}

void LevelComplete::AddCoinsToTotalLevels() {
    GameEnumsManager::AddCoins(myScore);
    ShowToast(std::to_string(myScore) + kCoinsAddedToast);
}

void LevelComplete::AddCoinsToTotalFreeRoam() {
    GameEnumsManager::AddCoins(freeRoamScore);
    ShowToast(std::to_string(freeRoamScore) + kCoinsAddedToast);
}

void LevelComplete::UpdateCoinsText(int coins) {
    // Adding first lets the label include the new coins. The run's own earnings stay as they were
    // and are still due on leaving.
    GameEnumsManager::AddCoins(coins);
    ShowBalance();
}

void LevelComplete::ShowLCScoreToast(int val) { ShowToast(std::to_string(val) + "Coins added Successfully"); }

void LevelComplete::ShowBalance() {
    if (totalCoinsText) totalCoinsText->text = std::to_string(GameEnumsManager::TotalCoins());
}

// The button's own active state is the page's record that the video has not paid yet, so hiding it
// for another reason also changes what "NextBtn" pays.
bool LevelComplete::VideoOfferShown() const { return fourtimesScorevideoBtn && fourtimesScorevideoBtn->activeSelf(); }

void LevelComplete::AddCoinsOfMode() {
    switch (ModeSelectManager::modetype) {
        case ModeType::Levels:
        case ModeType::specialEvent:
        case ModeType::multiplayer:
            AddCoinsToTotalLevels();
            break;
        case ModeType::freeRoam:
            AddCoinsToTotalFreeRoam();
            break;
    }
}

void LevelComplete::OnButtonClickEvent(std::string BtnName) {
    SoundManager::Click();
    if (OrchidMoreGames::instance) OrchidMoreGames::instance->DisableLCAd();
    const ModeType mode = ModeSelectManager::modetype;
    if (Gameconfigs* config = Gameconfigs::instance.get()) {
        if (BtnName == "ShareBtn") config->ShareOurGame();
        if (BtnName == "MoreGamesBtn") config->ShowMoreGames();
        if (BtnName == "RateUsBtn") config->RateOurGame();
    }
    // A leaving press while a scene change is under way (a second button in the same frame) pays
    // nothing and goes nowhere: the first press has already paid and left.
    const bool leaving = BtnName == "NextBtn" || BtnName == "RetryBtn" || BtnName == "HomeBtn" || BtnName == "CarsBtn";
    if (leaving && !SceneChange::Available()) return;
    if (BtnName == "NextBtn" || BtnName == "RetryBtn") {
        // After the double-coins video has paid, "NextBtn" adds nothing more; "RetryBtn" still does.
        if (BtnName == "RetryBtn" || VideoOfferShown()) AddCoinsOfMode();
        if (mode == ModeType::Levels || mode == ModeType::multiplayer) SceneChange::ViaLoading("LevelSelection");
        if (mode == ModeType::freeRoam || mode == ModeType::specialEvent) SceneChange::ViaLoading("ModeSelection");
    }
    if (BtnName == "HomeBtn") {
        // Unlike "NextBtn", home and cars do not look at the video offer: with 100 earned, they
        // add 100 even after the video has paid.
        AddCoinsOfMode();
        SceneChange::ViaLoading("MenuScene");
    }
    if (BtnName == "CarsBtn") {
        AddCoinsOfMode();
        SceneChange::ViaLoading("CarSelection");
    }
}

}  // namespace game
