#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "AdsFixture.h"
#include "ads/AdOrderDocument.h"
#include "engine/Application.h"

namespace {

// Wraps the attributes in the one element these tests need. The text goes in unescaped, so a
// caller can also pass malformed attributes. The root can be replaced because its spelling is
// significant: a capital F makes it a different document.
std::string Document(const std::string& attributes, const std::string& root = "Tallowfinch") {
    return "<" + root + "><AdNetworkPriority " + attributes + "/></" + root + ">";
}

// The rewarded interval of 1 differs from the 9 that the first test puts in beforehand, so taking
// it is visible.
const std::string kFull =
    R"(interstitialPriority="3_2" rewardedPriority="5_3" interstitialAdInterval="2" rewardedAdInterval="1")";

// Each broken case damages a single place, and the expected count shows how far the read got
// before reaching it.
TEST(AdOrder, ReadsInOrderAndStopsAtTheFirstValueThatDoesNotConvert) {
    struct Case {
        const char* name;
        std::string text;
        std::size_t taken;                 // values taken before the stop (6: all)
        // Also empty for the text that is not XML: that read fails before any attribute is
        // involved.
        const char* problemAttribute;      // "" when the read is complete
    };
    // The counts follow the order of reading: both priority texts, the interstitial interval, the
    // rewarded interval, then the interstitial list and the rewarded list as numbers. A bad piece
    // in "3__2" therefore stops the read at 4, not 0, because the text itself was already taken
    // and only splitting it fails. Likewise "5_x" gives 5, with just the rewarded list left
    // undone.
    const Case cases[] = {
        {"complete", Document(kFull), 6, ""},
        {"a space around the numbers", Document(R"(interstitialPriority="3_2" rewardedPriority="5_3" interstitialAdInterval=" 2 " rewardedAdInterval="1")"), 6, ""},
        {"no rewarded interval", Document(R"(interstitialPriority="3_2" rewardedPriority="5_3" interstitialAdInterval="2")"), 3, "rewardedAdInterval"},
        {"an interval that is not an integer", Document(R"(interstitialPriority="3_2" rewardedPriority="5_3" interstitialAdInterval="2.5" rewardedAdInterval="1")"), 2, "interstitialAdInterval"},
        {"an empty piece in the interstitial list", Document(R"(interstitialPriority="3__2" rewardedPriority="5_3" interstitialAdInterval="2" rewardedAdInterval="1")"), 4, "interstitialPriority"},
        {"a word in the rewarded list", Document(R"(interstitialPriority="3_2" rewardedPriority="5_x" interstitialAdInterval="2" rewardedAdInterval="1")"), 5, "rewardedPriority"},
        {"the configuration document's root spelling", Document(kFull, "TallowFinch"), 0, "interstitialPriority"},
        {"not XML", "<Tallowfinch><AdNetworkPriority", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::AdOrder order;
        // The 9 and the {7} below occur in none of the documents, so a field that still holds them
        // was not written.
        order.rewardedAdNetworkInterval = 9;
        order.rewardedAdNetworkPriorityArray = {7};
        const game::DocumentRead read = game::ReadAdOrder(c.text, order);
        EXPECT_EQ(read.taken.size(), c.taken);
        EXPECT_EQ(read.complete(), c.taken == 6);
        if (!read.complete()) {  // the problem names where the read stopped
            EXPECT_EQ(read.problem->attribute, c.problemAttribute) << read.problem->Describe();
            EXPECT_FALSE(read.problem->reason.empty());
            // What comes after the stop keeps its old value.
            EXPECT_EQ(order.rewardedAdNetworkPriorityArray, std::vector<float>{7});
        }
        // The rewarded interval is the fourth value. A read that stops at 4 or 5 has already
        // replaced the 9 with 1, so a failed read can still leave some fields changed.
        EXPECT_EQ(order.rewardedAdNetworkInterval, c.taken >= 4 ? 1 : 9);
    }
}

TEST(AdOrder, ACompleteReadGivesTheListsAsNumbersAndNamesWhatItTook) {
    game::AdOrder order;
    const game::DocumentRead read = game::ReadAdOrder(Document(kFull), order);
    EXPECT_EQ(order.interstitialAdNetworkPriority, "3_2");
    EXPECT_EQ(order.interstitialAdNetworkPriorityArray, (std::vector<float>{3, 2}));
    EXPECT_EQ(order.rewardedAdNetworkPriorityArray, (std::vector<float>{5, 3}));
    EXPECT_EQ(order.interstitialAdNetworkInterval, 2);
    // Has to be an ASSERT, because the lines below index into the vector.
    ASSERT_EQ(read.taken.size(), 6u);
    // Index 4 is the first value after the two texts and two intervals: the interstitial text
    // "3_2" turned into numbers.
    EXPECT_EQ(read.taken[4].field, "interstitialAdNetworkPriorityArray");
    EXPECT_EQ(read.taken[4].value, "[3, 2]");
}

std::string FileUrl(const std::filesystem::path& path) { return "file://" + path.string(); }

// The temporary stream closes at the end of the statement, so the text is on disk when the
// function returns.
void Write(const std::filesystem::path& path, const std::string& text) { std::ofstream(path) << text; }

// Gives an empty string when the file cannot be opened, so a missing saved copy shows up as a
// difference from the bundled text.
std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

TEST(AdOrderDownload, TheBundledDocumentIsSavedReadAndStartsTheRewardedRequest) {
    const auto bundled = std::filesystem::path(RAMPLINE_ASSETS_DIR) / "confighost" / "adorder.xml";
    adstest::AdsFixture w(adstest::AdsFixture::Quick(), adstest::AdsFixture::Quick(), FileUrl(bundled));
    // The rewarded list is filled last, so once it has entries the other five values are in place
    // too.
    ASSERT_TRUE(w.StepUntil([&] { return !w.ads->rewardedAdNetworkPriorityArray.empty(); }));
    EXPECT_EQ(w.ads->interstitialAdNetworkPriorityArray, (std::vector<float>{3, 2}));
    EXPECT_EQ(w.ads->rewardedAdNetworkPriorityArray, (std::vector<float>{3, 2}));
    EXPECT_EQ(w.ads->interstitialAdNetworkInterval, 2);
    // Comparing whole texts shows that the download is stored as served, not rebuilt from the
    // values read.
    EXPECT_EQ(Read(engine::Application::persistentDataPath() / "adorder.xml"), Read(bundled));
    // Both lists begin with 3, the code for ironsource, so one request of each kind goes to that
    // network.
    EXPECT_EQ(w.Logged("Request ironsource rewarded now"), 1);
    EXPECT_EQ(w.Logged("Request ironsource interstitial now"), 1);
    EXPECT_TRUE(w.ads->isInterstitialAdRequested);
}

TEST(AdOrderDownload, ADocumentOfAnotherKindOrAReadThatStopsChangesNothingItShouldNot) {
    struct Case {
        const char* name;
        std::string served;
        // Whether adorder.xml exists in the data directory afterwards. A document can be saved
        // even though its read stops part way.
        bool replacesSavedCopy;
        std::vector<float> interstitials;  // after the download
    };
    // The first two texts are not kept. The third is well formed with the right root, so it is
    // saved, but it lacks the fourth value. The read stops before the lists are split, which
    // leaves the interstitial list empty despite the valid "2_3".
    const Case cases[] = {
        {"an HTML error page", "<html><body>Not found</body></html>", false, {}},
        {"a broken document", "<Tallowfinch><AdNetworkPriority interstitialPriority=", false, {}},
        {"a read that stops at the rewarded interval",
         Document(R"(interstitialPriority="2_3" rewardedPriority="3" interstitialAdInterval="1")"), true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto dir = harness::MakeTempDir();
        Write(dir / "served.xml", c.served);
        adstest::AdsFixture w(adstest::AdsFixture::Quick(), adstest::AdsFixture::Quick(), FileUrl(dir / "served.xml"));
        const auto saved = engine::Application::persistentDataPath() / "adorder.xml";
        // The lists stay empty in these cases and cannot signal the end, so the test waits for the
        // log line that reports the outcome.
        ASSERT_TRUE(w.StepUntil([&] { return w.LoggedStart("Ad order"); }));
        EXPECT_EQ(std::filesystem::exists(saved), c.replacesSavedCopy);
        EXPECT_EQ(w.ads->interstitialAdNetworkPriorityArray, c.interstitials);
        // Adding both counts rules out a request to either network with one check.
        EXPECT_EQ(w.Logged("Request ironsource rewarded now") + w.Logged("Request platform rewarded now"), 0)
            << "no rewarded request after a failed read";
        std::filesystem::remove_all(dir);
    }
}

}  // namespace
