#include "pages/ModeSelectManager.h"

#include "engine/DeviceServices.h"
#include "engine/Engine.h"
#include "engine/MethodTable.h"
#include "progress/SceneChange.h"
#include "ui/SoundManager.h"
#include "progress/GameEnumsManager.h"
#include "progress/SceneNames.h"
#include "replay/ReplayFiles.h"

namespace game {
namespace {

struct ModeButton {
    const char* name;
    ModeType mode;
    const char* scene;  // reached through the loading page
};
constexpr ModeButton kModeButtons[] = {
    {"SinglePlayerSelectBtn", ModeType::freeRoam, scenes::kCharacterSelection},
    {"CareerModeBtn", ModeType::Levels, scenes::kLevelSelection},
    {"MultiplayerSelectBtn", ModeType::multiplayer, scenes::kLevelSelection},  // a ghost race
    {"SpecialEventBtn", ModeType::specialEvent, scenes::kCharacterSelection},
};

}  // namespace

const engine::MethodTable& ModeSelectManager::Methods() const {
    static const engine::MethodTable table{{
        engine::Method("OnButtonClickEvent", &ModeSelectManager::OnButtonClickEvent),
    }};
    return table;
}

void ModeSelectManager::Awake() { instance = this; }

void ModeSelectManager::Start() {
    if (auto* text = totalCoinsText.get()) text->text = std::to_string(GameEnumsManager::TotalCoins());
}

void ModeSelectManager::OnButtonClickEvent(const std::string& BtnName) {
    if (BtnName == "BackBtn") {
        SoundManager::Click();
        SceneChange::Load(scenes::kMenu);
    }
    for (const ModeButton& button : kModeButtons) {
        // The mode is only set by the press that really leaves, so a late second press in the
        // same frame cannot change the mode under the scene the first one chose.
        if (BtnName == button.name && SceneChange::Available()) {
            SoundManager::Click();
            if (button.mode == ModeType::multiplayer && replay::SharedReplayCount() == 0) {
                // Nothing to race yet: the card says how to get a ghost, and so does the press.
                engine::Engine::Get().devices().toasts->Show("No shared replays yet: put a friend's .rpl file in " +
                                                             replay::SharedFolder().string());
                continue;
            }
            modetype = button.mode;
            SceneChange::ViaLoading(button.scene);
        }
    }
}

}  // namespace game
