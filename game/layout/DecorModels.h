// The street and roadside fittings of the free-roam themes (Decor pieces): benches, bus
// shelters, planters, parked cars, hydrants and bollards in town; snowmen and fences in the snow;
// cacti and rocks in the desert. Each is a few of the engine's shared primitive meshes, so a
// street full of them adds draws of meshes already there, not meshes of its own.
#pragma once

#include <optional>
#include <string_view>

#include "engine/GameObject.h"
#include "layout/Layout.h"

namespace game::layout {

struct DecorLook {
    engine::Vec3 size;    // its bounding box, standing on the ground: also what a bike collides with
    engine::Color color;  // its main colour unless the layout gives one
};

DecorLook DecorLookOf(DecorShape shape);
// "bench" -> DecorShape::Bench; nothing for a name that is not a shape.
std::optional<DecorShape> DecorShapeNamed(std::string_view name);
const char* DecorShapeNames();  // for messages: "bench, shelter, ..."

// The parts, placed round the object's origin at the middle of the piece's bounding box.
void AddDecorModel(engine::GameObject& object, const Piece& piece);

}  // namespace game::layout
