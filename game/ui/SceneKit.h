// Building blocks for scene builders: a canvas and the UI elements pages are made of.
// Positions and sizes are in units of the 1280x720 reference canvas.
#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Scene.h"
#include "engine/ui/Graphic.h"

namespace game::scenes {

namespace palette {
inline constexpr engine::Color kNight{0.06f, 0.08f, 0.14f};
inline constexpr engine::Color kPanel{0.12f, 0.15f, 0.24f, 0.92f};
inline constexpr engine::Color kAccent{1.0f, 0.62f, 0.1f};
inline constexpr engine::Color kText{0.96f, 0.97f, 1.0f};
inline constexpr engine::Color kMuted{0.62f, 0.68f, 0.8f};
}  // namespace palette

engine::GameObject& MakeCanvas(engine::Scene& scene, const std::string& name = "Canvas", int sortingOrder = 0);
// A full-size plain background behind everything else on the canvas.
engine::Image& MakeBackground(engine::GameObject& canvas, engine::Color color);
engine::Image& MakeImage(engine::GameObject& parent, const std::string& name, engine::Vec2 anchor, engine::Vec2 position,
                         engine::Vec2 size, engine::Color color);
engine::Text& MakeText(engine::GameObject& parent, const std::string& name, const std::string& text, engine::Vec2 anchor,
                       engine::Vec2 position, engine::Vec2 size, int fontSize, engine::Color color = palette::kText);

}  // namespace game::scenes
