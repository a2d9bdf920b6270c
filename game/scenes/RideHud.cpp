/*
 * Lays out the in-ride readouts under the canvas it is given and connects each one to the
 * component that drives it. The components receive pointers to the texts and the card they work
 * on, so a renamed or rearranged child needs no change in them.
 */
#include "scenes/RideHud.h"

#include "engine/Scene.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/Speedometer.h"
#include "gameplay/StartCountdown.h"
#include "ui/SceneKit.h"

namespace game::scenes {

using namespace ui;
namespace {

using engine::Vec2;

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kBottom{0.5f, 0};

void BuildSpeedometer(engine::GameObject& canvas) {
    engine::Image& panel = MakePanel(canvas, "Speedometer", kBottom, {0, 112}, {190, 78}, palette::kPanel, 22);
    panel.raycastTarget = false;
    engine::GameObject& dial = panel.gameObject();
    auto& meter = dial.AddComponent<Speedometer>();
    // The number is right-aligned against the unit: its box ends at -32 + 50 = 18 and the unit's
    // box starts at 56 - 33 = 23, so extra digits grow to the left and the gap of 5 stays.
    engine::Text& value = MakeText(dial, "SpeedValue", "0", kCentre, {-32, 2}, {100, 60}, 44, palette::kText);
    value.bold = true;
    value.alignment = engine::TextAnchor::MiddleRight;
    engine::Text& unit = MakeText(dial, "SpeedUnit", "km/h", kCentre, {56, -8}, {66, 30}, 20, palette::kMuted);
    unit.alignment = engine::TextAnchor::MiddleLeft;
    meter.value = &value;
}

void BuildCountdown(engine::GameObject& canvas) {
    engine::GameObject& holder = canvas.scene().CreateObject("StartCountdown", &canvas);
    holder.AddComponent<engine::RectTransform>().Stretch();
    auto& countdown = holder.AddComponent<StartCountdown>();
    // Between the start banner (which shows through the count) and the rider's helmet.
    engine::Image& card = MakePanel(holder, "CountdownCard", kCentre, {0, 18}, {200, 124}, palette::kPanel, 32);
    card.raycastTarget = false;
    engine::Text& number = MakeText(card.gameObject(), "CountdownText", "3", kCentre, {0, 0}, {200, 124}, 96,
                                    palette::kAccent);
    number.bold = true;
    countdown.label = &number;
    countdown.card = &card.gameObject();
    // Only the card starts hidden. The countdown component sits on the holder, which stays active
    // and has the card's pointer to show it with.
    card.gameObject().SetActive(false);
}

}  // namespace

void BuildRideHud(engine::GameObject& canvas, bool levels) {
    BuildSpeedometer(canvas);
    if (levels) BuildCountdown(canvas);
}

}  // namespace game::scenes
