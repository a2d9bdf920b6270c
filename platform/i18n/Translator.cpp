/*
 * Holds one process-wide language state and answers text lookups from it, falling back to the
 * English text wherever a catalogue has no entry. Use builds the new language completely, swaps it
 * into that state, rewrites the texts of the loaded scenes, and only then calls the listeners.
 * While the scenes are rewritten, the outgoing language stays reachable through a pointer, so a
 * shown translation can be traced back to its English message and translated again. The free
 * functions add counts to texts on top of these lookups.
 */
#include "i18n/Translator.h"

#include <map>
#include <optional>
#include <unordered_map>

#include "engine/AssetsRoot.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "engine/ui/Graphic.h"
#include "i18n/Catalogue.h"
#include "i18n/Languages.h"
#include "i18n/SourceText.h"
#include "i18n/Translate.h"

namespace i18n {
namespace {

// The code differs from kEnglish only when a catalogue is present, because Use sets the two
// together.
struct Playing {
    std::string code{kEnglish};
    std::optional<Catalogue> catalogue;
    std::unordered_map<std::string, std::string> english;  // each translation -> its English text
};

struct State {
    std::optional<std::filesystem::path> folder;
    Playing playing;
    std::map<int, Translator::Listener> listeners;
    // Points at a local of Use, so it must be null again before Use returns.
    const Playing* previous = nullptr;  // during a change of language
    int nextListener = 1;
};

State& Get() {
    static State state;
    return state;
}

// What `english` was shown as before the change of language.
std::string PreviousTranslation(const std::string& english) {
    const Playing* previous = Get().previous;
    // English has no catalogue, and a message may lack an entry; either way the player was shown
    // the English text itself.
    if (previous && previous->catalogue) {
        if (const std::string* found = previous->catalogue->Find(english)) return *found;
    }
    return english;
}

// Every text of the loaded scenes, shown or hidden, from the previous language into this one.
void RetranslateLoadedScenes() {
    if (!engine::Engine::Running()) return;
    for (engine::Scene* scene : engine::Engine::Get().world().loadedScenes()) {
        if (!scene) continue;
        for (engine::GameObject* root : scene->GetRootGameObjects()) {
            for (engine::Text* text : root->GetComponentsInChildren<engine::Text>(true)) {
                const auto* source = text->gameObject().GetComponent<SourceText>();
                // The source is used only while the text still reads as the old language rendered
                // it. If the game has since written something else there, translating the source
                // would overwrite that newer text.
                if (source && text->text == PreviousTranslation(source->english)) {
                    text->text = Translator::Translate(source->english);
                } else {
                    text->text = Translator::Retranslate(text->text);
                }
            }
        }
    }
}

}  // namespace

void Translator::SetCatalogueFolder(const std::filesystem::path& folder) { Get().folder = folder; }

std::filesystem::path Translator::CatalogueFolder() {
    if (Get().folder) return *Get().folder;
    // The assets are share/rampline; the catalogues share/locale beside them.
    return engine::AssetsRoot().lexically_normal().parent_path() / "locale";
}

std::filesystem::path Translator::CatalogueFile(std::string_view code) {
    return CatalogueFolder() / std::string(code) / "LC_MESSAGES" / "rampline.mo";
}

bool Translator::Use(std::string_view code) {
    // Starts out as plain English, so each failure below simply leaves it untouched. A failed
    // switch from another language therefore still changes to English, as well as returning false.
    Playing next;
    bool ok = true;
    if (code != kEnglish) {
        const std::filesystem::path file = CatalogueFile(code);
        if (!FindShipped(code)) {
            engine::Log::Warning("Language \"", code, "\" is not one the game ships; playing in English");
            ok = false;
        } else if (Catalogue::Loaded loaded = Catalogue::Read(file); !loaded.catalogue) {
            engine::Log::Warning("The catalogue ", file.string(), " ", loaded.error, "; playing in English");
            ok = false;
        } else {
            next.code = std::string(code);
            next.catalogue = std::move(loaded.catalogue);
        }
    }
    if (next.catalogue) {
        next.catalogue->ForEachSingular([&next](const std::string& english, const std::string& translation) {
            // emplace keeps the first English text when several share one translation; SourceText
            // is what tells the others apart.
            next.english.emplace(translation, english);
        });
    }
    State& state = Get();
    // Nothing is rewritten and no listener is called when the language stays the same, which
    // includes a failed switch made while already in English.
    if (next.code == state.playing.code) return ok;
    Playing previous = std::move(state.playing);
    // The new language must be in place before the scenes are walked, since Translate reads
    // state.playing while the reverse lookup reads the old one.
    state.playing = std::move(next);
    state.previous = &previous;
    RetranslateLoadedScenes();
    state.previous = nullptr;
    // Iterates over a copy, so a listener can add or remove listeners without invalidating the
    // loop. Such changes count from the next change of language.
    for (auto& [id, listener] : std::map<int, Listener>(state.listeners)) listener();
    return ok;
}

const std::string& Translator::Current() { return Get().playing.code; }

std::string Translator::Translate(std::string_view english) {
    const Playing& playing = Get().playing;
    if (playing.catalogue) {
        if (const std::string* found = playing.catalogue->Find(english)) return *found;
    }
    return std::string(english);
}

std::string Translator::TranslatePlural(std::string_view singular, std::string_view plural, long count) {
    const Playing& playing = Get().playing;
    // The form follows the size of the count, so -1 takes the same form as 1, while TrN still
    // fills in the signed number.
    const unsigned long n = static_cast<unsigned long>(count < 0 ? -count : count);
    if (playing.catalogue) {
        if (const std::string* found = playing.catalogue->FindPlural(singular, n)) return *found;
    }
    return std::string(n == 1 ? singular : plural);
}

std::string Translator::Retranslate(std::string_view shown) {
    const State& state = Get();
    if (state.previous) {
        // The reverse lookup applies only during the scene walk in Use. A text not found there,
        // such as one that had no translation, is looked up as if it were English.
        const auto it = state.previous->english.find(std::string(shown));
        if (it != state.previous->english.end()) return Translate(it->second);
    }
    return Translate(shown);
}

int Translator::AddListener(Listener listener) {
    State& state = Get();
    const int id = state.nextListener++;
    state.listeners.emplace(id, std::move(listener));
    return id;
}

void Translator::RemoveListener(int id) { Get().listeners.erase(id); }

std::string Tr(std::string_view english) { return Translator::Translate(english); }

std::string TrN(std::string_view singular, std::string_view plural, long count) {
    return Fill(Translator::TranslatePlural(singular, plural, count), count);
}

std::string TrCounted(std::string_view composed) {
    const std::size_t start = composed.find_first_of("0123456789");
    if (start == std::string_view::npos) return Tr(composed);
    // Digits that end the message give npos, which becomes the length: "Level 12" has start 6 and
    // end 8, leaving an empty tail.
    const std::size_t end = std::min(composed.find_first_not_of("0123456789", start), composed.size());
    const std::string_view digits = composed.substr(start, end - start);
    // Nine digits fit even a 32-bit long, so std::stol below cannot throw for range.
    if (digits.size() > 9) return Tr(composed);
    const std::string pattern = std::string(composed.substr(0, start)) + "{}" + std::string(composed.substr(end));
    // The pattern serves as both singular and plural, so a failed lookup returns it unchanged
    // whatever the count. "50 Coins added" becomes "{} Coins added" with the count 50.
    const std::string translated = Translator::TranslatePlural(pattern, pattern, std::stol(std::string(digits)));
    if (translated == pattern && Tr(pattern) == pattern) return Tr(composed);
    // Fills in the digits as they were written, so leading zeros survive.
    return Fill(translated, digits);
}

std::string Fill(std::string text, std::string_view value) {
    // Replaces the first "{}" only, and a text without one comes back unchanged.
    if (const std::size_t at = text.find("{}"); at != std::string::npos) text.replace(at, 2, value);
    return text;
}

std::string Fill(std::string text, long value) { return Fill(std::move(text), std::to_string(value)); }

}  // namespace i18n
