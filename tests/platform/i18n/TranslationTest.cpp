/*
 * Checks the translation layer from the plural formula up to the text on screen. The first two
 * tests feed tables to pure functions: parsing a plural rule, and choosing a language from a
 * stored code and the desktop's locale settings. The others share a fixture, since catalogue
 * folder and language are process-wide state: they load catalogues with Translator::Use, read
 * texts back through the i18n calls, and then look at labels in a running engine. A language must
 * be in use before a lookup means anything, so those calls are asserted wherever they should
 * succeed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Harness.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/World.h"
#include "engine/ui/Graphic.h"
#include "i18n/Catalogue.h"
#include "i18n/Languages.h"
#include "i18n/PluralRule.h"
#include "i18n/Translate.h"
#include "i18n/Translator.h"
#include "pages/LanguageChoice.h"
#include "ui/SceneKit.h"
#include "remoteconfig/Gameconfigs.h"

namespace {

namespace fs = std::filesystem;
using i18n::Translator;

// The Translator is reached through static calls, so its folder and language outlast a test. Both
// are put back afterwards, or the damaged folder of one test would be read by the next.
class Translation : public ::testing::Test {
protected:
    void SetUp() override { Translator::SetCatalogueFolder(RAMPLINE_TEST_LOCALE_DIR); }
    void TearDown() override {
        Translator::SetCatalogueFolder(RAMPLINE_TEST_LOCALE_DIR);
        Translator::Use("en");
    }
};

TEST(PluralRules, RussianAndPolishPickTheirThreeForms) {
    const auto russian = i18n::PluralRule::Parse(
        "nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);");
    const auto polish =
        i18n::PluralRule::Parse("nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);");
    const auto french = i18n::PluralRule::Parse("nplurals=2; plural=(n > 1);");
    ASSERT_TRUE(russian && polish && french);
    struct Case {
        unsigned long n;
        unsigned long ru, pl, fr;
    };
    // The numbers sit where the rules part. 21 ends in 1, so Russian takes form 0, while Polish
    // keeps form 0 for 1 alone and gives 2. 112 ends in 2, but 112 % 100 is 12, neither below 10
    // nor from 20 up, so both give 2; 124 leaves 24 and gives 1. French counts 0 as singular
    // because only n > 1 is plural.
    for (const Case& c : {Case{0, 2, 2, 0}, Case{1, 0, 0, 0}, Case{2, 1, 1, 1}, Case{5, 2, 2, 1}, Case{11, 2, 2, 1},
                          Case{21, 0, 2, 1}, Case{22, 1, 1, 1}, Case{112, 2, 2, 1}, Case{124, 1, 1, 1}}) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(russian->Form(c.n), c.ru);
        EXPECT_EQ(polish->Form(c.n), c.pl);
        EXPECT_EQ(french->Form(c.n), c.fr);
    }
    // An expression cut short and a header without nplurals both yield no rule, rather than one
    // that guesses.
    EXPECT_FALSE(i18n::PluralRule::Parse("nplurals=2; plural=(n >"));
    EXPECT_FALSE(i18n::PluralRule::Parse("plural=n != 1;"));
}

TEST(LanguageChoice, StoredThenDesktopThenEnglish) {
    using i18n::DesktopLocale;
    struct Case {
        const char* stored;
        DesktopLocale desktop;
        const char* chosen;
    };
    // A stored code wins if it is shipped; otherwise the desktop decides. In "ja:ru:de" the list
    // is walked in order: ja is passed over and ru taken, ahead of the en_US in the last field.
    // Among the other three fields the earlier one wins, so fr_CA beats de_DE. A region may differ
    // from the shipped one: pt_PT ends at pt_BR.
    const Case cases[] = {
        {"pl", {"de", std::nullopt, std::nullopt, "de_DE.UTF-8"}, "pl"},
        {"", {std::nullopt, std::nullopt, std::nullopt, "de_AT.UTF-8"}, "de"},
        {"", {"ja:ru:de", std::nullopt, std::nullopt, "en_US.UTF-8"}, "ru"},
        {"", {std::nullopt, std::nullopt, "pt_PT.UTF-8", "fr_FR.UTF-8"}, "pt_BR"},
        {"", {std::nullopt, "fr_CA", "de_DE", std::nullopt}, "fr"},
        {"", {"de", "C", std::nullopt, std::nullopt}, "en"},  // LANGUAGE does not count under C
        {"tlh", {std::nullopt, std::nullopt, std::nullopt, "es_MX.UTF-8"}, "es"},  // no longer shipped
        {"tlh", {std::nullopt, std::nullopt, std::nullopt, "ja_JP.UTF-8"}, "en"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        EXPECT_EQ(i18n::ChooseLanguage(c.stored, c.desktop), c.chosen);
    }
}

TEST_F(Translation, TheBuiltCataloguesTranslateWithTheirPluralForms) {
    ASSERT_TRUE(Translator::Use("de"));
    EXPECT_EQ(i18n::Tr("PLAY"), "SPIELEN");
    EXPECT_EQ(i18n::Tr("no such text"), "no such text");
    // The English source says "Coins" even for 1: the number is read out of the finished sentence
    // and picks the form.
    EXPECT_EQ(i18n::TrCounted("1 Coins added Successfully."), "1 Münze erfolgreich hinzugefügt.");
    EXPECT_EQ(i18n::TrCounted("5 Coins added Successfully."), "5 Münzen erfolgreich hinzugefügt.");
    ASSERT_TRUE(Translator::Use("ru"));
    // By the Russian rule 21, 3 and 11 take forms 0, 1 and 2, so these three lines cover the whole
    // set.
    EXPECT_EQ(i18n::TrCounted("21 Coins added Successfully."), "Добавлена 21 монета.");
    EXPECT_EQ(i18n::TrCounted("3 Coins added Successfully."), "Добавлено 3 монеты.");
    EXPECT_EQ(i18n::TrCounted("11 Coins added Successfully."), "Добавлено 11 монет.");
    ASSERT_TRUE(Translator::Use("en"));
    EXPECT_EQ(i18n::TrN("{} coin", "{} coins", 1), "1 coin");
    EXPECT_EQ(i18n::TrN("{} coin", "{} coins", 5), "5 coins");
}

TEST_F(Translation, AMissingOrDamagedCatalogueLeavesEnglishWithOneWarning) {
    const fs::path folder = fs::temp_directory_path() / "rampline-i18n-test";
    fs::remove_all(folder);
    fs::create_directories(folder / "fr" / "LC_MESSAGES");
    std::ofstream(folder / "fr" / "LC_MESSAGES" / "rampline.mo") << "not a catalogue at all, just text";
    // A header that promises more strings than the file holds.
    std::string truncated("\xde\x12\x04\x95\0\0\0\0\x40\0\0\0\x1c\0\0\0\x1c\x02\0\0", 20);
    // Zeros bring the 20 bytes to 28, the length of a .mo header, so the file ends before any
    // string table.
    truncated.resize(28, '\0');
    fs::create_directories(folder / "pl" / "LC_MESSAGES");
    std::ofstream(folder / "pl" / "LC_MESSAGES" / "rampline.mo", std::ios::binary) << truncated;
    Translator::SetCatalogueFolder(folder);
    for (const char* code : {"de", "fr", "pl"}) {  // missing, not a catalogue, cut short
        SCOPED_TRACE(code);
        // A new capture for each code, so the count of one warning belongs to that code alone.
        engine::LogCapture log;
        EXPECT_FALSE(Translator::Use(code));
        EXPECT_EQ(Translator::Current(), "en");
        EXPECT_EQ(i18n::Tr("PLAY"), "PLAY");
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, (folder / code).string()));
    }
    fs::remove_all(folder);
}

TEST_F(Translation, ChoosingALanguageRetranslatesTheOpenPagesAndIsStored) {
    harness::Harness h;
    engine::Prefs::SetString(game::Gameconfigs::useragreement, "true");
    engine::Prefs::SetString(game::Gameconfigs::welcomeBonus, "true");
    h.LoadScene("Splash");
    ASSERT_TRUE(h.RunUntilScene("MenuScene", 3));
    h.RunFor(0.5);
    // A missing button or text gives a readable marker instead of a null dereference, so the
    // failed comparison names what was not found.
    const auto label = [&h](const char* button) {
        engine::GameObject* found = h.FindAny(button);
        engine::Text* text = found ? found->GetComponentInChildren<engine::Text>(true) : nullptr;
        return text ? text->text : std::string("(no ") + button + ")";
    };
    ASSERT_EQ(label("PlayBtn"), "PLAY");
    ASSERT_TRUE(h.Press("SettingsBtn"));
    h.RunFor(1);
    ASSERT_TRUE(h.Press("LanguageBtn"));
    h.Step();
    // The tick marks the language in use, and each language is listed under its own name.
    EXPECT_EQ(label("Language_en"), "\u2713  English");
    EXPECT_EQ(label("Language_de"), "Deutsch");

    ASSERT_TRUE(h.Press("Language_de"));
    h.Step();
    EXPECT_EQ(label("PlayBtn"), "SPIELEN") << "a page behind the popup, without a reload";
    EXPECT_EQ(h.TextOf("SoundLabel"), "Ton an");
    EXPECT_EQ(label("Language_de"), "\u2713  Deutsch");
    EXPECT_EQ(label("Language_en"), "English");
    EXPECT_EQ(engine::Prefs::GetString(game::kLanguageKey), "de");

    ASSERT_TRUE(h.Press("Language_ru"));
    h.Step();
    EXPECT_EQ(label("PlayBtn"), "ИГРАТЬ") << "from German straight to Russian";
    // This label changes after the switch, so the new text must come out in Russian too.
    ASSERT_TRUE(h.Press("SoundBtn"));
    EXPECT_EQ(h.TextOf("SoundLabel"), "Звук выкл.");
    EXPECT_EQ(engine::Prefs::GetString(game::kLanguageKey), "ru");

    engine::Prefs::SetString(game::kLanguageKey, "tlh");
    engine::LogCapture log;
    game::StartInChosenLanguage();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "\"tlh\" is no longer shipped"));
}

// German turns both NEXT and CONTINUE into WEITER, so the shown text no longer tells which message
// it came from. French needs them apart again, which works only if the source message is
// remembered and not looked up backwards from the German.
TEST_F(Translation, TwoMessagesOneLanguageTranslatesAlikeStayApartInTheNext) {
    harness::Harness h(harness::EngineOnly());
    engine::GameObject& canvas = game::ui::MakeCanvas(*h.engine().world().loadedScenes().front());
    engine::Text& next = game::ui::MakeText(canvas, "Next", "NEXT", {0.5f, 0.5f}, {0, 0}, {200, 40}, 30);
    engine::Text& resume = game::ui::MakeText(canvas, "Continue", "CONTINUE", {0.5f, 0.5f}, {0, 50}, {200, 40}, 30);
    engine::Text& count = game::ui::MakeText(canvas, "Count", "", {0.5f, 0.5f}, {0, 100}, {200, 40}, 30);
    count.text = "Sound On";  // set by the game after it was made: found by its translation
    ASSERT_TRUE(Translator::Use("de"));
    EXPECT_EQ(next.text, "WEITER");
    EXPECT_EQ(resume.text, "WEITER");
    EXPECT_EQ(count.text, "Ton an");
    ASSERT_TRUE(Translator::Use("fr"));
    EXPECT_EQ(next.text, "SUIVANT");
    EXPECT_EQ(resume.text, "CONTINUER");
    EXPECT_EQ(count.text, "Son activé");
    ASSERT_TRUE(Translator::Use("en"));
    EXPECT_EQ(resume.text, "CONTINUE");
    EXPECT_EQ(count.text, "Sound On");
}

}  // namespace
