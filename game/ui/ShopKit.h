// The page kit's shop blocks: the coin balance, price tags, locks, stats bars and the dots of a
// browsed list, as the rider page and the garages use them; their buttons are PageButtons.h's
// (ShopLook). Units are those of the 1280x720 reference canvas, as in SceneKit.h.
#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ui/Graphic.h"
#include "ui/SceneKit.h"

namespace game::ui {

namespace shop {
inline constexpr engine::Color kGo{0.18f, 0.72f, 0.34f};     // select, ride
inline constexpr engine::Color kBuy{0.95f, 0.55f, 0.1f};     // buy with coins
inline constexpr engine::Color kQuiet{0.2f, 0.25f, 0.38f};   // back, arrows, lesser buttons
inline constexpr engine::Color kLock{0.9f, 0.3f, 0.26f};
inline constexpr engine::Color kBarTrack{0.06f, 0.08f, 0.14f, 0.8f};
}  // namespace shop

// A gold coin of two discs.
engine::GameObject& MakeCoinIcon(engine::GameObject& parent, const std::string& name, engine::Vec2 anchor,
                                 engine::Vec2 position, float diameter);
// The coin balance of every page, in a pill: a coin and the amount. Returns the amount's text,
// an object named `amountName`.
engine::Text& MakeCoinBalance(engine::GameObject& parent, const std::string& name, engine::Vec2 anchor,
                              engine::Vec2 position, const std::string& amountName = "Amount");
// A coin and an amount side by side, centred on `position` (a price on a buy button). Returns
// the amount's text.
engine::Text& MakePriceTag(engine::GameObject& parent, const std::string& name, engine::Vec2 anchor,
                           engine::Vec2 position, int fontSize);
// A padlock with a word beside it ("LOCKED") on a dark pill.
engine::GameObject& MakeLockBadge(engine::GameObject& parent, const std::string& name, engine::Vec2 anchor,
                                  engine::Vec2 position, const std::string& word);
// A labelled bar that fills from the left. Returns the filled image.
engine::Image& MakeStatBar(engine::GameObject& parent, const std::string& name, const std::string& label,
                           engine::Vec2 anchor, engine::Vec2 position, float width, engine::Color fill);
// `count` dots in a row centred on `position`, with their PageDots component.
engine::GameObject& MakeDotRow(engine::GameObject& parent, const std::string& name, engine::Vec2 anchor,
                               engine::Vec2 position, int count);

}  // namespace game::ui
