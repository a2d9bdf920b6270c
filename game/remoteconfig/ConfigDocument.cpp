/*
 * Copies the configuration document into the fields through one reader, in a fixed order that
 * decides how much of a faulty document is applied. Each list is taken first as raw text and then
 * split from that same field, so a Text call must stay ahead of its FloatList.
 */
#include "remoteconfig/ConfigDocument.h"

namespace game {

DocumentRead ReadConfigDocument(xml::XmlDocument document, ConfigDocumentFields& fields) {
    TracedReader read(std::move(document));
    read.Int("TallowFinch/ShowAds", "showMenuAd", fields.showMenuAd, "showMenuAd");
    read.Int("TallowFinch/ShowAds", "AdsActive", fields.showAds, "showAds");
    read.Int("TallowFinch/ShowAds", "showExitPage", fields.showExitPage, "showExitPage");
    read.Text("TallowFinch/AdsInPages", "pagetype", fields.adsinPages, "adsinPages");
    // "1_0_0_1_1_0" gives six numbers here; the level lists split at a space, so "3 7" gives 3 and
    // 7.
    read.FloatList("TallowFinch/AdsInPages pagetype", fields.adsinPages, '_', fields.adsInPageType, "adsInPageType");
    read.Text("TallowFinch/RateUs", "RateLevelNum", fields.RateLvlNum, "RateLvlNum");
    read.FloatList("TallowFinch/RateUs RateLevelNum", fields.RateLvlNum, ' ', fields.RateData, "RateData");
    read.Text("TallowFinch/ShareUs", "ShareLevelNum", fields.ShareLevelNum, "ShareLevelNum");
    read.FloatList("TallowFinch/ShareUs ShareLevelNum", fields.ShareLevelNum, ' ', fields.ShareData, "ShareData");
    return read.Finish();
}

}  // namespace game
