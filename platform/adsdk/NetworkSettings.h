// How a simulated network behaves for one kind of ad: whether it has ads to give, how long a
// load takes and whether loads fail, and how long a shown ad keeps the player. Delays are real
// (unscaled) seconds: the game may pause its own time while an ad shows.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace adsdk {

struct NetworkSettings {
    bool fill = true;                // false: every load answers "no fill"
    float loadDelaySeconds = 0.5f;   // from a load request to its answer
    bool failLoads = false;          // true: every load fails with a network error
    float closeDelaySeconds = 3.0f;  // before a shown ad offers its close button
    float videoSeconds = 15.0f;      // a rewarded video's length: it pays only when watched to the end
    float retryDelaySeconds = 10.0f; // an ad the network loads by itself is tried again after a miss

    // Reads "fill=0,delay=1.5,fail=1,close=3,video=15,retry=10" (any subset, any order) over
    // `base`. Null with `error` naming the first bad entry.
    static std::optional<NetworkSettings> Parse(std::string_view text, std::string& error,
                                                const NetworkSettings& base);
    static std::optional<NetworkSettings> Parse(std::string_view text, std::string& error);
};

}  // namespace adsdk
