// The language being played and its catalogue, behind Tr/TrN (i18n/Translate.h).
// Catalogues are share/locale/<code>/LC_MESSAGES/rampline.mo, beside the assets folder
// (share/rampline) unless SetCatalogueFolder chose another. English needs none. A catalogue that
// is missing or cannot be read leaves the game in English with one warning naming the file.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace i18n {

class Translator {
public:
    static void SetCatalogueFolder(const std::filesystem::path& folder);  // holds <code>/LC_MESSAGES/
    static std::filesystem::path CatalogueFolder();
    static std::filesystem::path CatalogueFile(std::string_view code);

    // Plays in `code` from now on; false (and English) when it is not shipped or its catalogue
    // is missing or damaged. Every text already shown is retranslated (see Retranslate).
    static bool Use(std::string_view code);
    static const std::string& Current();  // "en" until Use succeeds

    static std::string Translate(std::string_view english);
    static std::string TranslatePlural(std::string_view singular, std::string_view plural, long count);

    // A text shown before the last change of language, in the current one: the translation of
    // the English text it was made from, or of itself when it was not made from one message.
    static std::string Retranslate(std::string_view shown);

    // Called after every change of language (pages that compose texts from counts redo them).
    using Listener = std::function<void()>;
    static int AddListener(Listener listener);
    static void RemoveListener(int id);
};

}  // namespace i18n
