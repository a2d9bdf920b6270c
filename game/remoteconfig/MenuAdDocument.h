// The menu-ad document, shared by every game of a category: one promoted game for the menu ad
// and four for the exit page with cross-promotion.
//
//   <GameCategory>
//     <commongame MenuAdImageurl="..." MenuAdImgLink="..."/>
//     <ExitAd1 ExitAdImageLink1="..." ExitAdImageUrl1="..."/>
//     <ExitAd2 ExitAdImageUrl2="..." ExitAdImageLink2="..."/>   ...to ExitAd4
//   </GameCategory>
#pragma once

#include <string>

#include "remoteconfig/DocumentRead.h"
#include "xml/XmlDocument.h"

namespace game {

inline constexpr const char* kMenuAdRoot = "GameCategory";
inline constexpr const char* kMenuAdFileName = "adsetup.xml";

struct MenuAdDocumentFields {
    std::string MenuAdImageUrl;
    std::string MenuAdImageLink;
    std::string ExitAdImgUrl1, ExitAdImgUrl2, ExitAdImgUrl3, ExitAdImgUrl4;
    std::string ExitAdImgLink1, ExitAdImgLink2, ExitAdImgLink3, ExitAdImgLink4;

    // Exit ad k, 1 to 4.
    std::string& ExitAdImgUrl(int k);
    std::string& ExitAdImgLink(int k);
};

// Reads the ten values in order into `fields`. The menu ad's image may be fetched once the
// read has taken 2 values, exit ad k's (1 to 4) once it has taken 2 + 2k.
DocumentRead ReadMenuAdDocument(xml::XmlDocument document, MenuAdDocumentFields& fields);

}  // namespace game
