/*
 * Turns the promoted games read from the configuration document into house ads and gives the same
 * list to both networks. Games are matched with their saved cards by position, and each name is
 * worked out from the card's address.
 */
#include "remoteconfig/PromotedHouseAds.h"

#include <cctype>

#include "adsdk/MediationNetwork.h"
#include "adsdk/VendorAdNetwork.h"
#include "remoteconfig/MoreGamesDocument.h"

namespace game {

std::string GameNameFromCardAddress(const std::string& address) {
    // The query goes first, as it could hold a slash or dot of its own:
    // "images/rivet_racer.png?v=1/2" becomes "rivet_racer.png", then "rivet_racer".
    std::string path = address.substr(0, address.find_first_of("?#"));
    const std::size_t slash = path.find_last_of('/');
    if (slash != std::string::npos) path = path.substr(slash + 1);
    path = path.substr(0, path.find('.'));
    std::string name;
    bool wordStart = true;
    for (char c : path) {
        if (c == '_' || c == '-' || c == ' ') {
            // A run of separators gives one space and leading ones give none, so "_red--fox"
            // becomes "Red Fox".
            if (!name.empty() && name.back() != ' ') name += ' ';
            wordStart = true;
            continue;
        }
        name += wordStart ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        wordStart = false;
    }
    while (!name.empty() && name.back() == ' ') name.pop_back();
    return name;
}

std::vector<adsdk::HouseAd> PromotedHouseAds(const MoreGamesDocumentFields& fields,
                                             const std::array<std::string, 4>& cardFiles,
                                             const std::string& ownIdentifier) {
    std::vector<adsdk::HouseAd> ads;
    for (int k = 1; k <= 4; ++k) {
        const std::string& link = fields.MoreGamesImgLink(k);
        if (link.empty()) continue;
        // With an empty identifier the search would be for just "id=", which would drop every
        // store link that has an id, so the test is then skipped.
        if (!ownIdentifier.empty() && link.find("id=" + ownIdentifier) != std::string::npos) continue;
        adsdk::HouseAd ad;
        ad.name = GameNameFromCardAddress(fields.moreGamesUrl[static_cast<std::size_t>(k - 1)]);
        if (ad.name.empty()) ad.name = "More from our studio";
        ad.tagline = "Another game from the makers of this one";
        ad.imageFile = cardFiles[static_cast<std::size_t>(k - 1)];
        ad.link = link;
        ads.push_back(std::move(ad));
    }
    return ads;
}

void PublishHouseAds(std::vector<adsdk::HouseAd> ads) {
    // The first network gets the list while it is still whole; the move has to come last.
    adsdk::MediationNetwork::Get().SetHouseAds(ads);
    adsdk::VendorAdNetwork::Get().SetHouseAds(std::move(ads));
}

}  // namespace game
