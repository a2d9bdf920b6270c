/*
 * Checks how the remote configuration documents are turned into fields: page switches and level
 * lists, the menu and exit ads, and the promoted games. Each reader takes a parsed XML document
 * and a fields struct, fills the struct in a fixed order and returns a record of how many values
 * it took, where it stopped and what it left unread. The tests compare that record with the fields
 * themselves, because a partial read must leave the later fields as they were. The last test
 * covers the choice of menu-ad document by game category.
 */
#include <gtest/gtest.h>

#include <string>

#include "remoteconfig/ConfigDocument.h"
#include "remoteconfig/GameCategory.h"
#include "remoteconfig/MenuAdDocument.h"
#include "remoteconfig/MoreGamesDocument.h"

namespace {

using game::ConfigDocumentFields;

// The arguments are pasted in unescaped. showAds is the whole attribute list of its element, so a
// case can leave an attribute out, while the other three are single attribute values.
std::string ConfigDocument(const std::string& showAds, const std::string& pages, const std::string& rate,
                           const std::string& share) {
    return "<TallowFinch><ShowAds " + showAds + "/><AdsInPages pagetype=\"" + pages + "\"/><RateUs RateLevelNum=\"" +
           rate + "\"/><ShareUs ShareLevelNum=\"" + share + "\"/></TallowFinch>";
}

// What a scene sets before any read: every value distinct, so a changed one shows.
ConfigDocumentFields SceneValues() {
    ConfigDocumentFields f;
    // A test document must not carry these same values (7, "old" or a list of just 9), or a value
    // that was taken would look like one that was kept.
    f.showMenuAd = 7;
    f.showAds = 7;
    f.showExitPage = 7;
    f.adsinPages = "old";
    f.adsInPageType = {9};
    f.RateLvlNum = "old";
    f.RateData = {9};
    f.ShareLevelNum = "old";
    f.ShareData = {9};
    return f;
}

TEST(ConfigDocument, ReadsEveryValueInOrder) {
    ConfigDocumentFields f = SceneValues();
    // The nine values are the three switches, then each of the three lists counted twice: once as
    // raw text and once as parsed numbers. The page list is split at underscores and the level
    // lists at spaces. The spaces around the 1 in showExitPage are accepted for an integer.
    const auto read = game::ReadConfigDocument(
        xml::XmlDocument::Parse(ConfigDocument(R"(showMenuAd="1" AdsActive="0" showExitPage=" 1 ")", "1_0_0_1_1_0", "3 7",
                                               "7 9")),
        f);
    EXPECT_TRUE(read.complete());
    EXPECT_EQ(read.count(), 9);
    EXPECT_EQ(f.showMenuAd, 1);
    EXPECT_EQ(f.showAds, 0);
    EXPECT_EQ(f.showExitPage, 1);
    EXPECT_EQ(f.adsinPages, "1_0_0_1_1_0");
    EXPECT_EQ(f.adsInPageType, (std::vector<float>{1, 0, 0, 1, 1, 0}));
    EXPECT_EQ(f.RateData, (std::vector<float>{3, 7}));
    EXPECT_EQ(f.ShareData, (std::vector<float>{7, 9}));
}

// The first value that is missing or does not convert ends the read: what came before stands,
// the rest keeps the scene's values.
TEST(ConfigDocument, StopsAtTheFirstValueThatDoesNotConvert) {
    const std::string all = R"(showMenuAd="1" AdsActive="1" showExitPage="1")";
    struct Case {
        const char* name;
        std::string document;
        int taken;             // values taken before the stop
        const char* problem;   // in the stop's description
    };
    // A list's raw text is taken before its numbers are converted, so a bad list still adds one to
    // the count. For "1__1" that is three switches plus the text, 4, and the split gives "1", "",
    // "1", so piece 1 is the empty one. In "3 7 " the trailing space makes an empty piece 2 after
    // five earlier values and the text, 6. A missing element stops the read one value sooner, at
    // its text.
    const Case cases[] = {
        {"two separators in a row", ConfigDocument(all, "1__1", "3 7", "7 9"), 4, "piece 1 \"\""},
        {"no showExitPage", ConfigDocument(R"(showMenuAd="1" AdsActive="1")", "1_0", "3", "7"), 2, "showExitPage"},
        {"a switch that is no integer", ConfigDocument(R"(showMenuAd="1" AdsActive="yes" showExitPage="1")", "1", "3", "7"),
         1, "\"yes\""},
        {"a decimal switch", ConfigDocument(R"(showMenuAd="1.0" AdsActive="1" showExitPage="1")", "1", "3", "7"), 0,
         "\"1.0\""},
        {"two spaces in the rate list", ConfigDocument(all, "1", "3  7", "7"), 6, "RateLevelNum"},
        {"a trailing space in the rate list", ConfigDocument(all, "1", "3 7 ", "7"), 6, "piece 2 \"\""},
        {"a share list in hex", ConfigDocument(all, "1", "3", "0x10"), 8, "\"0x10\""},
        {"no RateUs element", "<TallowFinch><ShowAds " + all + "/><AdsInPages pagetype=\"1\"/></TallowFinch>", 5,
         "TallowFinch/RateUs"},
        {"a wrong root", "<Tallowfinch><ShowAds " + all + "/></Tallowfinch>", 0, "no such element"},
        {"not XML", "<TallowFinch><ShowAds", 0, "line 1"},
    };
    const ConfigDocumentFields scene = SceneValues();
    for (const Case& c : cases) {
        ConfigDocumentFields f = scene;
        const auto read = game::ReadConfigDocument(xml::XmlDocument::Parse(c.document), f);
        ASSERT_FALSE(read.complete()) << c.name;
        EXPECT_EQ(read.count(), c.taken) << c.name;
        EXPECT_NE(read.problem->Describe().find(c.problem), std::string::npos) << c.name << ": " << read.problem->Describe();
        // The value that caused the stop is counted neither as taken nor as unread. With 4 taken,
        // 9 - 4 - 1 leaves 4 in notRead.
        EXPECT_EQ(read.notRead.size(), 9u - static_cast<std::size_t>(c.taken) - 1) << c.name;
        // Everything from the stop on keeps the scene's value.
        const bool kept[] = {f.showMenuAd == scene.showMenuAd, f.showAds == scene.showAds,
                             f.showExitPage == scene.showExitPage, f.adsinPages == scene.adsinPages,
                             f.adsInPageType == scene.adsInPageType, f.RateLvlNum == scene.RateLvlNum,
                             f.RateData == scene.RateData, f.ShareLevelNum == scene.ShareLevelNum,
                             f.ShareData == scene.ShareData};
        // The kept array is in reading order, so an index in it is also the number of values read
        // before that one. A new field has to go into the array at its reading position, and the 9
        // here and in the size check has to grow with it.
        for (int i = c.taken; i < 9; ++i) EXPECT_TRUE(kept[i]) << c.name << ": value " << i << " changed after the stop";
        for (int i = 0; i < c.taken; ++i) EXPECT_FALSE(kept[i]) << c.name << ": value " << i << " was not taken";
    }
}

// Image addresses are read before links whatever order the attributes have in the text, as ExitAd1
// and ExitAd2 show by listing them in opposite orders.
TEST(MenuAdDocument, AnExitAdWithoutItsLinkStopsTheReadAfterItsAddress) {
    const std::string document = R"(<GameCategory>
        <commongame MenuAdImageurl="m.png" MenuAdImgLink="https://store/m"/>
        <ExitAd1 ExitAdImageLink1="https://store/1" ExitAdImageUrl1="1.png"/>
        <ExitAd2 ExitAdImageUrl2="2.png" ExitAdImageLink2="https://store/2"/>
        <ExitAd3 ExitAdImageUrl3="3.png"/>
        <ExitAd4 ExitAdImageUrl4="4.png" ExitAdImageLink4="https://store/4"/>
      </GameCategory>)";
    game::MenuAdDocumentFields f;
    const auto read = game::ReadMenuAdDocument(xml::XmlDocument::Parse(document), f);
    // Two values from commongame, two each from ExitAd1 and ExitAd2, and the image address of
    // ExitAd3. ExitAd4 is complete in the document but comes after the stop, so its fields stay
    // empty.
    EXPECT_EQ(read.count(), 7);
    EXPECT_EQ(f.MenuAdImageUrl, "m.png");
    EXPECT_EQ(f.MenuAdImageLink, "https://store/m");
    EXPECT_EQ(f.ExitAdImgLink1, "https://store/1");
    EXPECT_EQ(f.ExitAdImgUrl2, "2.png");
    EXPECT_EQ(f.ExitAdImgUrl3, "3.png");
    EXPECT_EQ(f.ExitAdImgLink3, "");
    EXPECT_EQ(f.ExitAdImgUrl4, "");
    EXPECT_NE(read.problem->Describe().find("GameCategory/ExitAd3 ExitAdImageLink3"), std::string::npos);
}

// Attribute names are case-sensitive. MenuAdImageUrl does not match the expected MenuAdImageurl,
// and as that is the first value, the link beside it is not read either.
TEST(MenuAdDocument, TheMenuAdAttributeEndsInLowerCaseUrl) {
    game::MenuAdDocumentFields f;
    const auto read = game::ReadMenuAdDocument(
        xml::XmlDocument::Parse(R"(<GameCategory><commongame MenuAdImageUrl="m.png" MenuAdImgLink="l"/></GameCategory>)"), f);
    EXPECT_EQ(read.count(), 0);
    EXPECT_EQ(f.MenuAdImageUrl, "");
}

TEST(MoreGamesDocument, ReadsTheAdsAndGamesWithoutTheIcons) {
    std::string games;
    // Builds the four elements MoreGames1 to MoreGames4, whose attribute names carry the same
    // number as the element.
    for (int k = 1; k <= 4; ++k) {
        const std::string n = std::to_string(k);
        games += "<MoreGames" + n + " MoreGamesImageUrl" + n + "=\"g" + n + ".png\" MoreGamesImageLink" + n +
                 "=\"https://store/g" + n + "\"/>";
    }
    struct Case {
        const char* name;
        std::string lcAd;
        std::string icons;
        int taken;
        int showLcAd;
    };
    // The fifteen values come as three from LCAd, two for each of the four games, then four icons.
    // Without icons the count is 3 + 8 = 11. An unreadable showlcad is the third value, so it
    // stops at 2 and the games after it are lost as well.
    const Case cases[] = {
        {"complete", R"(<LCAd lcadurl="lc.png" lcadlink="https://store/lc" showlcad="1"/>)",
         R"(<SmallMG_Icons Icon1="i1" Icon2="i2" Icon3="i3" Icon4="i4"/>)", 15, 1},
        {"no icons", R"(<LCAd lcadurl="lc.png" lcadlink="https://store/lc" showlcad="0"/>)", "", 11, 0},
        {"showlcad not an integer", R"(<LCAd lcadurl="lc.png" lcadlink="https://store/lc" showlcad="on"/>)", "", 2, -1},
    };
    for (const Case& c : cases) {
        game::MoreGamesDocumentFields f;
        // No document here carries -1, so a switch that was never reached can be told from one
        // that was read as 0.
        f.showLcAd = -1;
        const auto read =
            game::ReadMoreGamesDocument(xml::XmlDocument::Parse("<TallowFinch>" + c.lcAd + games + c.icons + "</TallowFinch>"), f);
        EXPECT_EQ(read.count(), c.taken) << c.name;
        EXPECT_EQ(f.showLcAd, c.showLcAd) << c.name;
        EXPECT_EQ(f.MoreGamesImgLink4, c.taken >= 11 ? "https://store/g4" : "") << c.name;
        EXPECT_EQ(f.iconUrl[3], c.taken == 15 ? "i4" : "") << c.name;
    }
}

TEST(GameCategory, PicksTheSharedMenuAdDocument) {
    EXPECT_EQ(game::MenuAdDocumentPath(game::GameCategory::Action), "commonmenuadxml/action.xml");
    EXPECT_EQ(game::MenuAdDocumentPath(game::GameCategory::TrainGame), "commonmenuadxml/train.xml");
    EXPECT_EQ(game::MenuAdDocumentPath(game::GameCategory::RunningGames), "commonmenuadxml/running.xml");
    // Numbers outside the known categories give an empty path instead of some other category's
    // document.
    EXPECT_EQ(game::MenuAdDocumentPath(static_cast<game::GameCategory>(10)), "");
    EXPECT_EQ(game::MenuAdDocumentPath(static_cast<game::GameCategory>(-1)), "");
}

}  // namespace
