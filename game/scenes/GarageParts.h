// What the rider page and the garages' scenes share: the prices of the riders and vehicles,
// the vehicles' stats for the stats panel, a showroom with a turning stand, and the page's
// standing parts (title, back button, coin balance, arrows).
#pragma once

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

namespace game {
class VehicleStats;
}

namespace game::scenes {

// Coins, by index (docs/content.md).
const std::vector<int>& RiderPrices();
const std::vector<int>& VehiclePrices();

// Names and stat shares (of the best of the fleet) of the first `count` vehicles.
void FillVehicleStats(VehicleStats& stats, int count);

// A showroom floor, back wall and lights, and a turning stand at the origin carrying one
// hidden model per vehicle ("Car0", "Car1", ...); returns them by index.
std::vector<engine::GameObject*> BuildShowroom(engine::Scene& scene, int vehicleCount);

// The page's fixed parts on `canvas`: the title, a back button at the top left and the coin
// balance at the top right (its amount text is returned in `coins`).
struct PageFrame {
    engine::Text* title = nullptr;
    engine::Button* back = nullptr;
    engine::Text* coins = nullptr;
};
PageFrame MakePageFrame(engine::GameObject& canvas, const std::string& title);
// "FreeGiftBtn", under the back button: the garages bind it to FreeGiftBtnClicked, which opens
// the social rewards popup.
engine::Button& MakeFreeGiftButton(engine::GameObject& canvas);

// Previous and next arrows at the left and right edges, half way up.
struct Arrows {
    engine::Button* prev = nullptr;
    engine::Button* next = nullptr;
};
Arrows MakeArrows(engine::GameObject& canvas, float height = 40);

// The stats panel: a panel at `position` with the vehicle's name and its three bars, and its
// VehicleStats filled for `vehicleCount` vehicles.
VehicleStats& MakeStatsPanel(engine::GameObject& canvas, engine::Vec2 anchor, engine::Vec2 position, int vehicleCount);

// The carousel's controls: the frame, arrows, select and buy (with its price), the lock, the
// stats panel and the dots, laid out for one vehicle on the stand in the middle.
struct CarouselUi {
    engine::GameObject* canvas = nullptr;
    PageFrame frame;
    Arrows arrows;
    engine::Button* select = nullptr;
    engine::Button* buy = nullptr;
    engine::Text* price = nullptr;
    engine::GameObject* lock = nullptr;
    VehicleStats* stats = nullptr;
    engine::GameObject* dots = nullptr;
};
CarouselUi MakeCarouselUi(engine::Scene& scene, const std::string& title, int vehicleCount);

// Binds a button to a method of its page (and gives it the press effect).
void BindPage(engine::Button& button, engine::Component& page, const std::string& method, engine::Arg arg = {});

}  // namespace game::scenes
