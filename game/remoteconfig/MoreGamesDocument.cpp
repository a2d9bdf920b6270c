/*
 * Copies the level-complete ad, the four panel games and the four icons out of the document
 * through one TracedReader. The order of the reads is part of the contract, because callers
 * compare the number of values taken with fixed thresholds to decide which images they may fetch.
 */
#include "remoteconfig/MoreGamesDocument.h"

namespace game {

// The caller keeps k within 1 to 4, as links[k - 1] is read without a range check.
std::string& MoreGamesDocumentFields::MoreGamesImgLink(int k) {
    std::string* links[] = {&MoreGamesImgLink1, &MoreGamesImgLink2, &MoreGamesImgLink3, &MoreGamesImgLink4};
    return *links[k - 1];
}

const std::string& MoreGamesDocumentFields::MoreGamesImgLink(int k) const {
    return const_cast<MoreGamesDocumentFields&>(*this).MoreGamesImgLink(k);
}

DocumentRead ReadMoreGamesDocument(xml::XmlDocument document, MoreGamesDocumentFields& fields) {
    TracedReader read(std::move(document));
    read.Text("TallowFinch/LCAd", "lcadurl", fields.lcAdUrl, "LcAdImg address");
    read.Text("TallowFinch/LCAd", "lcadlink", fields.LcAdLink, "LcAdLink");
    read.Int("TallowFinch/LCAd", "showlcad", fields.showLcAd, "showLcAd");
    for (std::size_t i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i + 1);
        const std::string element = "TallowFinch/MoreGames" + n;
        read.Text(element, "MoreGamesImageUrl" + n, fields.moreGamesUrl[i], "MoreGamesImg" + n + " address");
        read.Text(element, "MoreGamesImageLink" + n, fields.MoreGamesImgLink(static_cast<int>(i) + 1), "MoreGamesImgLink" + n);
    }
    for (std::size_t i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i + 1);
        // The trace label counts from 0 and the attribute from 1, so Icon1 is reported as
        // "moreGamesIcon 0 address".
        read.Text("TallowFinch/SmallMG_Icons", "Icon" + n, fields.iconUrl[i], "moreGamesIcon " + std::to_string(i) + " address");
    }
    return read.Finish();
}

}  // namespace game
