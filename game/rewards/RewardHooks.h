// What the rewards reach in the pages above them: the level-complete page's double-coins offer.
// The scene table fills these in when it registers the scenes (game/scenes/PageActionWiring.cpp);
// one left empty acts as if the page were not open.
#pragma once

#include <functional>
#include <optional>

namespace game {

struct RewardHooks {
    // What the open level-complete page's video offer pays (LevelComplete.instance->fourTimesScore),
    // or nothing when no such page is open.
    std::function<std::optional<int>()> levelCompleteOfferCoins;
    // Hides that offer once the video has paid: it cannot be taken twice.
    std::function<void()> closeLevelCompleteOffer;

    static RewardHooks& Get();
};

}  // namespace game
