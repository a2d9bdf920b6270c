// Scene "Carselection": the carousel garage of the levels mode, one vehicle at a time turning
// on its stand, with its stats, price or lock, and the fleet's dots.
#include "garage/UpgradeManager.h"
#include "garage/VehicleStats.h"
#include "rewards/RewardPrefabs.h"
#include "scenes/GarageParts.h"
#include "scenes/SceneBuilders.h"
#include "ui/PageDots.h"
#include "uianim/PageEntrances.h"
#include "vehicle/VehicleCatalog.h"

namespace game::scenes {
namespace {

// Sizes the showroom, the dot row and the car list alike, so the three cannot differ in length.
constexpr int kVehicles = vehicle::VehicleCatalog::kCount;

// Makes the widgets first, then hands UpgradeManager pointers to them and binds the buttons to its
// methods by name. The method names are plain strings, so renaming a method means changing its
// string here too.
void BuildPage(engine::Scene& scene) {
    const CarouselUi ui = MakeCarouselUi(scene, "CHOOSE YOUR BIKE", kVehicles);
    auto& page = scene.CreateObject("UpgradeManager").AddComponent<UpgradeManager>();
    BindPage(*ui.frame.back, page, "BackBtnClicked");
    BindPage(*ui.arrows.prev, page, "PrevBtnClicked");
    BindPage(*ui.arrows.next, page, "NextBtnClicked");
    BindPage(*ui.select, page, "SelectBtnClicked");
    BindPage(*ui.buy, page, "BuyBtnClick", 0);
    engine::Button& gift = MakeFreeGiftButton(*ui.canvas);
    BindPage(gift, page, "FreeGiftBtnClicked");

    // Position i holds the object named "Car" plus i, so carArray[0] is "Car0". The cars must
    // already be in the scene when this runs.
    for (int i = 0; i < kVehicles; ++i) page.carArray.emplace_back(scene.FindObject("Car" + std::to_string(i)));
    page.carCostAry = VehiclePrices();
    page.carCostText = ui.price;
    page.totalCoinsText = ui.frame.coins;
    page.nextBtn = &ui.arrows.next->gameObject();
    page.prevBtn = &ui.arrows.prev->gameObject();
    page.selectBtn = &ui.select->gameObject();
    page.buyBtn = &ui.buy->gameObject();
    page.watchVideoToUnlocKBtn = &rewards::BuildVideoUnlockButton(*ui.canvas, {1, 0}, {-230, 114}).gameObject();
    page.stats = ui.stats;
    page.lockIcon = ui.lock;
    page.pageDots = ui.dots->GetComponent<PageDots>();

    // An object outside these lists is not part of the entrance; the video button and the lock are
    // in none of them.
    auto& entrance = ui.canvas->AddComponent<Upgrade_TweenUI>();
    entrance.MoveObj = {&ui.frame.title->gameObject(), &ui.frame.back->gameObject(), scene.FindObject("CoinBalance"),
                        &gift.gameObject()};
    entrance.ScaleObj = {&ui.arrows.prev->gameObject(), &ui.arrows.next->gameObject(), &ui.select->gameObject(),
                         &ui.buy->gameObject()};
    entrance.MoveObj_FromLeft = {&ui.stats->gameObject()};
    entrance.MoveObj_FromDown = {ui.dots};
}

}  // namespace

void BuildCarselection(engine::SceneBuild& build) {
    // The showroom step goes before the page step, which looks up objects by name. The lambda is
    // there to pass the vehicle count along with the scene.
    build.AddStep([](engine::Scene& scene) { BuildShowroom(scene, kVehicles); });
    build.AddStep(BuildPage);
}

}  // namespace game::scenes
