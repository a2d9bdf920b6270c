#include "i18n/Languages.h"

#include <cstdlib>

namespace i18n {

const std::vector<Language>& ShippedLanguages() {
    // One line per language: a catalogue po/<code>.po and its name here.
    static const std::vector<Language> languages{
        {"en", "English"},   {"de", "Deutsch"}, {"fr", "Français"}, {"es", "Español"},
        {"pt_BR", "Português (Brasil)"},        {"pl", "Polski"},   {"ru", "Русский"},
    };
    return languages;
}

const Language* FindShipped(std::string_view code) {
    for (const Language& language : ShippedLanguages()) {
        if (language.code == code) return &language;
    }
    return nullptr;
}

std::string ShippedFor(std::string_view locale) {
    // "ll_CC.charset@modifier": the charset and modifier do not choose a catalogue.
    locale = locale.substr(0, locale.find_first_of(".@"));
    if (locale.empty() || locale == "C" || locale == "POSIX") return {};
    if (FindShipped(locale)) return std::string(locale);
    const std::string_view languagePart = locale.substr(0, locale.find('_'));
    if (FindShipped(languagePart)) return std::string(languagePart);
    // Portuguese is shipped as Brazil speaks it; it serves every Portuguese desktop.
    if (languagePart == "pt") return "pt_BR";
    return {};
}

DesktopLocale DesktopLocale::FromEnvironment() {
    const auto read = [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        if (!value) return std::nullopt;
        return std::string(value);
    };
    return {read("LANGUAGE"), read("LC_ALL"), read("LC_MESSAGES"), read("LANG")};
}

std::string DesktopLanguage(const DesktopLocale& desktop) {
    // As gettext does, LANGUAGE does not count when the locale is set to "C" or "POSIX".
    std::string locale;
    for (const auto* value : {&desktop.lcAll, &desktop.lcMessages, &desktop.lang}) {
        if (*value && !(*value)->empty()) {
            locale = **value;
            break;
        }
    }
    const std::string_view plain = std::string_view(locale).substr(0, locale.find('.'));
    if (desktop.language && !desktop.language->empty() && plain != "C" && plain != "POSIX") {
        std::string_view list = *desktop.language;
        while (!list.empty()) {
            const std::size_t colon = list.find(':');
            if (std::string found = ShippedFor(list.substr(0, colon)); !found.empty()) return found;
            if (colon == std::string_view::npos) break;
            list.remove_prefix(colon + 1);
        }
    }
    return ShippedFor(locale);
}

std::string ChooseLanguage(std::string_view stored, const DesktopLocale& desktop) {
    if (!stored.empty() && FindShipped(stored)) return std::string(stored);
    if (std::string desktopLanguage = DesktopLanguage(desktop); !desktopLanguage.empty()) return desktopLanguage;
    return std::string(kEnglish);
}

}  // namespace i18n
