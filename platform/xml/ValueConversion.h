// How the remote documents' attribute texts become values. Every conversion is independent of
// the locale and either yields a value or says why the text does not convert.
//
//   integer  optional spaces, an optional + or -, decimal digits, optional spaces; it must fit
//            in 32 bits ("12", " -3 ", "+7"; not "", "1.0", "0x10", "1e3", "2147483648")
//   number   optional spaces, an optional sign, digits with an optional decimal point and
//            fraction (a dot, never a comma), an optional exponent, optional spaces; finite as
//            a float ("3", "-0.5", ".5", "2.", "1e3"; not "", ".", "1,5", "inf", "nan", "1e39", "1e-50")
//   boolean  "true" or "false" in any letter case, optional spaces around
//   list     split at every separator, empty pieces kept: "1__1" at "_" is "1", "", "1"
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace xml {

// Each sets `why` (when given) on failure.
std::optional<std::int32_t> ToInt32(std::string_view text, std::string* why = nullptr);
std::optional<float> ToFloat(std::string_view text, std::string* why = nullptr);
std::optional<bool> ToBool(std::string_view text, std::string* why = nullptr);

std::vector<std::string_view> SplitKeepingEmpty(std::string_view text, char separator);

}  // namespace xml
