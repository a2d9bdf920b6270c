// The scene's one directional light (the sun). Its light travels along its object's forward
// axis; ambient light and fog live in RenderSettings.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Light : public Component {
public:
    std::type_index ListedAs() const override { return typeid(Light); }
    Color color = Color::White();
    float intensity = 1;

    // The first enabled of the running lights of the loaded scenes (World::Running); null when there is none.
    static Light* active();
};

}  // namespace engine
