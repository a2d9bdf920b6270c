// Every page of every scene a player reaches, shown and hidden alike, in every shipped language:
// each text must fit its box at the size the renderer draws it (after shrinking), every glyph
// must be in the font atlas, and no English may be left where the language has a translation.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "Harness.h"
#include "RamplineVersion.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "i18n/Catalogue.h"
#include "i18n/Languages.h"
#include "i18n/Translator.h"
#include "progress/SceneNames.h"
#include "remoteconfig/Gameconfigs.h"
#include "engine/Prefs.h"
#include "render/FontLibrary.h"
#include "render/SystemFonts.h"
#include "render/TextFit.h"
#include "render/TextLayout.h"
#include "art/RiderFigures.h"

namespace {

namespace names = game::scenes;

// The scenes a player reaches; the figure, layout and proving-ground views are for developers.
const char* const kScenes[] = {names::kSplash,          names::kLoading,          names::kMenu,
                               names::kModeSelection,   names::kLevelSelection,   names::kCarselection,
                               names::kCarSelection,    names::kCharacterSelection, names::kIngameLevels,
                               names::kIngameFreeRoam,  names::kLevelComplete,    names::kLevelFail,
                               names::kMenuSample,      names::kLevelSelectionSample, names::kUpgradeSample,
                               names::kSampleLevelSelection, names::kInGameSample, names::kLevelCompleteSample,
                               names::kLevelFailSample, names::kRewardsLineup};

struct Shown {
    std::string text;
    int fontSize;
    bool bold, wrap;
    float width, height;
};

std::string PathOf(const engine::GameObject& go) {
    std::string path = go.name();
    for (const engine::Transform* t = go.transform().parent(); t; t = t->parent()) path = t->gameObject().name() + "/" + path;
    return path;
}

// Every text of the loaded scenes by its object's path (several texts on one path keep the first).
std::map<std::string, Shown> TextsOf(harness::Harness& h) {
    std::map<std::string, Shown> texts;
    for (engine::Scene* scene : h.engine().world().loadedScenes()) {
        if (!scene) continue;
        for (engine::GameObject* root : scene->GetRootGameObjects()) {
            for (engine::Text* text : root->GetComponentsInChildren<engine::Text>(true)) {
                const auto* rect = text->gameObject().GetComponent<engine::RectTransform>();
                if (!rect || text->text.empty()) continue;
                const engine::Rect box = rect->localRect();  // unscaled: popups grow in from nothing
                texts.emplace(PathOf(text->gameObject()),
                              Shown{text->text, text->fontSize, text->bold, text->wrap, box.size().x, box.size().y});
            }
        }
    }
    return texts;
}

std::map<std::string, std::map<std::string, Shown>> EveryScene(const std::string& language) {
    EXPECT_TRUE(i18n::Translator::Use(language)) << language;
    std::map<std::string, std::map<std::string, Shown>> scenes;
    for (const char* name : kScenes) {
        harness::Harness h;
        engine::Prefs::SetString(game::Gameconfigs::useragreement, "true");
        h.LoadScene(name);
        h.Step(3);
        scenes[name] = TextsOf(h);
    }
    return scenes;
}

// Whether the text has a letter of a word in it (arrows, marks and numbers are the same in
// every language).
bool HasLetters(const std::string& text) {
    for (char32_t c : render::DecodeUtf8(text)) {
        if ((c < 0x80 && std::isalpha(static_cast<int>(c))) || (c >= 0xC0 && c <= 0x24F) || (c >= 0x400 && c <= 0x4FF)) {
            return true;
        }
    }
    return false;
}

// The text with its first number as "{}": the message a count was put in.
std::string Pattern(const std::string& text) {
    const std::size_t start = text.find_first_of("0123456789");
    if (start == std::string::npos) return text;
    const std::size_t end = std::min(text.find_first_not_of("0123456789", start), text.size());
    return text.substr(0, start) + "{}" + text.substr(end);
}

class PageTexts : public ::testing::Test {
protected:
    void SetUp() override {
        i18n::Translator::SetCatalogueFolder(RAMPLINE_TEST_LOCALE_DIR);
        std::string error;
        auto files = render::FindSystemFonts(error);
        if (!files) GTEST_SKIP() << "no system fonts: " << error;
        fonts_.emplace(*files);
    }
    void TearDown() override { i18n::Translator::Use("en"); }
    std::optional<render::FontLibrary> fonts_;
};

TEST_F(PageTexts, EveryPageFitsAndDrawsWholeInEveryLanguage) {
    const auto english = EveryScene("en");
    // Names and marks no language translates.
    std::set<std::string> properNames{"RAMPLINE", "Facebook", "YouTube", "Instagram", "Twitter", "C", "P", "X", "II",
                                      std::string("Rampline ") + RAMPLINE_VERSION};
    for (int i = 0; i < game::art::kRiderCount; ++i) properNames.insert(game::art::RiderName(i));

    for (const i18n::Language& language : i18n::ShippedLanguages()) {
        SCOPED_TRACE(language.code);
        const auto scenes = language.code == "en" ? english : EveryScene(language.code);
        std::optional<i18n::Catalogue> catalogue;
        if (language.code != "en") catalogue = i18n::Catalogue::Read(i18n::Translator::CatalogueFile(language.code)).catalogue;
        std::ostringstream faults;
        int checked = 0;
        for (const auto& [scene, texts] : scenes) {
            for (const auto& [path, shown] : texts) {
                ++checked;
                const std::string where = scene + " " + path + " \"" + shown.text + "\"";
                const render::FontAt fontAt = [&](int pixels) -> const render::GlyphSource* {
                    return fonts_->Get(shown.bold, pixels);
                };
                const render::GlyphSource* font = fontAt(shown.fontSize);
                ASSERT_TRUE(font);
                if (!render::MissingGlyphs(shown.text, *font).empty()) faults << "missing glyph: " << where << "\n";
                const int fitted = render::FitPixelHeight(shown.text, shown.fontSize, shown.width, shown.height,
                                                          shown.wrap, fontAt);
                if (!render::FitsBox(shown.text, *fontAt(fitted), shown.width, shown.height, shown.wrap)) {
                    const render::TextExtent extent =
                        render::MeasureText(shown.text, *fontAt(fitted), shown.width, shown.wrap);
                    faults << "overflows its " << shown.width << "x" << shown.height << " box (" << extent.width
                           << "x" << extent.height << " at " << fitted << " px): " << where << "\n";
                }
                if (!catalogue) continue;
                const auto same = english.find(scene);
                if (same == english.end()) continue;
                const auto before = same->second.find(path);
                if (before == same->second.end() || before->second.text != shown.text) continue;
                if (!HasLetters(shown.text) || properNames.count(shown.text)) continue;
                // The special event's countdown keeps its one format, "1h05m09s", everywhere.
                if (std::regex_match(shown.text, std::regex("[0-9]+h[0-9]{2}m[0-9]{2}s"))) continue;
                // The same in both: fine only where the translator kept the English on purpose.
                if (!catalogue->Find(shown.text) && !catalogue->Find(Pattern(shown.text))) faults << "English left: " << where << "\n";
            }
        }
        EXPECT_GT(checked, 200);
        EXPECT_TRUE(faults.str().empty()) << faults.str();
    }
}

}  // namespace
