/*
 * Fills the menu-ad fields from an XML document through one TracedReader, in a fixed order that
 * callers rely on when they judge by the count how far a read got.
 */
#include "remoteconfig/MenuAdDocument.h"

namespace game {

// k counts from 1 and is not range-checked, so 0 or 5 would index outside the array. The reference
// is to the member itself, so writing through it changes the fields.
std::string& MenuAdDocumentFields::ExitAdImgUrl(int k) {
    std::string* urls[] = {&ExitAdImgUrl1, &ExitAdImgUrl2, &ExitAdImgUrl3, &ExitAdImgUrl4};
    return *urls[k - 1];
}

std::string& MenuAdDocumentFields::ExitAdImgLink(int k) {
    std::string* links[] = {&ExitAdImgLink1, &ExitAdImgLink2, &ExitAdImgLink3, &ExitAdImgLink4};
    return *links[k - 1];
}

DocumentRead ReadMenuAdDocument(xml::XmlDocument document, MenuAdDocumentFields& fields) {
    TracedReader read(std::move(document));
    read.Text("GameCategory/commongame", "MenuAdImageurl", fields.MenuAdImageUrl, "MenuAdImageUrl");
    read.Text("GameCategory/commongame", "MenuAdImgLink", fields.MenuAdImageLink, "MenuAdImageLink");
    for (int k = 1; k <= 4; ++k) {
        const std::string n = std::to_string(k);
        const std::string element = "GameCategory/ExitAd" + n;
        // For k = 2 this pair brings the count to 6, matching the 2 + 2k promised in the header.
        std::string& url = fields.ExitAdImgUrl(k);
        std::string& link = fields.ExitAdImgLink(k);
        // The first exit ad lists its link before its address; the others the other way round.
        if (k == 1) {
            read.Text(element, "ExitAdImageLink" + n, link, "ExitAdImgLink" + n);
            read.Text(element, "ExitAdImageUrl" + n, url, "ExitAdImgUrl" + n);
        } else {
            read.Text(element, "ExitAdImageUrl" + n, url, "ExitAdImgUrl" + n);
            read.Text(element, "ExitAdImageLink" + n, link, "ExitAdImgLink" + n);
        }
    }
    return read.Finish();
}

}  // namespace game
