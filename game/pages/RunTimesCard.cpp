/*
 * Fills the level-complete card in Start from the finish that RunTape holds; with no finish there,
 * the card turns itself off. ShareReplay then writes the best run to a file and reports the
 * outcome on the card, in the log and, on success, in a toast. The shared_ flag limits this to one
 * successful share per card.
 */
#include "pages/RunTimesCard.h"

#include <filesystem>

#include "engine/DeviceServices.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "gameplay/RunTape.h"
#include "ui/SoundManager.h"
#include "progress/GameEnumsManager.h"
#include "replay/ReplayFiles.h"
#include "i18n/Translate.h"

namespace game {
namespace {

// The titles are only marked for translation here; Start passes the result through Tr when it
// shows it.
const char* MedalTitle(replay::Medal medal) {
    switch (medal) {
        case replay::Medal::Gold: return i18n::N_("GOLD");
        case replay::Medal::Silver: return i18n::N_("SILVER");
        case replay::Medal::Bronze: return i18n::N_("BRONZE");
        case replay::Medal::None: break;
    }
    return i18n::N_("NO MEDAL");
}

void SetText(const engine::Handle<engine::Text>& text, const std::string& value) {
    if (text) text->text = value;
}

}  // namespace

const engine::MethodTable& RunTimesCard::Methods() const {
    static const engine::MethodTable table{{engine::Method("ShareReplay", &RunTimesCard::ShareReplay)}};
    return table;
}

void RunTimesCard::Start() {
    const std::optional<replay::FinishRecord>& finish = RunTape::lastFinish;
    if (!finish) {
        gameObject().SetActive(false);
        return;
    }
    SetText(timeText, replay::RaceTimeText(finish->seconds));
    SetText(bestText, replay::RaceTimeText(finish->best.seconds));
    engine::SetActive(newBestTag, finish->newBest);
    const replay::Medal medal = finish->best.medal;
    if (medalBadge && medal == replay::Medal::None) medalBadge->color = noMedalColor;
    // Relies on Bronze, Silver and Gold having the values 1 to 3, to match the order of
    // medalColors: Bronze gives index 0, Gold index 2. None has no entry, hence its own branch.
    if (medalBadge && medal != replay::Medal::None) medalBadge->color = medalColors[static_cast<int>(medal) - 1];
    SetText(medalText, i18n::Tr(MedalTitle(medal)));
    std::error_code ec;
    // The error_code overload reports failure without throwing; a path that cannot be checked
    // counts as missing and hides the button.
    const bool bestKept = std::filesystem::exists(replay::BestRunPath(GameEnumsManager::currentLevelNumber), ec);
    engine::SetActive(shareButton, bestKept);
    SetText(sharedText, "");
    SetText(sharedName, "");
}

void RunTimesCard::ShareReplay() {
    if (shared_) return;
    SoundManager::Click();
    std::filesystem::path written;
    const std::string problem = replay::ShareBestRun(GameEnumsManager::currentLevelNumber, written);
    if (!problem.empty()) {
        engine::Log::Warning("share replay: ", problem);
        SetText(sharedText, i18n::Tr("Could not save the replay"));
        return;
    }
    // Set only after the write has succeeded, so a failed attempt leaves the button usable for
    // another try.
    shared_ = true;
    engine::Log::Info("replay shared: ", written.string());
    // The folder is the data folder's; the whole path goes to the toast and the log.
    SetText(sharedText, i18n::Tr("Saved in replays/share:"));
    SetText(sharedName, written.filename().string());
    engine::Engine::Get().devices().toasts->Show("Replay saved to " + written.string() +
                                                 ": a friend puts it in their replays/shared folder");
    engine::SetActive(shareButton, false);
}

}  // namespace game
