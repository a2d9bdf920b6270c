/*
 * Checks how attributes are read from an XML document by element path, and how the first failure
 * ends a chain of reads. ConfigFields reads a whole configuration in a fixed order into fields
 * that start with marker values, so a test can tell which steps wrote something. The failure cases
 * then compare the reader's problem text and those markers with what each broken document should
 * give. The rest covers path matching, number, boolean and list forms, and the check of a
 * document's root element.
 */
#include <gtest/gtest.h>

#include "xml/AttributeReader.h"

namespace {

using xml::AttributeReader;
using xml::XmlDocument;

constexpr const char* kConfig = R"(<?xml version="1.0" encoding="utf-8"?>
<TallowFinch>
  <ShowAds showMenuAd="1" AdsActive="0" showExitPage="1"/>
  <AdsInPages pagetype="1_0_0_1_1_0"/>
  <RateUs RateLevelNum="3 7"/>
  <ShareUs ShareLevelNum="4 9"/>
  <ShowAds showMenuAd="0" AdsActive="1" showExitPage="0"/>
</TallowFinch>)";

// The configuration document's read, in its order, into fields that start with marks.
struct ConfigFields {
    // The test documents hold none of these starting values, so a field that still has its mark
    // was not written.
    std::int32_t showMenuAd = -1, showAds = -1, showExitPage = -1;
    std::string adsinPages = "old", rateLvlNum = "old", shareLevelNum = "old";
    std::vector<float> adsInPageType{-1}, rateData{-1}, shareData{-1};

    // The && chain stops at the first step that fails, leaving later fields alone. Each FloatList
    // splits the text read just before it, so the pairs must stay together; the list is given no
    // path, yet its problem is expected to name that text's element and attribute.
    bool Read(AttributeReader& read) {
        return read.Int("TallowFinch/ShowAds", "showMenuAd", showMenuAd) &&
               read.Int("TallowFinch/ShowAds", "AdsActive", showAds) &&
               read.Int("TallowFinch/ShowAds", "showExitPage", showExitPage) &&
               read.Text("TallowFinch/AdsInPages", "pagetype", adsinPages) &&
               read.FloatList(adsinPages, '_', adsInPageType) &&
               read.Text("TallowFinch/RateUs", "RateLevelNum", rateLvlNum) &&
               read.FloatList(rateLvlNum, ' ', rateData) &&
               read.Text("TallowFinch/ShareUs", "ShareLevelNum", shareLevelNum) &&
               read.FloatList(shareLevelNum, ' ', shareData);
    }
};

TEST(AttributeReaderTest, ReadsTheFirstElementOnEachPath) {
    AttributeReader read(XmlDocument::Parse(kConfig));
    ConfigFields f;
    ASSERT_TRUE(f.Read(read)) << read.problem()->Describe();
    EXPECT_EQ(f.showMenuAd, 1);  // the first ShowAds, not the later one
    EXPECT_EQ(f.showAds, 0);
    EXPECT_EQ(f.showExitPage, 1);
    // Each piece between underscores becomes one number, so "1_0_0_1_1_0" gives six.
    EXPECT_EQ(f.adsInPageType, (std::vector<float>{1, 0, 0, 1, 1, 0}));
    EXPECT_EQ(f.rateData, (std::vector<float>{3, 7}));
    EXPECT_EQ(f.shareData, (std::vector<float>{4, 9}));
    EXPECT_TRUE(read.ok());
}

TEST(AttributeReaderTest, PathsIgnoreSurroundingSpacesButNotLetterCase) {
    const XmlDocument doc = XmlDocument::Parse(
        R"(<Tallowfinch><Other/><AdNetworkPriority interstitialPriority="3_2"/></Tallowfinch>)");
    // A space at the end or a slash at the start of a path makes no difference.
    EXPECT_TRUE(doc.FirstElement("Tallowfinch/AdNetworkPriority "));
    EXPECT_TRUE(doc.FirstElement("/Tallowfinch/AdNetworkPriority"));
    EXPECT_FALSE(doc.FirstElement("TallowFinch/AdNetworkPriority"));
    // A path starts at the root element, so the name of a nested element alone finds nothing.
    EXPECT_FALSE(doc.FirstElement("AdNetworkPriority"));
    EXPECT_FALSE(doc.FirstElement(""));
}

TEST(AttributeReaderTest, TheFirstMatchInDocumentOrderWinsAcrossBranches) {
    // The first A has no B, so the search must go on to the next A instead of giving up in the
    // first branch that matches part of the path.
    const XmlDocument doc = XmlDocument::Parse(R"(<R><A/><A><B n="first"/></A><A><B n="second"/></A></R>)");
    xml::Element b = doc.FirstElement("R/A/B");
    ASSERT_TRUE(b);
    EXPECT_STREQ(b.Attribute("n"), "first");
}

// Each document breaks the read at one place; what came before it is kept, nothing after it
// is touched, and the problem names the place.
TEST(AttributeReaderTest, AFailedReadEndsTheReadAndSaysWhereAndWhy) {
    struct Case {
        const char* name;
        std::string document;
        int readBefore;  // how many of the nine steps succeed
        std::string problem;
    };
    // Put in front of a broken part, this lets the three ShowAds steps succeed. With "1__1" the
    // pagetype text is read as the fourth step and its list fails, hence 4; with "3  7" the
    // pagetype list and the RateLevelNum text succeed too, hence 6. Pieces count from zero, so the
    // empty one in the middle is piece 1.
    const std::string ok = R"(<ShowAds showMenuAd="1" AdsActive="1" showExitPage="1"/>)";
    const Case cases[] = {
        {"no showExitPage", R"(<TallowFinch><ShowAds showMenuAd="1" AdsActive="1"/></TallowFinch>)", 2,
         "TallowFinch/ShowAds showExitPage: the element has no such attribute"},
        {"no ShowAds", R"(<TallowFinch><AdsInPages pagetype="1"/></TallowFinch>)", 0,
         "TallowFinch/ShowAds showMenuAd: there is no such element"},
        {"two separators in a row", "<TallowFinch>" + ok + R"(<AdsInPages pagetype="1__1"/></TallowFinch>)", 4,
         "TallowFinch/AdsInPages pagetype: piece 1 \"\" is empty, not a number"},
        {"a decimal where an integer belongs",
         R"(<TallowFinch><ShowAds showMenuAd="1.0" AdsActive="1" showExitPage="1"/></TallowFinch>)", 0,
         "TallowFinch/ShowAds showMenuAd: \"1.0\" is not a decimal integer"},
        {"two spaces between levels",
         "<TallowFinch>" + ok + R"(<AdsInPages pagetype="1"/><RateUs RateLevelNum="3  7"/></TallowFinch>)", 6,
         "TallowFinch/RateUs RateLevelNum: piece 1 \"\" is empty, not a number"},
        {"not XML", "<TallowFinch><ShowAds", 0, "line 1, column"},
    };
    for (const Case& c : cases) {
        // Text that is not XML can be parsed here as well: the fault shows up as the reader's
        // problem when the first step fails.
        AttributeReader read(XmlDocument::Parse(c.document));
        ConfigFields f;
        EXPECT_FALSE(f.Read(read)) << c.name;
        ASSERT_TRUE(read.problem()) << c.name;
        // Looks for a part of the text, since the case that is not XML gives only the start of its
        // message, without a column number.
        EXPECT_NE(read.problem()->Describe().find(c.problem), std::string::npos)
            << c.name << ": " << read.problem()->Describe();
        // One entry for each step, in the order of ConfigFields::Read; the two must change
        // together. If 2 steps succeed, entries 0 and 1 are true and the other seven false, which
        // also shows that a failed list leaves its vector as it was.
        const bool kept[] = {f.showMenuAd != -1, f.showAds != -1, f.showExitPage != -1, f.adsinPages != "old",
                             f.adsInPageType != std::vector<float>{-1}, f.rateLvlNum != "old",
                             f.rateData != std::vector<float>{-1}, f.shareLevelNum != "old",
                             f.shareData != std::vector<float>{-1}};
        for (int i = 0; i < 9; ++i) EXPECT_EQ(kept[i], i < c.readBefore) << c.name << ", step " << i;
    }
}

TEST(AttributeReaderTest, ReadsNumbersBooleansAndEmptyTexts) {
    // The forms are chosen to be lenient ones: a space before the decimal, a capital in the
    // boolean, an empty text and a negative integer.
    AttributeReader read(XmlDocument::Parse(R"(<Doc><E f=" 2.5" b="True" t="" i="-4"/></Doc>)"));
    float f = 0;
    bool b = false;
    std::string t = "old";
    std::int32_t i = 0;
    EXPECT_TRUE(read.Float("Doc/E", "f", f) && read.Bool("Doc/E", "b", b) && read.Text("Doc/E", "t", t) &&
                read.Int("Doc/E", "i", i));
    EXPECT_EQ(f, 2.5f);
    EXPECT_TRUE(b);
    // An attribute that is present but empty is a successful read and replaces the old value,
    // unlike a missing attribute, which fails.
    EXPECT_EQ(t, "");
    EXPECT_EQ(i, -4);
    std::vector<float> list{9};
    EXPECT_FALSE(read.FloatList(t, '_', list));  // the empty text is one empty piece
    // The failed read must leave the list's earlier content in place.
    EXPECT_EQ(list, std::vector<float>{9});
}

TEST(AttributeReaderTest, CheckRootAcceptsOnlyAWellFormedDocumentOfTheKind) {
    // An empty answer means the document is accepted; otherwise the answer is the reason. The
    // root's name is compared with its letter case, and a well-formed page with another root is
    // refused just as broken XML is.
    EXPECT_EQ(xml::CheckRoot("<TallowFinch><ShowAds/></TallowFinch>", "TallowFinch"), "");
    EXPECT_NE(xml::CheckRoot("<Tallowfinch/>", "TallowFinch").find("root element is Tallowfinch"), std::string::npos);
    EXPECT_NE(xml::CheckRoot("<html><body>Bad gateway</body></html>", "TallowFinch"), "");
    EXPECT_NE(xml::CheckRoot("<TallowFinch><ShowAds", "TallowFinch").find("not well-formed"), std::string::npos);
    EXPECT_NE(xml::CheckRoot("", "TallowFinch"), "");
}

}  // namespace
