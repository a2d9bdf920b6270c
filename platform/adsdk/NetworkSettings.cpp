/*
 * Parses a comma-separated list of key=value entries into network settings. Each entry is split
 * off the front of the text, checked by the reader for its type and written to a copy of the base
 * settings. The first bad entry ends the parse with an error message and no settings.
 */
#include "adsdk/NetworkSettings.h"

#include <charconv>
#include <cmath>

namespace adsdk {
namespace {

std::optional<float> ReadSeconds(std::string_view value) {
    float seconds = 0;
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), seconds);
    // The whole value must be used up, so "1.5s" is refused. The finite test is needed because
    // from_chars also accepts "inf" and "nan".
    if (ec != std::errc{} || end != value.data() + value.size() || !std::isfinite(seconds) || seconds < 0) {
        return std::nullopt;
    }
    return seconds;
}

std::optional<bool> ReadSwitch(std::string_view value) {
    if (value == "1" || value == "true" || value == "yes") return true;
    if (value == "0" || value == "false" || value == "no") return false;
    return std::nullopt;
}

}  // namespace

std::optional<NetworkSettings> NetworkSettings::Parse(std::string_view text, std::string& error) {
    return Parse(text, error, NetworkSettings{});
}

std::optional<NetworkSettings> NetworkSettings::Parse(std::string_view text, std::string& error,
                                                      const NetworkSettings& base) {
    // Working on a copy leaves the base untouched; keys not named keep its values, and a repeated
    // key takes its last value.
    NetworkSettings settings = base;
    while (!text.empty()) {
        const std::size_t comma = text.find(',');
        const std::string_view entry = text.substr(0, comma);
        // For "delay=2,fail=1" the entry is "delay=2" and "fail=1" remains. A trailing comma
        // leaves empty text and ends the loop, while a leading comma yields an empty entry, which
        // is an error.
        text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
        const std::size_t equals = entry.find('=');
        const std::string_view key = entry.substr(0, equals);
        const std::string_view value = equals == std::string_view::npos ? std::string_view{} : entry.substr(equals + 1);

        // An entry without "=" is refused, even if its key is known.
        bool ok = equals != std::string_view::npos;
        if (ok && (key == "fill" || key == "fail")) {
            const auto on = ReadSwitch(value);
            ok = on.has_value();
            if (ok) (key == "fill" ? settings.fill : settings.failLoads) = *on;
        } else if (ok && (key == "delay" || key == "close" || key == "video" || key == "retry")) {
            const auto seconds = ReadSeconds(value);
            ok = seconds.has_value();
            if (ok) {
                float& field = key == "delay"   ? settings.loadDelaySeconds
                               : key == "close" ? settings.closeDelaySeconds
                               : key == "video" ? settings.videoSeconds
                                                : settings.retryDelaySeconds;
                field = *seconds;
            }
        } else {
            ok = false;
        }
        if (!ok) {
            error = "bad ad network setting \"" + std::string(entry) +
                    "\": expected fill=0|1, fail=0|1, or delay, close, video, retry as seconds";
            return std::nullopt;
        }
    }
    return settings;
}

}  // namespace adsdk
