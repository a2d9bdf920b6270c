// Texts the game composes with a number, in the shipped catalogues: the plural form a count
// takes in the languages with three, and the units beside a figure.
#include <gtest/gtest.h>

#include <string>

#include "gameplay/GhostRider.h"
#include "i18n/Translate.h"
#include "i18n/Translator.h"

namespace {

// Translator is used through static calls, so the language a test picks would outlive it; TearDown
// goes back to English even when an ASSERT has ended the test early.
class CountedTexts : public ::testing::Test {
protected:
    void SetUp() override { i18n::Translator::SetCatalogueFolder(RAMPLINE_TEST_LOCALE_DIR); }
    void TearDown() override { i18n::Translator::Use("en"); }
};

// The count goes in twice: TrN needs it to choose the plural form, Fill to write it in place of
// the {}.
std::string Counted(const char* singular, const char* plural, long n) {
    return i18n::Fill(i18n::TrN(singular, plural, n), n);
}

TEST_F(CountedTexts, CountsTakeTheirLanguagesPluralForm) {
    struct Case {
        const char* language;
        long n;
        const char* ghosts;
        const char* levels;
    };
    // The numbers sit where the plural rules turn: in Russian 22 goes with 3, by its last digit,
    // while 15 takes the third form; in Polish 12 also ends in 2, yet takes the third form and not
    // the one 4 has.
    const Case cases[] = {
        {"ru", 1, "1 ПРИЗРАК", "1 уровень с трамплинами и пропастями на время."},
        {"ru", 3, "3 ПРИЗРАКА", "3 уровня с трамплинами и пропастями на время."},
        {"ru", 15, "15 ПРИЗРАКОВ", "15 уровней с трамплинами и пропастями на время."},
        {"ru", 22, "22 ПРИЗРАКА", "22 уровня с трамплинами и пропастями на время."},
        {"pl", 1, "1 DUCH", "1 poziom ramp i przepaści na czas."},
        {"pl", 4, "4 DUCHY", "4 poziomy ramp i przepaści na czas."},
        {"pl", 12, "12 DUCHÓW", "12 poziomów ramp i przepaści na czas."},
        {"de", 1, "1 GEIST", "1 Level mit Rampen und Lücken gegen die Uhr."},
        {"de", 2, "2 GEISTER", "2 Level mit Rampen und Lücken gegen die Uhr."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.n));
        // In the wrong language both comparisons would fail and hide the cause, so a failed switch
        // ends the test here.
        ASSERT_TRUE(i18n::Translator::Use(c.language));
        EXPECT_EQ(Counted("{} GHOST", "{} GHOSTS", c.n), c.ghosts);
        EXPECT_EQ(Counted("{} level of ramps and gaps against the clock.",
                          "{} levels of ramps and gaps against the clock.", c.n),
                  c.levels);
    }
}

TEST_F(CountedTexts, TheGhostGapKeepsItsSignAndTakesTheLanguagesUnit) {
    ASSERT_TRUE(i18n::Translator::Use("ru"));
    EXPECT_EQ(game::GhostGap::GapText(0.84), "+0.84 с");
    // Zero takes a plus sign too, and Russian keeps the decimal point.
    EXPECT_EQ(game::GhostGap::GapText(0), "+0.00 с");
    ASSERT_TRUE(i18n::Translator::Use("fr"));
    EXPECT_EQ(game::GhostGap::GapText(-1.2), "-1.20 s");
}

}  // namespace
