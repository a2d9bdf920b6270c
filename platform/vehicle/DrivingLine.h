// A path for the reference driver, placed by a scene: world positions in driving order with
// optional target speeds.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace vehicle {

class DrivingLine : public engine::Component {
public:
    std::vector<engine::Vec3> points;  // world positions in driving order
    std::vector<float> speeds;         // optional target speed (m/s) per point; empty: the driver decides
    bool loop = false;
};

}  // namespace vehicle
