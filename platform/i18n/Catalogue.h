// One language's messages, read from a compiled gettext catalogue (.mo): the translations by
// their English text, singular and plural, and the language's plural rule from its header.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "i18n/PluralRule.h"

namespace i18n {

class Catalogue {
public:
    // The catalogue in `bytes`, or the reason it cannot be read ("not a catalogue", "a string
    // runs past the end of the file", ...).
    struct Loaded;
    static Loaded Parse(std::string_view bytes);
    static Loaded Read(const std::filesystem::path& file);

    // The translation of `msgid`, or null when the catalogue has none (or an empty one).
    const std::string* Find(std::string_view msgid) const;
    // The form for `n` of the plural message keyed by its English singular, or null.
    const std::string* FindPlural(std::string_view singular, unsigned long n) const;
    std::size_t size() const { return messages_.size(); }
    // Each message without plural forms: f(english, translation).
    template <typename F> void ForEachSingular(F f) const {
        for (const auto& [english, forms] : messages_) {
            if (forms.size() == 1 && !forms.front().empty()) f(english, forms.front());
        }
    }

private:
    std::map<std::string, std::vector<std::string>, std::less<>> messages_;
    PluralRule plural_;
};

struct Catalogue::Loaded {
    std::optional<Catalogue> catalogue;
    std::string error;
};

}  // namespace i18n
