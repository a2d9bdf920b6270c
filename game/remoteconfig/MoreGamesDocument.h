// The more-games elements of the configuration document: the level-complete ad, the four games
// of the more-games panel and the four small icons.
//
//   <LCAd lcadurl="..." lcadlink="..." showlcad="1"/>
//   <MoreGames1 MoreGamesImageUrl1="..." MoreGamesImageLink1="..."/>   ...to MoreGames4
//   <SmallMG_Icons Icon1="..." Icon2="..." Icon3="..." Icon4="..."/>
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "remoteconfig/DocumentRead.h"
#include "xml/XmlDocument.h"

namespace game {

struct MoreGamesDocumentFields {
    std::string lcAdUrl;
    std::string LcAdLink;
    std::int32_t showLcAd = 0;  // 1 enables the small icon and the level-complete ad
    std::array<std::string, 4> moreGamesUrl;      // the panel's four images
    std::string MoreGamesImgLink1, MoreGamesImgLink2, MoreGamesImgLink3, MoreGamesImgLink4;
    std::array<std::string, 4> iconUrl;           // the four small icons

    // Game k's store link, 1 to 4.
    std::string& MoreGamesImgLink(int k);
    const std::string& MoreGamesImgLink(int k) const;
};

// Reads the fifteen values in order into `fields`. Images may be fetched as their addresses
// arrive: the level-complete ad's once 3 values are taken, game k's (1 to 4) once 3 + 2k are,
// and the icons only once all fifteen are.
DocumentRead ReadMoreGamesDocument(xml::XmlDocument document, MoreGamesDocumentFields& fields);

}  // namespace game
