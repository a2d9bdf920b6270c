// Seeded random mutations of a configuration document, read the way the game reads it: the
// reader never crashes, a failed read always explains itself and touches nothing after it, and
// a successful list read has one number per piece.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "xml/AttributeReader.h"

namespace {

// Two attributes, showExitPage and lcadlink, are not read by the test, so an edit confined to
// their values can leave a round fully readable if the XML still parses.
constexpr const char* kSeedDocument = R"(<TallowFinch>
  <ShowAds showMenuAd="1" AdsActive="0" showExitPage="1"/>
  <AdsInPages pagetype="1_0_0_1_1_0"/>
  <RateUs RateLevelNum="3 7"/>
  <LCAd lcadurl="file:///a.png" lcadlink="https://x/y" showlcad="1"/>
</TallowFinch>)";

// Takes the text by value and edits that copy, drawing every choice from the caller's generator.
// One to six edits are applied in turn, each working on the result of the one before.
std::string Mutate(std::string text, std::mt19937& random) {
    static const std::string kInteresting = "<>/=\"'_ -+.e0123456789&;#x\n\t";
    const int edits = std::uniform_int_distribution<int>(1, 6)(random);
    // Erasures can empty the text. The loop then has to stop, because size() - 1 would wrap round
    // to the largest size_t.
    for (int i = 0; i < edits && !text.empty(); ++i) {
        // Rebuilt for each edit because the length changes. Positions run from 0 to the last
        // character, so an insertion lands before an existing character and never after the last.
        std::uniform_int_distribution<std::size_t> at(0, text.size() - 1);
        // About one edit in four draws any byte value, including NUL and bytes that are not valid
        // UTF-8. The others draw markup, digits and spacing, which more often get past the parser
        // and into the value conversions.
        const char c = std::uniform_int_distribution<int>(0, 3)(random) == 0
                           ? static_cast<char>(std::uniform_int_distribution<int>(0, 255)(random))
                           : kInteresting[std::uniform_int_distribution<std::size_t>(0, kInteresting.size() - 1)(random)];
        switch (std::uniform_int_distribution<int>(0, 3)(random)) {
            case 0: text[at(random)] = c; break;
            case 1: text.insert(at(random), 1, c); break;
            // erase cuts the count short at the end of the text, so up to 8 characters is fine
            // even at the last position.
            case 2: text.erase(at(random), std::uniform_int_distribution<std::size_t>(1, 8)(random)); break;
            case 3: {
                // Repeats a run of up to 24 characters elsewhere, which can duplicate attributes
                // or tags. substr returns a copy, so inserting into the same string is sound.
                const std::size_t from = at(random);
                text.insert(at(random), text.substr(from, std::uniform_int_distribution<std::size_t>(1, 24)(random)));
                break;
            }
        }
    }
    return text;
}

// Counts pieces independently of the reader: "3 7" has one space and gives 2, and an empty text
// still gives 1.
std::size_t Pieces(const std::string& text, char separator) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), separator)) + 1;
}

TEST(ReaderFuzzTest, MutatedDocumentsReadSafely) {
    std::mt19937 random(20261224);
    int fullReads = 0;
    for (int round = 0; round < 3000; ++round) {
        const std::string text = Mutate(kSeedDocument, random);
        xml::AttributeReader read(xml::XmlDocument::Parse(text));
        std::int32_t showMenuAd = -1, showAds = -1, showLcAd = -1;
        float unused = 0;
        bool flag = false;
        std::string pagetype, rateLevels, lcadurl;
        std::vector<float> pages, rates;
        // The && chain stops at the first failed read, so a list is only split from text that was
        // really read.
        const bool all = read.Int("TallowFinch/ShowAds", "showMenuAd", showMenuAd) &&
                         read.Int("TallowFinch/ShowAds", "AdsActive", showAds) &&
                         read.Text("TallowFinch/AdsInPages", "pagetype", pagetype) &&
                         read.FloatList(pagetype, '_', pages) &&
                         read.Text("TallowFinch/RateUs", "RateLevelNum", rateLevels) &&
                         read.FloatList(rateLevels, ' ', rates) &&
                         read.Text("TallowFinch/LCAd", "lcadurl", lcadurl) &&
                         read.Int("TallowFinch/LCAd", "showlcad", showLcAd);
        ASSERT_EQ(all, read.ok()) << text;
        if (all) {
            ++fullReads;
            EXPECT_EQ(pages.size(), Pieces(pagetype, '_')) << text;
            EXPECT_EQ(rates.size(), Pieces(rateLevels, ' ')) << text;
            continue;
        }
        ASSERT_FALSE(read.problem()->Describe().empty()) << text;
        // These sentinels show whether a read after the failure writes to its output. "1_2" is a
        // well-formed list, so only the earlier failure can make it fail. The || chain reaches
        // every read as long as each one returns false.
        std::string untouched = "mark";
        std::vector<float> list{42};
        EXPECT_FALSE(read.Text("TallowFinch/ShowAds", "showMenuAd", untouched) ||
                     read.FloatList("1_2", '_', list) || read.Float("TallowFinch/ShowAds", "AdsActive", unused) ||
                     read.Bool("TallowFinch/ShowAds", "AdsActive", flag));
        EXPECT_EQ(untouched, "mark");
        EXPECT_EQ(list, std::vector<float>{42});
        EXPECT_EQ(xml::CheckRoot(text, "TallowFinch").empty(), read.document().ok() && read.document().rootName() == "TallowFinch");
    }
    // The mutations must leave enough documents readable for the success checks to mean something.
    EXPECT_GT(fullReads, 100);
}

}  // namespace
