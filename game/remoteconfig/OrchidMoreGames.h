// The maker's other games inside this one: a small random icon on the main menu, a
// level-complete ad on the result pages, and the more-games panel, a four-entry carousel with
// page dots. It reads the saved configuration document (Gameconfigs downloads it) 1.5 s after
// it starts, from whatever copy is on the device by then, and downloads the images it names.
// One component for the whole run, reached through OrchidMoreGames::instance.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/ui/Graphic.h"
#include "remoteconfig/MoreGamesDocument.h"

namespace game {

class OrchidMoreGames : public engine::Component, public MoreGamesDocumentFields {
public:
    static inline engine::Handle<OrchidMoreGames> instance;

    // Set in the scene.
    engine::Handle<engine::Image> MoreGamesImg1, MoreGamesImg2, MoreGamesImg3, MoreGamesImg4;
    engine::Handle<engine::Image> LcAdImg;
    engine::Handle<engine::GameObject> lcAdObj;
    std::array<engine::Handle<engine::GameObject>, 4> moreGamesIcon;  // each with an Image; one at most active
    engine::Handle<engine::GameObject> moreGamesObj;  // the panel
    engine::Handle<engine::GameObject> allMoreGames;  // the strip of the four large images
    std::array<std::int32_t, 4> val{};                // the strip's local x for entries 0 to 3
    std::array<engine::Handle<engine::GameObject>, 4> dotObj;  // each with an Image
    engine::Color dotWhiteClr = engine::Color::White();
    engine::Color dotBlackClr{0, 0, 0, 1};

    std::int32_t randNum = 0;  // the icon last chosen
    std::int32_t index = 0;    // the carousel position of the next and previous buttons

    void EnableRandomMGIcon();
    void DisableRandomMGIcon();
    void ShowLCAd();
    void DisableLCAd();
    void MGIconClicked(int num);  // num 1 to 4
    void NextBtnClicked();
    void PrevBtnClicked();
    void CloseBtn();
    void Mg1Clicked();
    void Mg2Clicked();
    void Mg3Clicked();
    void Mg4Clicked();
    void LcAdClicked();
    void GetMoreGamesDataFromXML();
    void TweenMoreGames(int myIndex);
    void EnableDotObj(int dotIndex);

    void downLoad_LcAd_Img(const std::string& url);
    void downLoad_MoreGames1_Img(const std::string& url);
    void downLoad_MoreGames2_Img(const std::string& url);
    void downLoad_MoreGames3_Img(const std::string& url);
    void downLoad_MoreGames4_Img(const std::string& url);
    void DownloadSmallMGIcon1Img(const std::string& url);
    void DownloadSmallMGIcon2Img(const std::string& url);
    void DownloadSmallMGIcon3Img(const std::string& url);
    void DownloadSmallMGIcon4Img(const std::string& url);

    const engine::MethodTable& Methods() const override;

protected:
    void Awake() override;
    void Start() override;

private:
    void OpenLink(const std::string& link);
    void DownloadIcon(std::size_t position, const std::string& url);
    void DownloadCard(std::size_t position, const std::string& url, engine::Handle<engine::Image> image);
    // The ad networks' house ads are these games (PromotedHouseAds.h).
    void PublishPromotedGames();

    std::array<std::string, 4> cardFiles_;  // each game's saved card, once downloaded
};

}  // namespace game
