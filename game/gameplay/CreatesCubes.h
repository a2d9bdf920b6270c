// A grid of coloured blocks built when the scene starts: rows along x and columns along z from
// the object's own position, SpaceBetweenObjs apart, each a copy of cubeTemplate in a random
// colour of myColor. Every one of the `depth` layers lands on the same positions.
//
// A copy takes the template's name, tag, scale and meshes, with its children's; the template's
// other components are not copied.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace game {

class CreatesCubes : public engine::Component {
public:
    engine::Handle<engine::GameObject> cubeTemplate;
    std::int32_t rows = 0;
    std::int32_t columns = 0;
    std::int32_t depth = 0;
    float SpaceBetweenObjs = 1;
    std::vector<engine::Color> myColor;

    // The blocks made at the start, in the order they were made.
    const std::vector<engine::Handle<engine::GameObject>>& created() const { return created_; }

protected:
    void Start() override;

private:
    std::vector<engine::Handle<engine::GameObject>> created_;
};

}  // namespace game
