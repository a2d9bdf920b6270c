// The simulated ad networks advertise the maker's other games: the four games of the
// configuration document's more-games list, each with its card (once downloaded), a name and
// its store link for the Install button. A game whose link is this game's own store page is
// left out, so an ad never offers the game the player is already playing.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "adsdk/HouseAd.h"
#include "remoteconfig/MoreGamesDocument.h"

namespace game {

// "images/rivet_racer.png" -> "Rivet Racer": the document names each game only by its card and
// its link, and the cards are named after their games. "" when the address has no file name.
std::string GameNameFromCardAddress(const std::string& address);

// The ads for `fields`' games that have a link, in the list's order; `cardFiles` holds each
// game's saved card ("" while it has none).
std::vector<adsdk::HouseAd> PromotedHouseAds(const MoreGamesDocumentFields& fields,
                                             const std::array<std::string, 4>& cardFiles,
                                             const std::string& ownIdentifier);

// Hands the list to both networks.
void PublishHouseAds(std::vector<adsdk::HouseAd> ads);

}  // namespace game
