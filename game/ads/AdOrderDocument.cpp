/*
 * Turns the ad-order XML into an AdOrder through one fixed sequence of reads: both priority texts,
 * both intervals, then the two texts split into number lists. As the first bad value ends the
 * read, this sequence decides which fields are new and which stay old.
 */
#include "ads/AdOrderDocument.h"

#include "xml/XmlDocument.h"

namespace game {
namespace {

constexpr const char* kPriorityPath = "Tallowfinch/AdNetworkPriority";

}  // namespace

DocumentRead ReadAdOrder(std::string_view text, AdOrder& order) {
    TracedReader read(xml::XmlDocument::Parse(text));
    read.Text(kPriorityPath, "interstitialPriority", order.interstitialAdNetworkPriority,
              "interstitialAdNetworkPriority");
    read.Text(kPriorityPath, "rewardedPriority", order.rewardedAdNetworkPriority, "rewardedAdNetworkPriority");
    read.Int(kPriorityPath, "interstitialAdInterval", order.interstitialAdNetworkInterval,
             "interstitialAdNetworkInterval");
    read.Int(kPriorityPath, "rewardedAdInterval", order.rewardedAdNetworkInterval, "rewardedAdNetworkInterval");
    // Splits the text read above, so "3_2" becomes 3 and 2.
    read.FloatList("Tallowfinch/AdNetworkPriority interstitialPriority", order.interstitialAdNetworkPriority, '_',
                   order.interstitialAdNetworkPriorityArray, "interstitialAdNetworkPriorityArray");
    read.FloatList("Tallowfinch/AdNetworkPriority rewardedPriority", order.rewardedAdNetworkPriority, '_',
                   order.rewardedAdNetworkPriorityArray, "rewardedAdNetworkPriorityArray");
    DocumentRead record = read.Finish();
    // The lists are split after both intervals were read, so the reader would name the last
    // interval; the problem names the list's own attribute instead.
    if (record.problem && record.problem->piece >= 0) {
        // Four values taken means the fifth read, the interstitial list, failed; otherwise it was
        // the rewarded one. This count must follow any change to the reads above.
        record.problem->attribute = record.taken.size() == 4 ? "interstitialPriority" : "rewardedPriority";
    }
    return record;
}

}  // namespace game
