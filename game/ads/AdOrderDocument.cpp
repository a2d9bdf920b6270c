#include "ads/AdOrderDocument.h"

#include <sstream>

namespace game {
namespace {

// The path as the document's first users wrote it, trailing space and all; the reader ignores
// spaces around a step.
constexpr const char* kPriorityPath = "Tallowfinch/AdNetworkPriority ";

std::string ListText(const std::vector<float>& values) {
    std::ostringstream out;
    out << '[';
    for (std::size_t i = 0; i < values.size(); ++i) out << (i ? ", " : "") << values[i];
    out << ']';
    return out.str();
}

}  // namespace

AdOrderRead ReadAdOrder(std::string_view text, AdOrder& order) {
    AdOrderRead result;
    xml::AttributeReader read(xml::XmlDocument::Parse(text));
    auto stop = [&] {
        result.problem = read.problem();
        return result;
    };
    if (!read.Text(kPriorityPath, "interstitialPriority", order.interstitialAdNetworkPriority)) return stop();
    result.taken.emplace_back("interstitialAdNetworkPriority", order.interstitialAdNetworkPriority);
    if (!read.Text(kPriorityPath, "rewardedPriority", order.rewardedAdNetworkPriority)) return stop();
    result.taken.emplace_back("rewardedAdNetworkPriority", order.rewardedAdNetworkPriority);
    if (!read.Int(kPriorityPath, "interstitialAdInterval", order.interstitialAdNetworkInterval)) return stop();
    result.taken.emplace_back("interstitialAdNetworkInterval", std::to_string(order.interstitialAdNetworkInterval));
    if (!read.Int(kPriorityPath, "rewardedAdInterval", order.rewardedAdNetworkInterval)) return stop();
    result.taken.emplace_back("rewardedAdNetworkInterval", std::to_string(order.rewardedAdNetworkInterval));
    // A list is split after both intervals were read; its problem names the list's own attribute.
    auto listStop = [&](const char* attribute) {
        result.problem = read.problem();
        result.problem->attribute = attribute;
        return result;
    };
    if (!read.FloatList(order.interstitialAdNetworkPriority, '_', order.interstitialAdNetworkPriorityArray)) {
        return listStop("interstitialPriority");
    }
    result.taken.emplace_back("interstitialAdNetworkPriorityArray", ListText(order.interstitialAdNetworkPriorityArray));
    if (!read.FloatList(order.rewardedAdNetworkPriority, '_', order.rewardedAdNetworkPriorityArray)) {
        return listStop("rewardedPriority");
    }
    result.taken.emplace_back("rewardedAdNetworkPriorityArray", ListText(order.rewardedAdNetworkPriorityArray));
    return result;
}

}  // namespace game
