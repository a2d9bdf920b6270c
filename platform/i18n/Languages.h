// The languages the game ships, each by its code (the catalogue's folder under share/locale)
// and by its own name as the language popup lists it, and the choice among them at start: the
// stored one while it is still shipped, else the desktop's (LANGUAGE, LC_ALL, LC_MESSAGES,
// LANG), else English.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace i18n {

struct Language {
    std::string code;     // "de", "pt_BR"
    std::string ownName;  // "Deutsch", "Português (Brasil)"
};

inline constexpr std::string_view kEnglish = "en";

const std::vector<Language>& ShippedLanguages();
const Language* FindShipped(std::string_view code);

// The shipped language a locale name stands for ("de_AT.UTF-8" is German, "pt_BR" and "pt"
// Brazilian Portuguese, "C" and "POSIX" none), or empty.
std::string ShippedFor(std::string_view locale);

struct DesktopLocale {
    std::optional<std::string> language, lcAll, lcMessages, lang;  // the environment's values
    static DesktopLocale FromEnvironment();
};

// The first shipped language the desktop asks for, in the order gettext reads them (each
// entry of the colon list LANGUAGE, then LC_ALL, LC_MESSAGES, LANG), or empty.
std::string DesktopLanguage(const DesktopLocale& desktop);

// The language to play in: `stored` when shipped, else the desktop's, else English.
std::string ChooseLanguage(std::string_view stored, const DesktopLocale& desktop);

}  // namespace i18n
