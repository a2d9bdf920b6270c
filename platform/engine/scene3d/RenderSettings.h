// How a scene's surroundings look: ambient light, distance fog and the sky gradient.
// A scene builder adds one RenderSettings component; a scene without one gets the defaults.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

struct Environment {
    Color ambientLight{0.42f, 0.45f, 0.52f};
    bool fog = true;
    Color fogColor{0.72f, 0.80f, 0.90f};
    float fogStartDistance = 60;   // metres from the camera where fog begins
    float fogEndDistance = 400;    // metres where fog hides everything
    // The sky: zenith, horizon and below the horizon, blended by the view direction's height.
    Color skyTopColor{0.24f, 0.47f, 0.85f};
    Color skyHorizonColor{0.72f, 0.80f, 0.90f};
    Color groundColor{0.36f, 0.34f, 0.31f};
};

class RenderSettings : public Component, public Environment {
public:
    std::type_index ListedAs() const override { return typeid(RenderSettings); }
    // The first enabled of the running RenderSettings of the loaded scenes, or the defaults.
    static Environment Current();
};

}  // namespace engine
