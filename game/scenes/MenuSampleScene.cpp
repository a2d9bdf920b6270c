// Scene "MenuSample": the sample set's menu, with the coin balance and the way to its levels.
#include "pages/MenuSample.h"
#include "ui/PageLayout.h"
#include "ui/SamplePages.h"
#include "scenes/SceneBuilders.h"
#include "ui/ShopKit.h"

namespace game::scenes {

using namespace ui;

void BuildMenuSample(engine::SceneBuild& build) {
    build.AddStep([](engine::Scene& scene) {
        engine::GameObject& page = MakeSamplePage(scene, "MENU");
        auto& menu = page.AddComponent<MenuSample>();
        menu.coinsTxt = &MakeCoinBalance(page, "Coins", kTopRight, {-150, -62}, "CoinsAmount");
        MakeBoundButton(page, "PlayBtn", "PLAY", kCentre, {0, 10}, {360, 110}, menu, "PlayBtnclicked", {}, 50,
                        palette::kGo, palette::kText)
            .focusFirst = true;
        MakeBoundButton(page, "AddCoinsBtn", "+500 COINS", kCentre, {0, -120}, {300, 76}, menu, "UpdateCoinsInMenu",
                        500, 28, palette::kCoin);
    });
}

}  // namespace game::scenes
