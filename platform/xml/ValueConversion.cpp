/*
 * Converts attribute text to numbers and flags strictly: surrounding blanks are dropped, and
 * whatever remains must match in full. The converters share Trim and report through Fail, which
 * gives an empty optional and, if asked, a reason worded to follow the quoted value. Nothing here
 * depends on the locale.
 */
#include "xml/ValueConversion.h"

#include <charconv>
#include <cmath>

namespace xml {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// Returns a view into the caller's text, empty when it is all blanks.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// T appears only in the return type, so callers must name it.
template <typename T>
std::optional<T> Fail(std::string* why, std::string reason) {
    if (why) *why = std::move(reason);
    return std::nullopt;
}

// digits [. digits] [e|E [sign] digits], at least one digit before or after the point.
bool IsDecimalNumber(std::string_view s) {
    std::size_t i = 0;
    std::size_t mantissaDigits = 0;
    while (i < s.size() && IsDigit(s[i])) ++i, ++mantissaDigits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && IsDigit(s[i])) ++i, ++mantissaDigits;
    }
    // "5." and ".5" pass, a lone "." does not.
    if (mantissaDigits == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        std::size_t exponentDigits = 0;
        while (i < s.size() && IsDigit(s[i])) ++i, ++exponentDigits;
        // Refuses "1e" and "1e+".
        if (exponentDigits == 0) return false;
    }
    // Leftover characters refuse the text: "1.2.3" stops at the second point, with i at 3 of 5.
    return i == s.size();
}

}  // namespace

std::optional<std::int32_t> ToInt32(std::string_view text, std::string* why) {
    std::string_view s = Trim(text);
    if (s.empty()) return Fail<std::int32_t>(why, "is empty, not an integer");
    bool negative = false;
    if (s.front() == '+' || s.front() == '-') {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty()) return Fail<std::int32_t>(why, "is a sign without digits");
    // Only one sign was removed, so "+-5" fails here.
    for (char c : s) {
        if (!IsDigit(c)) return Fail<std::int32_t>(why, "is not a decimal integer");
    }
    std::int64_t value = 0;
    for (char c : s) {
        value = value * 10 + (c - '0');
        // Lets 2147483648 through, one above INT32_MAX, because "-2147483648" needs it before
        // negation. Testing after every digit keeps the sum at or below 21474836489, far from
        // 64-bit overflow.
        if (value > std::int64_t{INT32_MAX} + 1) return Fail<std::int32_t>(why, "does not fit in 32 bits");
    }
    if (negative) value = -value;
    // Catches the same 2147483648 when it had no minus sign.
    if (value > INT32_MAX || value < INT32_MIN) return Fail<std::int32_t>(why, "does not fit in 32 bits");
    return static_cast<std::int32_t>(value);
}

std::optional<float> ToFloat(std::string_view text, std::string* why) {
    std::string_view s = Trim(text);
    if (s.empty()) return Fail<float>(why, "is empty, not a number");
    bool negative = false;
    // from_chars does not accept a leading plus, so the sign is taken off here and applied at the
    // end.
    if (s.front() == '+' || s.front() == '-') {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    // from_chars alone would accept "inf" and "nan", and would stop quietly before trailing text.
    if (!IsDecimalNumber(s)) return Fail<float>(why, "is not a number");
    float value = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
    // Covers both ends: "1e39" is too large and "1e-60" too small.
    if (error == std::errc::result_out_of_range) return Fail<float>(why, "is out of the range of a float");
    if (error != std::errc() || end != s.data() + s.size() || !std::isfinite(value)) {
        return Fail<float>(why, "is not a number");
    }
    return negative ? -value : value;
}

std::optional<bool> ToBool(std::string_view text, std::string* why) {
    std::string_view s = Trim(text);
    // Only the text is folded to lower case, so `word` must already be lower case.
    auto equalsIgnoringCase = [&](std::string_view word) {
        if (s.size() != word.size()) return false;
        for (std::size_t i = 0; i < s.size(); ++i) {
            char c = s[i];
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            if (c != word[i]) return false;
        }
        return true;
    };
    if (equalsIgnoringCase("true")) return true;
    if (equalsIgnoringCase("false")) return false;
    return Fail<bool>(why, "is neither true nor false");
}

// The pieces are views into `text`, which must outlive them. There is always at least one.
std::vector<std::string_view> SplitKeepingEmpty(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, at - start));
        // May equal the text's length: for "5_" the next search finds nothing and substr(2) adds
        // the empty last piece.
        start = at + 1;
    }
}

}  // namespace xml
