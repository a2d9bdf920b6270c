/*
 * Turns the --now text into a local time in three stages, each with its own error line: the shape
 * of the text, the ranges of its fields, and whether the local clocks ever show that time. Later
 * stages rely on the earlier ones having passed.
 */
#include "NowOption.h"

#include <cctype>

namespace app {
namespace {

// Reads exactly `width` digits at `pos`.
bool Digits(const std::string& text, std::size_t pos, std::size_t width, int& out) {
    if (pos + width > text.size()) return false;
    out = 0;
    for (std::size_t i = pos; i < pos + width; ++i) {
        // The cast matters: std::isdigit is undefined for negative values, which a plain char may
        // hold for non-ASCII bytes.
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
        out = out * 10 + (text[i] - '0');
    }
    return true;
}

}  // namespace

std::optional<engine::LocalTime> ParseNow(const std::string& text, std::string& error) {
    using namespace std::chrono;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    // The length is tested first, so the fixed indexes after it stay inside the text. With 16
    // characters the seconds are not read and s stays 0.
    const bool shaped = (text.size() == 16 || text.size() == 19) && Digits(text, 0, 4, y) && text[4] == '-' &&
                        Digits(text, 5, 2, mo) && text[7] == '-' && Digits(text, 8, 2, d) && text[10] == 'T' &&
                        Digits(text, 11, 2, h) && text[13] == ':' && Digits(text, 14, 2, mi) &&
                        (text.size() == 16 || (text[16] == ':' && Digits(text, 17, 2, s)));
    if (!shaped) {
        error = "--now needs a local date and time as YYYY-MM-DDTHH:MM (for example 2027-01-05T09:30), not \"" +
                text + "\"";
        return std::nullopt;
    }
    const year_month_day date{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    // date.ok() catches days the month lacks, such as 2027-02-30.
    if (y < 1970 || !date.ok() || h > 23 || mi > 59 || s > 59) {
        error = "--now: \"" + text + "\" is not a date and time of day (years 1970 to 9999, hours 00 to 23)";
        return std::nullopt;
    }
    const engine::LocalTime local{local_days{date}.time_since_epoch() + hours{h} + minutes{mi} + seconds{s}};
    engine::SystemClock system;
    if (!system.Exists(local)) {
        error = "--now: " + text + " does not happen in the local time zone (the clocks skip it)";
        return std::nullopt;
    }
    return local;
}

}  // namespace app
