// The one call every text a player reads goes through: Tr("PLAY") is the English text's
// translation in the language being played, or the English text itself. Texts the game keeps
// (log lines, preference keys, scene and button names) stay English and are never passed here.
#pragma once

#include <string>
#include <string_view>

namespace i18n {

std::string Tr(std::string_view english);

// Marks a text for the catalogues where it is defined (a table) rather than where it is shown,
// which translates it: {"CompleteBtn", N_("FINISH LEVEL")}.
constexpr const char* N_(const char* english) { return english; }

// A text with a count: "{} coin" / "{} coins" in English, as many forms as the language has;
// "{}" in the chosen form becomes the count.
std::string TrN(std::string_view singular, std::string_view plural, long count);

// A message the game composed with a count in it ("50 Coins added Successfully."), kept English
// for the log: translated as its pattern with "{}" for the first number, in the form for that
// count, or as a whole when the catalogue has no such pattern.
std::string TrCounted(std::string_view composed);

// `text` with its first "{}" replaced by `value`: Fill(Tr("Level {}"), "3").
std::string Fill(std::string text, std::string_view value);
std::string Fill(std::string text, long value);

}  // namespace i18n
