// Scene "UpgradeSample": the sample page set's vehicle page, a carousel of the first ten
// vehicles that goes straight on to the sample run.
#include "garage/UpgradeSample.h"
#include "garage/VehicleStats.h"
#include "scenes/GarageParts.h"
#include "scenes/SceneBuilders.h"
#include "ui/PageDots.h"

namespace game::scenes {

namespace {

constexpr int kVehicles = 10;  // the sample set's unlock string holds ten

void BuildPage(engine::Scene& scene) {
    const CarouselUi ui = MakeCarouselUi(scene, "SAMPLE GARAGE", kVehicles);
    auto& page = scene.CreateObject("UpgradeSample").AddComponent<UpgradeSample>();
    BindPage(*ui.frame.back, page, "BackBtnClicked");
    BindPage(*ui.arrows.prev, page, "PrevBtnClicked");
    BindPage(*ui.arrows.next, page, "NextBtnClicked");
    BindPage(*ui.select, page, "SelectBtnClicked");
    BindPage(*ui.buy, page, "BuyBtnClick", 0);

    for (int i = 0; i < kVehicles; ++i) page.carArray.emplace_back(scene.FindObject("Car" + std::to_string(i)));
    page.carCostAry.assign(VehiclePrices().begin(), VehiclePrices().begin() + kVehicles);
    page.carCostText = ui.price;
    page.totalCoinsText = ui.frame.coins;
    page.nextBtn = &ui.arrows.next->gameObject();
    page.prevBtn = &ui.arrows.prev->gameObject();
    page.selectBtn = &ui.select->gameObject();
    page.buyBtn = &ui.buy->gameObject();
    page.stats = ui.stats;
    page.lockIcon = ui.lock;
    page.pageDots = ui.dots->GetComponent<PageDots>();
    page.sceneToLoad = "InGameSample";  // the sample run
}

}  // namespace

void BuildUpgradeSample(engine::SceneBuild& build) {
    build.AddStep([](engine::Scene& scene) { BuildShowroom(scene, kVehicles); });
    build.AddStep(BuildPage);
}

}  // namespace game::scenes
