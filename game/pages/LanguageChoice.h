// The language the player reads, kept under the preference "Language" (its code: "de", "pt_BR").
// At start the stored choice holds while the game still ships it; else the desktop's locale,
// else English. Choosing another from the language popup retranslates every page at once.
#pragma once

#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Graphic.h"

namespace game {

inline constexpr const char* kLanguageKey = "Language";

void StartInChosenLanguage();
void ChooseLanguage(std::string_view code);

// On the language popup: one button per shipped language, the one being played marked.
class LanguageChooser : public engine::Component {
public:
    struct Entry {
        std::string code;
        std::string ownName;
        engine::Handle<engine::Text> label;
        engine::Handle<engine::Image> face;
    };
    std::vector<Entry> entries;
    engine::Color chosenFace, otherFace;

    void Refresh();  // marks the current language

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int listener_ = 0;
};

}  // namespace game
