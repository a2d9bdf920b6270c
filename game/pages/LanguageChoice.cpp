/*
 * Settles the language at start, stores later choices and keeps the popup's marks in step with the
 * translator. The translator's current language is the one source: Refresh compares each entry
 * with it, on enabling and from the listener.
 */
#include "pages/LanguageChoice.h"

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "i18n/Languages.h"
#include "i18n/Translator.h"

namespace game {

void StartInChosenLanguage() {
    const std::string stored = engine::Prefs::GetString(kLanguageKey);
    if (!stored.empty() && !i18n::FindShipped(stored)) {
        engine::Log::Warning("The stored language \"", stored, "\" is no longer shipped; following the desktop's");
    }
    const i18n::DesktopLocale desktop = i18n::DesktopLocale::FromEnvironment();
    const std::string chosen = i18n::ChooseLanguage(stored, desktop);
    if (!i18n::Translator::Use(chosen)) {
        // A damaged catalogue for the stored language: the desktop's may still be whole.
        const std::string desktopLanguage = i18n::DesktopLanguage(desktop);
        // Trying the same language twice would gain nothing. The preference is not rewritten, so
        // the stored choice gets another try at the next start.
        if (!desktopLanguage.empty() && desktopLanguage != chosen) i18n::Translator::Use(desktopLanguage);
    }
    engine::Log::Info("Language: ", i18n::Translator::Current());
}

void ChooseLanguage(std::string_view code) {
    // A language that cannot be put to use is never stored, so the earlier preference stays.
    if (!i18n::Translator::Use(code)) return;
    engine::Log::Info("Language chosen: ", code);
    engine::Prefs::SetString(kLanguageKey, code);
}

void LanguageChooser::Refresh() {
    for (const Entry& entry : entries) {
        const bool chosen = entry.code == i18n::Translator::Current();
        if (engine::Text* text = entry.label.get()) text->text = (chosen ? "\u2713  " : "") + entry.ownName;
        if (engine::Image* face = entry.face.get()) face->color = chosen ? chosenFace : otherFace;
    }
}

void LanguageChooser::OnEnable() {
    // The language may have changed while the popup was disabled and had no listener.
    Refresh();
    // Through a handle: a chooser destroyed with its scene is never called.
    listener_ = i18n::Translator::AddListener([self = engine::Handle<LanguageChooser>(this)] {
        if (LanguageChooser* chooser = self.get()) chooser->Refresh();
    });
}

void LanguageChooser::OnDisable() {
    // Pairs with OnEnable, which adds a listener each time; without this, reopening the popup
    // would pile them up.
    i18n::Translator::RemoveListener(listener_);
    listener_ = 0;
}

}  // namespace game
