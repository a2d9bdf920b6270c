// The parts the menu pages share: the page's canvas and backdrop, the header with its title,
// back button and coin badge, and buttons bound to a page's handler by name.
#pragma once

#include <string>

#include "engine/Arg.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "ui/SceneKit.h"

namespace game::ui {

inline constexpr engine::Vec2 kCentre{0.5f, 0.5f};
inline constexpr engine::Vec2 kTopLeft{0, 1};
inline constexpr engine::Vec2 kTopRight{1, 1};
inline constexpr engine::Vec2 kTop{0.5f, 1};
inline constexpr engine::Vec2 kBottom{0.5f, 0};
inline constexpr engine::Vec2 kBottomLeft{0, 0};
inline constexpr engine::Vec2 kBottomRight{1, 0};

// The canvas with the night backdrop and the ground band the pages stand on.
engine::GameObject& MakePageCanvas(engine::Scene& scene);
// The canvas of a page drawn over a 3D stage: no backdrop of its own, only a shade at the top
// and the bottom edges so the title and buttons read over a bright stage.
engine::GameObject& MakeStageCanvas(engine::Scene& scene);
// An empty full-screen object that holds one page (or popup) and its entrance.
engine::GameObject& MakePageRoot(engine::GameObject& parent, const std::string& name);
// The page's title at the top centre.
engine::Text& MakePageTitle(engine::GameObject& page, const std::string& title);
// A glint that sweeps across `title` every few seconds (TitleGlowAnimation), waiting off screen.
void AddTitleGlow(engine::Text& title);
// A button bound to `method` of `target` with `arg`, which bounces when pressed.
engine::Button& MakeBoundButton(engine::GameObject& parent, const std::string& name, const std::string& label,
                                engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size,
                                engine::Component& target, const std::string& method, engine::Arg arg = {},
                                int fontSize = 30, engine::Color face = palette::kAccent,
                                engine::Color ink = palette::kNight);
// A button that calls `handler`'s OnButtonClickEvent with its own name.
engine::Button& MakeNamedButton(engine::GameObject& parent, const std::string& name, const std::string& label,
                                engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size,
                                engine::Component& handler, int fontSize = 30, engine::Color face = palette::kAccent,
                                engine::Color ink = palette::kNight);
// A dimmed full-screen cover that keeps taps from the page under a popup.
engine::Image& MakeDimCover(engine::GameObject& popup);

}  // namespace game::ui
