// The social rewards popup: each button opens its page, pays once and hides for good.
#include <gtest/gtest.h>

#include <string>

#include "RewardsFixture.h"
#include "rewards/RewardPopup.h"

namespace {

using engine::Prefs;
using game::GameEnumsManager;
using game::RewardPopup;
using rewards_test::Lineup;

// One button of the popup: the Prefs key that is set to "true" once it has paid, and a piece of
// the address it opens. The test looks for the piece with find, so the rest of the address may
// change freely.
struct Social {
    const char* button;
    const char* key;
    const char* page;  // part of the address opened
};
constexpr Social kSocial[] = {
    {"FbLike", "isFBLiked", "facebook.com"},
    {"Subscribe", "isSubscribed", "youtube.com"},
    {"Instagram", "isInstagram", "instagram.com"},
    {"Twitter", "isTwitterFollowed", "twitter.com"},
};

// The step after the press gives the popup a frame to open before its buttons are read or pressed.
void OpenPopup(Lineup& page) {
    page.h.Press("FreeGiftBtn");
    page.h.Step();
}

TEST(SocialRewards, EachButtonOpensItsPagePaysOnceAndHides) {
    for (const Social& s : kSocial) {
        SCOPED_TRACE(s.button);
        // A new page for each row: the total of exactly 250 and the absent keys of the other
        // buttons hold only if nothing carries over from the row before.
        Lineup page;
        OpenPopup(page);
        EXPECT_EQ(page.h.TextOf(std::string(s.button) + "Text"), "250");
        ASSERT_TRUE(page.h.Press(s.button));
        EXPECT_EQ(GameEnumsManager::TotalCoins(), 250);
        EXPECT_EQ(Prefs::GetString(s.key), "true");
        ASSERT_EQ(page.h.openedUrls().size(), 1u);
        EXPECT_NE(page.h.openedUrls()[0].find(s.page), std::string::npos);
        EXPECT_FALSE(page.h.IsActive(s.button));
        // The button is hidden by now, so the click goes straight to the popup's handler. That way
        // the test covers the stored flag itself and not just the hiding.
        page.h.FindAny("RewardsPopup")->GetComponent<RewardPopup>()->OnButtonClicked(s.button);
        EXPECT_EQ(GameEnumsManager::TotalCoins(), 250) << "a second click pays nothing";
        for (const Social& other : kSocial) {
            // Rows are told apart by address, which works because both loops take references into
            // the same array.
            if (&other != &s) {
                EXPECT_FALSE(Prefs::HasKey(other.key));
            }
        }
    }
}

TEST(SocialRewards, ButtonsAlreadyRewardedStartHiddenAndOnlyExactlyTrueCounts) {
    Lineup page;
    // These values are written after the page has loaded but before the popup opens, so the popup
    // has to read them as it opens. "TRUE" differs in case alone, and 5000 letters stand for a
    // damaged value; neither may count as rewarded.
    Prefs::SetString("isFBLiked", "true");
    Prefs::SetString("isSubscribed", "TRUE");
    Prefs::SetString("isInstagram", std::string(5000, 't'));
    OpenPopup(page);
    EXPECT_FALSE(page.h.IsActive("FbLike"));
    EXPECT_TRUE(page.h.IsActive("FbLikeDone")) << "a thank-you stays where the button was";
    EXPECT_TRUE(page.h.IsActive("Subscribe"));
    EXPECT_TRUE(page.h.IsActive("Instagram"));
    EXPECT_TRUE(page.h.IsActive("Twitter"));
    page.h.Press("Subscribe");
    // A total of 250 is one payment, from Subscribe. The FbLike button that started hidden has
    // added nothing.
    EXPECT_EQ(GameEnumsManager::TotalCoins(), 250);
    page.h.Press("CloseBtn");
    EXPECT_FALSE(page.h.IsActive("RewardsPopup"));
}

}  // namespace
