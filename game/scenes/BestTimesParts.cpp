/*
 * Builds the interface pieces that show best times, medals and ghost counts. The badges are
 * finished when made, from the stored best or the count passed in. The run-times card is only laid
 * out here with placeholder texts, and its parts are handed to the RunTimesCard component that
 * fills them in. MedalColor gives the badge and the card the same colours.
 */
#include "scenes/BestTimesParts.h"

#include <algorithm>

#include "i18n/Translate.h"
#include "pages/RunTimesCard.h"
#include "replay/BestTimes.h"
#include "ui/PageLayout.h"

namespace game::scenes {

using namespace ui;

engine::Color MedalColor(int medal) {
    switch (static_cast<replay::Medal>(medal)) {
        case replay::Medal::Gold: return {1.0f, 0.8f, 0.18f};
        case replay::Medal::Silver: return {0.8f, 0.83f, 0.9f};
        case replay::Medal::Bronze: return {0.85f, 0.52f, 0.28f};
        case replay::Medal::None: break;
    }
    // Reached by None and by numbers outside the enum, so an unexpected medal gets the muted
    // colour.
    return palette::kMuted;
}

void MakeBestBadge(engine::GameObject& card, int level) {
    const std::optional<replay::LevelBest> best = replay::BestOf(level);
    if (!best) return;
    const std::string name = "Level" + std::to_string(level) + "Best";
    // The level number is part of the object names, which keeps them distinct when a page shows
    // many cards.
    engine::Image& badge = MakePanel(card, name, kTopRight, {-46, -16}, {84, 24},
                                     MedalColor(static_cast<int>(best->medal)), 12);
    MakeText(badge.gameObject(), name + "Time", replay::RaceTimeText(best->seconds), kCentre, {0, 0}, {84, 24}, 15,
             palette::kNight)
        .bold = true;
}

void MakeGhostCountBadge(engine::GameObject& card, int level, int shared) {
    // A count of 5 reads "3 GHOSTS"; zero and negative counts leave the card without a badge.
    shared = std::min(shared, 3);
    if (shared <= 0) return;
    const std::string name = "Level" + std::to_string(level) + "Ghosts";
    // Same corner, offset and size as the best-time badge, so a card given both would have one
    // covering the other.
    engine::Image& badge = MakePanel(card, name, kTopRight, {-46, -16}, {84, 24}, engine::Color{0.7f, 0.88f, 1.0f}, 12);
    MakeText(badge.gameObject(), name + "Count", i18n::Fill(i18n::TrN("{} GHOST", "{} GHOSTS", shared), shared), kCentre,
             {0, 0}, {84, 24}, 14, palette::kNight)
        .bold = true;
}

void MakeRunTimesCard(engine::GameObject& canvas) {
    engine::Image& panel = MakePanel(canvas, "RunTimes", kTopLeft, {155, -124}, {230, 216}, palette::kPanel, 18);
    engine::GameObject& card = panel.gameObject();
    auto& times = card.AddComponent<RunTimesCard>();
    // Medal n goes to slot n - 1, so gold, number 3, lands in medalColors[2]; number 0 has its own
    // field.
    for (int medal = 1; medal <= 3; ++medal) times.medalColors[medal - 1] = MedalColor(medal);
    times.noMedalColor = MedalColor(0);
    MakeText(card, "RunTimeLabel", "THIS RUN", kTop, {0, -22}, {200, 24}, 17, palette::kMuted);
    engine::Text& time = MakeText(card, "RunTimeText", "0:00.00", kTop, {0, -54}, {210, 40}, 34, palette::kText);
    time.bold = true;
    times.timeText = &time;
    MakeText(card, "BestTimeLabel", "BEST", kTop, {-58, -92}, {80, 26}, 18, palette::kMuted);
    times.bestText = &MakeText(card, "BestTimeText", "0:00.00", kTop, {34, -92}, {120, 26}, 22, palette::kText);

    engine::Image& medal = MakePanel(card, "MedalBadge", kTop, {-50, -126}, {104, 28}, palette::kMuted, 14);
    times.medalBadge = &medal;
    engine::Text& medalText = MakeText(medal.gameObject(), "MedalText", "", kCentre, {0, 0}, {104, 28}, 15, palette::kNight);
    medalText.bold = true;
    times.medalText = &medalText;
    engine::Image& tag = MakePanel(card, "NewBestTag", kTop, {56, -126}, {100, 28}, palette::kAccent, 14);
    MakeText(tag.gameObject(), "NewBestText", "NEW BEST", kCentre, {0, 0}, {100, 28}, 15, palette::kNight).bold = true;
    times.newBestTag = &tag.gameObject();

    engine::Button& share = MakeBoundButton(card, "ShareReplayBtn", "SHARE REPLAY", kTop, {0, -178}, {200, 48}, times,
                                            "ShareReplay", {}, 19, palette::kCard, palette::kText);
    times.shareButton = &share.gameObject();
    // These two lines lie over the share button's place and start empty, so they show nothing
    // until text is set.
    times.sharedText = &MakeText(card, "SharedReplayFolder", "", kTop, {0, -166}, {220, 22}, 14, palette::kMuted);
    times.sharedName = &MakeText(card, "SharedReplayName", "", kTop, {0, -188}, {220, 22}, 14, palette::kText);
}

}  // namespace game::scenes
