// The stats panel of a garage: the vehicle's name and three bars for its top speed, power and
// grip, each as a share of the best of the fleet. The scene fills the tables from the vehicle
// definitions; the garage calls Show with the vehicle in view.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Graphic.h"

namespace game {

class VehicleStats : public engine::Component {
public:
    engine::Handle<engine::Text> nameText;
    engine::Handle<engine::Image> speedBar, powerBar, gripBar;  // filled images
    std::vector<std::string> names;
    std::vector<float> speed, power, grip;  // 0 to 1, by vehicle index

    // An index outside the tables empties the bars and the name.
    void Show(int index);
};

}  // namespace game
