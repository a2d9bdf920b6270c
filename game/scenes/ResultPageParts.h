// What the two result pages share: the backdrop, the coin balance chip and the panel with its
// title ribbon.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Scene.h"
#include "engine/ui/Graphic.h"

namespace game::scenes {

struct ResultPanel {
    engine::GameObject* page = nullptr;    // the page root, which carries the entrance
    engine::GameObject* panel = nullptr;
    engine::GameObject* ribbon = nullptr;
    engine::Text* subtitle = nullptr;
};

// The canvas with its backdrop; returns the canvas.
engine::GameObject& MakeResultBackdrop(engine::Scene& scene, engine::Color glow);
// The balance chip at the top right; returns its text.
engine::Text& MakeBalanceChip(engine::GameObject& canvas);
// The page root and its centred panel, topped by a ribbon with the title.
ResultPanel MakeResultPanel(engine::GameObject& canvas, const std::string& title, engine::Color ribbonColor,
                            const std::string& subtitle);
// Share, more games and rate: a column in the margin left of the panel (the level-complete ad
// takes the right one), each bound to the page's OnButtonClickEvent with its name ("ShareBtn",
// "MoreGamesBtn", "RateUsBtn"). Returns the column, for the page's entrance.
engine::GameObject& MakeSideButtons(engine::GameObject& page, engine::Component& handler);
// What the run was, for the panel's subtitle: "LEVEL 3", "FREE ROAM", "SPECIAL EVENT".
std::string RunCaption();

}  // namespace game::scenes
