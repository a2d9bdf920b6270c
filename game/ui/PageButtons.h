// The page kit's one button maker and the looks the pages give it, and the round glass
// driving controls, in the page kit's units (the 1280x720 reference canvas).
#pragma once

#include <optional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ui/Button.h"
#include "ui/SceneKit.h"

namespace game::ui {

namespace tone {
inline constexpr engine::Color kGo{0.18f, 0.72f, 0.34f};       // next, collect, the video offer
inline constexpr engine::Color kFail{0.9f, 0.26f, 0.24f};
inline constexpr engine::Color kQuiet{0.22f, 0.27f, 0.4f};     // home, vehicles, the panel's lesser buttons
inline constexpr engine::Color kGlass{0.08f, 0.1f, 0.16f, 0.55f};  // the round driving controls
inline constexpr engine::Color kGlassRim{1.0f, 1.0f, 1.0f, 0.35f};
}  // namespace tone

// The darker strip under a button's face that gives it depth.
struct ButtonLip {
    float rise = 3;       // how far its bottom edge stands above the face's
    float shade = 0.18f;  // the opacity of its black
    float inset = 0.6f;   // how much narrower than the face it is, in corner radii
};

// How a button looks and what its label object is called. The defaults are the result
// pages' buttons: a lip, a fixed radius, a label that bounces with the button.
struct ButtonStyle {
    engine::Color face = tone::kQuiet;
    float cornerRadius = 18;  // with a roundness, the most the radius may be
    float roundness = 0;      // above 0, the radius is this share of the shorter side
    std::optional<ButtonLip> lip = ButtonLip{};
    // No label: no label object (the caller adds its own); an empty one is there to fill in later.
    std::optional<std::string> label;
    int fontSize = 30;
    engine::Color ink = palette::kText;
    bool labelAfterButton = false;  // the label object is the button's name + "Label", not "Label"
    float labelRise = 2;
    bool labelWraps = false;
    bool bounce = true;  // punch the button when it is pressed

    // The same look with a fixed corner radius.
    ButtonStyle& Radius(float radius) {
        roundness = 0;
        cornerRadius = radius;
        return *this;
    }
};

// The result pages, the pause panel and the popups: a lip and a fixed radius (half the height
// makes a pill, half a square's side a disc).
ButtonStyle Look(engine::Color face, float cornerRadius, std::optional<std::string> label = std::nullopt,
                 int fontSize = 30, engine::Color ink = palette::kText);
// The garages and the rider page: a deeper lip, corners rounded to the button's size, no bounce.
ButtonStyle ShopLook(std::optional<std::string> label, engine::Color face, int fontSize = 30);
// The menu, settings and selection pages: a flat face with corners rounded to its size (at
// most 26), a label named after the button; no bounce unless asked for.
ButtonStyle FlatLook(std::optional<std::string> label, int fontSize = 30, engine::Color face = palette::kAccent,
                     engine::Color ink = palette::kNight);

// A pressable face with its label centred on it, in `style`. The Button is on the returned
// object, which is named `name`; bind it to its page.
engine::Button& MakeButton(engine::GameObject& parent, const std::string& name, engine::Vec2 anchor,
                           engine::Vec2 position, engine::Vec2 size, const ButtonStyle& style);
// A round translucent driving control with a thin bright rim and a glyph in the middle; the
// control component (a HoldButton) goes on the returned object.
engine::GameObject& MakeGlassControl(engine::GameObject& parent, const std::string& name, engine::Vec2 anchor,
                                     engine::Vec2 position, float diameter, const std::string& glyph, int fontSize);

}  // namespace game::ui
