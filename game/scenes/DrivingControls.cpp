// The on-screen driving controls: round translucent buttons at the screen's lower corners,
// the camera and pause buttons at the top right, and the pause panel over everything.
#include "engine/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/MobileButtons.h"
#include "gameplay/RunKeys.h"
#include "pages/SoundBtn.h"
#include "scenes/DrivingHud.h"
#include "ui/PageButtons.h"
#include "ui/SceneKit.h"
#include "uianim/PageEntrances.h"
#include "i18n/Translate.h"

namespace game::scenes {

using namespace ui;

namespace {

using engine::Vec2;

constexpr int kSortingOrder = 5;        // under the run's own screens (timers, offers)
constexpr int kPauseSortingOrder = 30;  // over everything

// Makes a control that is held down instead of tapped. It returns the HoldButton component, which
// is what MobileButtons keeps for each pedal and arrow.
vehicle::HoldButton& HoldControl(engine::GameObject& parent, const char* name, Vec2 anchor, Vec2 position,
                                 float diameter, const char* glyph, int fontSize) {
    return MakeGlassControl(parent, name, anchor, position, diameter, glyph, fontSize).AddComponent<vehicle::HoldButton>();
}

// Makes a control that calls a method of MobileButtons, given by name, when clicked. The anchor is
// fixed at the top right corner, so positions are negative to move inwards.
engine::Button& TapControl(engine::GameObject& parent, MobileButtons& controls, const char* name, Vec2 position,
                           float diameter, const char* glyph, int fontSize, const char* method) {
    engine::GameObject& go = MakeGlassControl(parent, name, {1, 1}, position, diameter, glyph, fontSize);
    auto& button = go.AddComponent<engine::Button>();
    button.Bind(controls, method);
    return button;
}

// Builds the wheel as a glass disc with a hub and a knob, and registers it with the controls. The
// knob is centred 104 above the middle and is 40 wide, so it reaches 124, just inside the disc's
// radius of 130.
engine::GameObject& MakeSteeringWheel(engine::GameObject& parent, MobileButtons& controls) {
    engine::GameObject& go = MakeGlassControl(parent, "SteeringWheel", {0, 0}, {200, 170}, 260, "", 0);
    engine::Image& hub = MakeImage(go, "Hub", {0.5f, 0.5f}, {0, 0}, {70, 70}, tone::kGlassRim);
    // A radius of half the side turns the square into a circle, here 70 / 2 = 35. The knob, lens
    // and badge follow the same rule, so change size and radius together.
    hub.cornerRadius = 35;
    // Lets presses fall through to the disc, which carries the SteeringWheel component; otherwise
    // the hub would catch them.
    hub.raycastTarget = false;
    engine::Image& knob = MakeImage(go, "Knob", {0.5f, 0.5f}, {0, 104}, {40, 40}, palette::kAccent);
    knob.cornerRadius = 20;
    knob.raycastTarget = false;
    auto& wheel = go.AddComponent<vehicle::SteeringWheel>();
    wheel.knob = knob.gameObject().GetComponent<engine::RectTransform>();
    controls.steeringWheel = &wheel;
    go.SetActive(false);  // shown when wheel steering is chosen
    return go;
}

// The pause button's icon: two upright bars.
void PauseBars(engine::GameObject& button) {
    // Each bar is 12 wide around x -11 or 11, so they cover -17 to -5 and 5 to 17, with a gap of
    // 10 between them.
    for (float x : {-11.0f, 11.0f}) {
        engine::Image& bar = MakeImage(button, x < 0 ? "BarLeft" : "BarRight", {0.5f, 0.5f}, {x, 0}, {12, 34},
                                       palette::kText);
        bar.cornerRadius = 3;
        bar.raycastTarget = false;
    }
}

// The camera button's icon, a body with a lens, and the badge with the view number.
void CameraIcon(engine::GameObject& button) {
    engine::Image& body = MakeImage(button, "CameraBody", {0.5f, 0.5f}, {0, -2}, {44, 30}, palette::kText);
    body.cornerRadius = 6;
    body.raycastTarget = false;
    engine::Image& lens = MakeImage(body.gameObject(), "Lens", {0.5f, 0.5f}, {0, 0}, {18, 18}, palette::kNight);
    lens.cornerRadius = 9;
    lens.raycastTarget = false;
    engine::Image& badge = MakeImage(button, "NumberBadge", {1, 1}, {-8, -8}, {32, 32}, palette::kAccent);
    badge.cornerRadius = 16;
    badge.raycastTarget = false;
    MakeText(badge.gameObject(), "NumberText", "1", {0.5f, 0.5f}, {0, 1}, {32, 32}, 22, palette::kNight).bold = true;
}

// Builds the whole panel, binds its buttons to the run's shared MobileButtons, then hides the
// popup and stores it in controls.pausePopUp.
engine::GameObject& MakePausePanel(engine::Scene& scene, MobileButtons& controls) {
    // A canvas of its own, above every other screen of the run, so the dim layer covers them all.
    engine::GameObject& canvas = MakeCanvas(scene, "PauseCanvas", kPauseSortingOrder);
    engine::GameObject& popup = scene.CreateObject("PausePopUp", &canvas);
    popup.AddComponent<engine::RectTransform>().Stretch();
    // The dim layer catches every press, so nothing under the panel is driven while paused.
    MakeImage(popup, "Dim", {0.5f, 0.5f}, {0, 0}, {0, 0}, engine::Color{0, 0, 0, 0.62f})
        .gameObject().GetComponent<engine::RectTransform>()->Stretch();

    engine::Image& panel = MakeImage(popup, "PausePanel", {0.5f, 0.5f}, {0, -14}, {560, 560}, palette::kPanel.WithAlpha(1));
    panel.cornerRadius = 30;
    // Presses on the bare panel pass through to the dim layer behind it, which still stops them
    // from reaching the run.
    panel.raycastTarget = false;
    engine::GameObject& p = panel.gameObject();
    // A child of the popup and not of the panel, so the ribbon can move in while the panel scales.
    // The panel's upper edge is at -14 + 280 = 266 and the ribbon covers 211 to 301, so it
    // straddles that edge.
    engine::Image& ribbon = MakeImage(popup, "PauseRibbon", {0.5f, 0.5f}, {0, 256}, {400, 90}, palette::kAccent);
    ribbon.cornerRadius = 45;
    ribbon.raycastTarget = false;
    MakeText(ribbon.gameObject(), "Title", "PAUSED", {0.5f, 0.5f}, {0, 2}, {400, 90}, 48, palette::kNight).bold = true;

    // Shared recipe for the buttons placed from the panel's centre that call a method of the
    // controls. Close, sound and the steering choices need another anchor, target or argument and
    // are made separately.
    auto bind = [&](const char* name, Vec2 position, Vec2 size, const ButtonStyle& look,
                    const char* method) -> engine::Button& {
        engine::Button& button = MakeButton(p, name, {0.5f, 0.5f}, position, size, look);
        button.Bind(controls, method);
        return button;
    };
    bind("ResumeBtn", {0, 150}, {380, 86}, Look(tone::kGo, 43, "\u25B6  RESUME", 36), "Resume");
    bind("RestartBtn", {-100, 50}, {180, 70}, Look(tone::kQuiet, 35, "\u21BB  RESTART", 24), "Restart");
    bind("PauseHomeBtn", {100, 50}, {180, 70}, Look(tone::kQuiet, 35, "\u2302  HOME", 24), "Home");
    bind("MoreGamesBtn", {-100, -36}, {180, 64}, Look(tone::kQuiet, 32, "\u2605  MORE GAMES", 20), "MoreGames");
    engine::Button& close = MakeButton(p, "CloseBtn", {1, 1}, {-10, -10}, {64, 64}, Look(tone::kFail, 32, "\u2716", 28));
    close.Bind(controls, "Close");
    // Click handling goes to the SoundBtn component on the button itself, not to MobileButtons.
    // The caption is made separately so that the component can hold a pointer to it.
    engine::Button& sound = MakeButton(p, "SoundBtn", {0.5f, 0.5f}, {100, -36}, {180, 64}, Look(tone::kQuiet, 32));
    engine::Text& soundLabel = MakeText(sound.gameObject(), "SoundLabel", "Sound On", {0.5f, 0.5f}, {0, 1}, {180, 64}, 20);
    soundLabel.bold = true;
    auto& toggle = sound.gameObject().AddComponent<SoundBtn>();
    toggle.Btn_Sound = &sound.gameObject();
    toggle.Text_Sound = &soundLabel;
    sound.Bind(toggle, "SoundBtnAct");

    MakeText(p, "SteeringLabel", "STEERING", {0.5f, 0.5f}, {0, -110}, {400, 32}, 22, palette::kMuted).bold = true;
    // The position in these two arrays is also the number passed to ChangeController: 0 for the
    // arrows, 1 for tilt, 2 for the wheel. Reordering them changes what each button selects.
    const char* names[] = {"SteerButtonsBtn", "SteerTiltBtn", "SteerWheelBtn"};
    const char* labels[] = {"\u2190 \u2192", i18n::N_("TILT"), i18n::N_("WHEEL")};
    for (int i = 0; i < 3; ++i) {
        // The centres are at x -150, 0 and 150; with a width of 136 that leaves 14 between
        // neighbours.
        engine::Button& choice = MakeButton(p, names[i], {0.5f, 0.5f}, {-150.0f + 150.0f * static_cast<float>(i), -168},
                                            {136, 60}, Look(tone::kQuiet, 30, labels[i], 24));
        choice.Bind(controls, "ChangeController", i);
        // Tilt stays visible on a device without an accelerometer, but it cannot be pressed. It is
        // darkened, its caption faded, and a note under the row gives the reason.
        if (i == 1 && !engine::Input::hasAccelerometer()) {
            choice.interactable = false;
            choice.gameObject().GetComponent<engine::Image>()->color = engine::Color{0.16f, 0.18f, 0.24f};
            if (engine::Transform* label = choice.transform().Find("Label")) {
                label->gameObject().GetComponent<engine::Text>()->color = palette::kMuted.WithAlpha(0.6f);
            }
            MakeText(p, "TiltNote", "Tilt needs a motion sensor; none found on this device", {0.5f, 0.5f}, {0, -222},
                     {520, 30}, 18, palette::kMuted);
        }
    }

    // The buttons are children of the panel, so scaling the panel alone brings them in as well.
    auto& entrance = popup.AddComponent<Pause_TweenUI>();
    entrance.ScaleObj = {&p};
    entrance.MoveObj = {&ribbon.gameObject()};
    popup.SetActive(false);
    controls.pausePopUp = &popup;
    return popup;
}

}  // namespace

// MobileButtons on the canvas is the hub: the helpers below register their parts with it or bind
// their clicks to it. It must therefore exist before any control is made.
engine::GameObject& MakeDrivingControls(engine::Scene& scene) {
    engine::GameObject& canvas = MakeCanvas(scene, "DrivingCanvas", kSortingOrder);
    canvas.GetComponent<engine::Canvas>()->navigation = false;  // the arrows drive here
    auto& controls = canvas.AddComponent<MobileButtons>();
    canvas.AddComponent<RunKeys>().controls = &controls;

    // The driving pads and the top buttons have separate parents, so the pads can be hidden as a
    // group while pause and camera stay.
    engine::GameObject& pads = scene.CreateObject("Controls", &canvas);
    pads.AddComponent<engine::RectTransform>().Stretch();
    // The arrows cover x 35 to 185 and 215 to 365. The wheel, 260 across and centred at 200,
    // covers 70 to 330 and so overlaps both, which is why it starts hidden.
    controls.leftButton = &HoldControl(pads, "LeftBtn", {0, 0}, {110, 110}, 150, "\u2190", 70);
    controls.rightButton = &HoldControl(pads, "RightBtn", {0, 0}, {290, 110}, 150, "\u2192", 70);
    engine::GameObject& wheel = MakeSteeringWheel(pads, controls);
    // The brake covers 370 to 230 units in from the right edge and the gas 205 to 35, which leaves
    // 25 between the pedals.
    controls.brakeButton = &HoldControl(pads, "BrakeBtn", {1, 0}, {-300, 100}, 140, i18n::N_("BRAKE"), 26);
    controls.gasButton = &HoldControl(pads, "GasBtn", {1, 0}, {-120, 130}, 170, i18n::N_("GAS"), 36);
    controls.handbrakeButton = &HoldControl(pads, "HandbrakeBtn", {1, 0}, {-300, 262}, 104, "P", 48);
    controls.NOSButton = &HoldControl(pads, "NOSBtn", {1, 0}, {-120, 316}, 118, i18n::N_("NOS"), 30);
    // Tints the boost caption light blue to set it apart. The child is found by name, and the tint
    // is skipped if there is none.
    if (engine::Transform* glyph = controls.NOSButton->transform().Find("Glyph")) {
        glyph->gameObject().GetComponent<engine::Text>()->color = engine::Color{0.45f, 0.8f, 1.0f};
    }

    engine::GameObject& top = scene.CreateObject("TopButtons", &canvas);
    top.AddComponent<engine::RectTransform>().Stretch();
    // Pause at the top right corner, the camera buttons in a column under it.
    PauseBars(TapControl(top, controls, "PauseBtn", {-62, -62}, 88, "", 0, "Pause").gameObject());
    CameraIcon(TapControl(top, controls, "CameraBtn", {-62, -166}, 88, "", 0, "CameraChange").gameObject());
    // Calls ChangeCamera, while CameraBtn above calls CameraChange. These are two different
    // methods, so take care not to swap the names.
    TapControl(top, controls, "DrivingCameraBtn", {-62, -266}, 88, i18n::N_("VIEW"), 22, "ChangeCamera");
    // On the same height as the view button and to its left: it ends 126 units from the right edge
    // and the view button starts at 106.
    TapControl(top, controls, "NormalCameraBtn", {-158, -266}, 64, "\u21BA", 34, "NormalCamera");

    // Attached to the pads, not the canvas, and filled in last because it takes the addresses of
    // controls made above.
    auto& entrance = pads.AddComponent<InGame_TweenUI>();
    entrance.MoveObj_FromLeft = {&controls.leftButton->gameObject(), &controls.rightButton->gameObject(), &wheel};
    entrance.MoveObj_FromRight = {&controls.gasButton->gameObject(), &controls.NOSButton->gameObject(),
                                  &controls.handbrakeButton->gameObject()};

    MakePausePanel(scene, controls);
    return canvas;
}

}  // namespace game::scenes
