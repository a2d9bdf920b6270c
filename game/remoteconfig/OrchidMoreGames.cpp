/*
 * Fills the promoted games' fields from the saved configuration document, starts their image
 * downloads, and runs the icon, the level-complete ad and the panel. Start schedules the read,
 * which writes into the inherited fields that the click handlers later open links from. House ads
 * are published after the read and again as each card is saved. showLcAd gates both the icon and
 * the ad, so neither is switched on here until it is 1. randNum remembers the icon to hide, while
 * index belongs to the next and previous buttons.
 */
#include "remoteconfig/OrchidMoreGames.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "remoteconfig/ConfigDocument.h"
#include "remoteconfig/PageActionHooks.h"
#include "remoteconfig/PromotedHouseAds.h"
#include "remoteconfig/RemoteImage.h"
#include "tween/Tween.h"

namespace game {

namespace {

void PlayButtonSound() {
    if (const auto& play = PageActionHooks::Get().playButtonSound) play();
}

}  // namespace

// Start passes "GetMoreGamesDataFromXML" to Invoke as a string, so that name and its entry in this
// table have to change together.
const engine::MethodTable& OrchidMoreGames::Methods() const {
    static const engine::MethodTable table{{
        engine::Method("GetMoreGamesDataFromXML", &OrchidMoreGames::GetMoreGamesDataFromXML),
        engine::Method("EnableRandomMGIcon", &OrchidMoreGames::EnableRandomMGIcon),
        engine::Method("DisableRandomMGIcon", &OrchidMoreGames::DisableRandomMGIcon),
        engine::Method("ShowLCAd", &OrchidMoreGames::ShowLCAd),
        engine::Method("DisableLCAd", &OrchidMoreGames::DisableLCAd),
        engine::Method("MGIconClicked", &OrchidMoreGames::MGIconClicked),
        engine::Method("NextBtnClicked", &OrchidMoreGames::NextBtnClicked),
        engine::Method("PrevBtnClicked", &OrchidMoreGames::PrevBtnClicked),
        engine::Method("CloseBtn", &OrchidMoreGames::CloseBtn),
        engine::Method("Mg1Clicked", &OrchidMoreGames::Mg1Clicked),
        engine::Method("Mg2Clicked", &OrchidMoreGames::Mg2Clicked),
        engine::Method("Mg3Clicked", &OrchidMoreGames::Mg3Clicked),
        engine::Method("Mg4Clicked", &OrchidMoreGames::Mg4Clicked),
        engine::Method("LcAdClicked", &OrchidMoreGames::LcAdClicked),
    }};
    return table;
}

void OrchidMoreGames::Awake() {
    instance = this;
    if (!gameObject().transform().parent()) engine::GameObject::DontDestroyOnLoad(&gameObject());
    // The icon, the level-complete ad and the panel belong to the page they opened on; they live
    // on with this component, so a new scene takes them away until its page actions ask again.
    engine::SceneManager::AddSceneLoadedListener([self = engine::Handle<OrchidMoreGames>(this)](engine::Scene&) {
        // The listener can be called after this component is gone; the handle then tests false and
        // nothing is touched.
        if (!self) return;
        for (auto& icon : self->moreGamesIcon) engine::SetActive(icon, false);
        self->DisableLCAd();
        engine::SetActive(self->moreGamesObj, false);
    });
}

void OrchidMoreGames::Start() { Invoke("GetMoreGamesDataFromXML", 1.5f); }

void OrchidMoreGames::GetMoreGamesDataFromXML() {
    const auto saved = engine::Application::persistentDataPath() / kConfigFileName;
    std::error_code ec;
    if (!std::filesystem::exists(saved, ec)) {
        engine::Log::Info("No saved configuration document yet: the more-games panel keeps its pictures");
        return;
    }
    // The component is itself the MoreGamesDocumentFields, so a read that stops early still leaves
    // the values it took in place for the links and the house ads.
    const DocumentRead read = ReadMoreGamesDocument(xml::XmlDocument::Load(saved), *this);
    // Published before any of this read's downloads start, so the ads have their names and links
    // even if no card ever arrives.
    PublishPromotedGames();
    // Each image starts once its address is read; the icons only once all four are.
    if (read.count() >= 3) downLoad_LcAd_Img(lcAdUrl);
    // Each threshold is reached when that game's address and link are both read. A read that stops
    // after 8 values passes 3, 5 and 7: the ad and games 1 and 2 start, while game 3, whose link
    // would be the ninth value, does not.
    if (read.count() >= 5) downLoad_MoreGames1_Img(moreGamesUrl[0]);
    if (read.count() >= 7) downLoad_MoreGames2_Img(moreGamesUrl[1]);
    if (read.count() >= 9) downLoad_MoreGames3_Img(moreGamesUrl[2]);
    if (read.count() >= 11) downLoad_MoreGames4_Img(moreGamesUrl[3]);
    if (read.complete()) {
        DownloadSmallMGIcon1Img(iconUrl[0]);
        DownloadSmallMGIcon2Img(iconUrl[1]);
        DownloadSmallMGIcon3Img(iconUrl[2]);
        DownloadSmallMGIcon4Img(iconUrl[3]);
    } else {
        engine::Log::Warning("More-games read of the configuration document stopped at ", read.problem->Describe());
    }
}

// The numbered names count from 1 and the positions they pass on count from 0, so
// downLoad_MoreGames1_Img fills card 0 and MoreGamesImg1.
void OrchidMoreGames::downLoad_LcAd_Img(const std::string& url) { DownloadImage(url, LcAdImg, "the level-complete ad"); }
void OrchidMoreGames::downLoad_MoreGames1_Img(const std::string& url) { DownloadCard(0, url, MoreGamesImg1); }
void OrchidMoreGames::downLoad_MoreGames2_Img(const std::string& url) { DownloadCard(1, url, MoreGamesImg2); }
void OrchidMoreGames::downLoad_MoreGames3_Img(const std::string& url) { DownloadCard(2, url, MoreGamesImg3); }
void OrchidMoreGames::downLoad_MoreGames4_Img(const std::string& url) { DownloadCard(3, url, MoreGamesImg4); }
void OrchidMoreGames::DownloadSmallMGIcon1Img(const std::string& url) { DownloadIcon(0, url); }
void OrchidMoreGames::DownloadSmallMGIcon2Img(const std::string& url) { DownloadIcon(1, url); }
void OrchidMoreGames::DownloadSmallMGIcon3Img(const std::string& url) { DownloadIcon(2, url); }
void OrchidMoreGames::DownloadSmallMGIcon4Img(const std::string& url) { DownloadIcon(3, url); }

// The callback carries the position, so cards that finish in a different order still land in their
// own slot of cardFiles_. It holds a handle because the component may be gone by then.
void OrchidMoreGames::DownloadCard(std::size_t position, const std::string& url, engine::Handle<engine::Image> image) {
    DownloadImage(url, image, "more games " + std::to_string(position + 1),
                  [self = engine::Handle<OrchidMoreGames>(this), position](const std::string& file) {
                      if (!self) return;
                      self->cardFiles_[position] = file;
                      self->PublishPromotedGames();
                  });
}

// Builds the whole list anew from the current fields and cardFiles_, so the ads keep the
// document's order whichever card arrived last.
void OrchidMoreGames::PublishPromotedGames() {
    PublishHouseAds(PromotedHouseAds(*this, cardFiles_, engine::Application::identifier()));
}

void OrchidMoreGames::DownloadIcon(std::size_t position, const std::string& url) {
    // With no icon object or no Image on it, null is passed on: the file is still downloaded and
    // saved, but no sprite is set.
    engine::Image* image = moreGamesIcon[position] ? moreGamesIcon[position]->GetComponent<engine::Image>() : nullptr;
    DownloadImage(url, image, "small more-games icon " + std::to_string(position + 1));
}

void OrchidMoreGames::EnableRandomMGIcon() {
    // Hiding all four first keeps at most one icon active and leaves none showing when showLcAd is
    // not 1.
    for (auto& icon : moreGamesIcon) engine::SetActive(icon, false);
    if (showLcAd != 1) return;
    // The result indexes the array directly, so it has to be 0 to 3; the bound passed is the size,
    // 4, not the last index.
    randNum = engine::Random::Range(0, static_cast<int>(moreGamesIcon.size()));
    engine::SetActive(moreGamesIcon[static_cast<std::size_t>(randNum)], true);
}

void OrchidMoreGames::DisableRandomMGIcon() {
    // randNum is a public field, so its range is checked before it is used as an index.
    if (randNum >= 0 && randNum < static_cast<int>(moreGamesIcon.size())) {
        engine::SetActive(moreGamesIcon[static_cast<std::size_t>(randNum)], false);
    }
}

void OrchidMoreGames::ShowLCAd() {
    if (showLcAd == 1) engine::SetActive(lcAdObj, true);
}

void OrchidMoreGames::DisableLCAd() { engine::SetActive(lcAdObj, false); }

void OrchidMoreGames::MGIconClicked(int num) {
    engine::SetActive(moreGamesObj, true);
    DisableRandomMGIcon();
    // The panel opens on the tapped game; the next and previous buttons go on from `index`.
    TweenMoreGames(num - 1);
    EnableDotObj(num - 1);
}

// A position outside 0 to 3 or a missing strip leaves the panel where it is. val holds local x
// positions, hence the Local() move.
void OrchidMoreGames::TweenMoreGames(int myIndex) {
    if (!allMoreGames || myIndex < 0 || myIndex >= static_cast<int>(val.size())) return;
    tween::MoveTo(*allMoreGames, tween::Axes().X(static_cast<float>(val[static_cast<std::size_t>(myIndex)])),
                  tween::Args().Time(0.6f).Ease(tween::Ease::linear).Local());
}

void OrchidMoreGames::EnableDotObj(int dotIndex) {
    if (dotIndex < 0 || dotIndex >= static_cast<int>(dotObj.size())) return;
    // Every dot is repainted, so the one lit before goes dark without having to be remembered. A
    // missing dot or Image is skipped.
    for (std::size_t i = 0; i < dotObj.size(); ++i) {
        engine::Image* dot = dotObj[i] ? dotObj[i]->GetComponent<engine::Image>() : nullptr;
        if (dot) dot->color = static_cast<int>(i) == dotIndex ? dotWhiteClr : dotBlackClr;
    }
}

void OrchidMoreGames::NextBtnClicked() {
    PlayButtonSound();
    ++index;
    engine::Log::Info("index::", index);
    // Wraps from the last of the four entries to the first: from 3, index becomes 4, is logged as
    // 4, and is then set to 0.
    if (index > 3) index = 0;
    engine::Log::Info("index11111111111::", index);
    TweenMoreGames(index);
    EnableDotObj(index);
}

void OrchidMoreGames::PrevBtnClicked() {
    PlayButtonSound();
    --index;
    engine::Log::Info("index::", index);
    // Wraps the other way: from 0, index becomes -1 and is then set to 3.
    if (index < 0) index = 3;
    TweenMoreGames(index);
    EnableDotObj(index);
}

void OrchidMoreGames::CloseBtn() {
    PlayButtonSound();
    engine::SetActive(moreGamesObj, false);
    // Opening the panel from an icon hid that icon; this draws afresh, so a different one may
    // appear, or none if showLcAd is not 1.
    EnableRandomMGIcon();
}

void OrchidMoreGames::OpenLink(const std::string& link) {
    // A link never read stays empty and opens nothing.
    if (!link.empty()) engine::Application::OpenURL(link);
}

void OrchidMoreGames::Mg1Clicked() { OpenLink(MoreGamesImgLink1); }
void OrchidMoreGames::Mg2Clicked() { OpenLink(MoreGamesImgLink2); }
void OrchidMoreGames::Mg3Clicked() { OpenLink(MoreGamesImgLink3); }
void OrchidMoreGames::Mg4Clicked() { OpenLink(MoreGamesImgLink4); }

void OrchidMoreGames::LcAdClicked() {
    engine::Log::Error("lc ad clicked");
    OpenLink(LcAdLink);
}

}  // namespace game
