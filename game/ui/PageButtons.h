// The buttons and coin marks the result pages and the driving controls are made of, in the
// page kit's units (the 1280x720 reference canvas).
#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ui/Button.h"

namespace game::ui {

namespace tone {
inline constexpr engine::Color kGo{0.18f, 0.72f, 0.34f};       // next, collect, the video offer
inline constexpr engine::Color kFail{0.9f, 0.26f, 0.24f};
inline constexpr engine::Color kQuiet{0.22f, 0.27f, 0.4f};     // home, vehicles, the panel's lesser buttons
inline constexpr engine::Color kGlass{0.08f, 0.1f, 0.16f, 0.55f};  // the round driving controls
inline constexpr engine::Color kGlassRim{1.0f, 1.0f, 1.0f, 0.35f};
}  // namespace tone

struct ButtonLook {
    engine::Color color = tone::kQuiet;
    float cornerRadius = 18;
    std::string label;
    int fontSize = 30;
    engine::Color labelColor{0.96f, 0.97f, 1.0f};
    bool bounce = true;  // punch the button when it is pressed
};

inline ButtonLook Look(engine::Color color, float cornerRadius, std::string label = {}, int fontSize = 30,
                       engine::Color labelColor = {0.96f, 0.97f, 1.0f}) {
    return ButtonLook{color, cornerRadius, std::move(label), fontSize, labelColor, true};
}

// A pressable rounded rectangle with a centred label; a corner radius of half the height
// makes a pill, of half a square's side a disc.
engine::Button& MakeButton(engine::GameObject& parent, const std::string& name, engine::Vec2 anchor,
                           engine::Vec2 position, engine::Vec2 size, const ButtonLook& look);
// A round translucent driving control with a thin bright rim and a glyph in the middle; the
// control component (a HoldButton) goes on the returned object.
engine::GameObject& MakeGlassControl(engine::GameObject& parent, const std::string& name, engine::Vec2 anchor,
                                     engine::Vec2 position, float diameter, const std::string& glyph, int fontSize);

}  // namespace game::ui
