// The configuration document: the switches and lists behind the page actions.
//
//   <TallowFinch>
//     <ShowAds showMenuAd="1" AdsActive="1" showExitPage="1"/>
//     <AdsInPages pagetype="1_0_0_1_1_0"/>      one switch per page, 1 shows an interstitial
//     <RateUs RateLevelNum="3 7"/>              levels after which the rate popup opens
//     <ShareUs ShareLevelNum="5 9"/>            levels after which the share popup opens
//     ...the more-games elements (MoreGamesDocument.h)
//   </TallowFinch>
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "remoteconfig/DocumentRead.h"
#include "xml/XmlDocument.h"

namespace game {

inline constexpr const char* kConfigRoot = "TallowFinch";
inline constexpr const char* kConfigFileName = "Pennywhistle.xml";  // the saved copy in the data directory

// The values the document sets; before a read they hold what the scene set.
struct ConfigDocumentFields {
    std::int32_t showMenuAd = 0;    // 1 enables the menu ad
    std::int32_t showAds = 0;       // 1 enables the page interstitials
    std::int32_t showExitPage = 0;  // 1 lets the back key open the exit page with promoted games
    std::string adsinPages;         // the raw per-page interstitial list
    // By position: menu, level selection, upgrade, level complete, level fail, pause.
    std::vector<float> adsInPageType;
    std::string RateLvlNum;
    std::vector<float> RateData;    // level numbers; the first two count
    std::string ShareLevelNum;
    std::vector<float> ShareData;   // level numbers; the first two count
};

// Reads the nine values in order into `fields`.
DocumentRead ReadConfigDocument(xml::XmlDocument document, ConfigDocumentFields& fields);

}  // namespace game
