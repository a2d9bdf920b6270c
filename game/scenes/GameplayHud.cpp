/*
 * Builds the screens of a gameplay run and stores pointers to their changing parts in an
 * InGameManager. BuildGameplayHud calls the builders in turn: the driving controls get their own
 * canvas, and the rest share one named "GameplayHud". Buttons are bound to their targets by method
 * name, so those strings have to follow any renaming. HudMode decides which clock, texts and cards
 * are made, and fields belonging to the other mode are left as they were. The clocks, the cards
 * and the driving canvas start hidden, while the start banner and its hint are visible from the
 * beginning.
 */
#include "scenes/GameplayHud.h"

#include <cctype>
#include <string>

#include "engine/KeyBindings.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "gameplay/Disableit.h"
#include "engine/ui/RectTransform.h"
#include "pages/ModeSelectManager.h"
#include "scenes/DrivingHud.h"
#include "scenes/RideHud.h"
#include "vehicle/VehicleSettings.h"
#include "progress/GameEnumsManager.h"
#include "rewards/RewardedAds.h"
#include "ui/PageButtons.h"
#include "ui/SceneKit.h"
#include "uianim/PageEntrances.h"
#include "i18n/Translate.h"

namespace game::scenes {

using namespace ui;

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

constexpr Color kDim{0.02f, 0.03f, 0.07f, 0.62f};
constexpr Color kGo{0.22f, 0.78f, 0.42f};
constexpr Color kDanger{0.9f, 0.28f, 0.25f};
constexpr Color kCard{0.1f, 0.13f, 0.22f, 0.96f};
constexpr Color kTrack{0.2f, 0.24f, 0.36f};
// Anchors are fractions of the parent, from {0, 0} at the bottom left to {1, 1} at the top right.
// Offsets count from there with y upwards, so anything hung from a top anchor needs a negative y.
constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kTopLeft{0, 1};
constexpr Vec2 kTopRight{1, 1};
constexpr Vec2 kTop{0.5f, 1};
constexpr Vec2 kBottom{0.5f, 0};
constexpr float kBannerSeconds = 4;

// For surfaces that are only looked at: raycasts are off, so a panel does not take taps. Dimmed
// turns them on for its own background, which is why it does not use this helper.
engine::Image& Panel(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 at, Vec2 size, Color color,
                     float radius) {
    engine::Image& image = MakeImage(parent, name, anchor, at, size, color);
    image.cornerRadius = radius;
    image.raycastTarget = false;
    return image;
}

// Anchored to the middle of its parent, so a position given here is an offset from the centre and
// not from a corner.
engine::Text& Label(GameObject& parent, const std::string& name, const std::string& text, Vec2 at, Vec2 size,
                    int fontSize, Color color = palette::kText, bool bold = false) {
    engine::Text& label = MakeText(parent, name, text, kCentre, at, size, fontSize, color);
    label.bold = bold;
    return label;
}

// The common base of the mission and second-chance pages. It fills the parent and comes back
// hidden, so the caller can go on filling it without anything showing.
GameObject& Dimmed(GameObject& parent, const std::string& name) {
    GameObject& page = parent.scene().CreateObject(name, &parent);
    page.AddComponent<engine::RectTransform>().Stretch();
    engine::Image& dim = MakeBackground(page, kDim);
    dim.raycastTarget = true;  // the run behind does not take taps while a card is up
    page.SetActive(false);
    return page;
}

// The run's buttons: flat, with a fixed radius, and they bounce when pressed.
ButtonStyle HudLook(std::string text, Color face, int fontSize, float radius) {
    ButtonStyle style = FlatLook(std::move(text), fontSize, face, palette::kText).Radius(radius);
    style.bounce = true;
    return style;
}

// A round button of the top bar, bound to the manager's button handler by its own name.
engine::Button& BarButton(GameObject& parent, InGameManager& manager, const std::string& name, const std::string& text,
                          Vec2 anchor, Vec2 at, int fontSize) {
    // The radius of 44 is half the 88 size, which makes the button a circle.
    engine::Button& button =
        MakeButton(parent, name, anchor, at, {88, 88}, HudLook(text, palette::kPanel, fontSize, 44));
    // The name is both the object's name and the argument the handler receives, so renaming a
    // button also changes what OnButtonClickEvent is told.
    button.Bind(manager, "OnButtonClickEvent", name);
    return button;
}

// Draws only the panel and its caption, which takes the strip from 14 to 38 above the centre.
// Callers add the value themselves at y = -12, below it.
engine::Image& ClockPanel(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 at, Vec2 size,
                          const char* caption) {
    engine::Image& panel = Panel(parent, name, anchor, at, size, palette::kPanel, 22);
    Label(panel.gameObject(), name + "Caption", caption, {0, 26}, {size.x, 24}, 18, palette::kMuted, true);
    return panel;
}

// The reset and rider buttons are made for both modes; after them the function splits into the
// level clock or the free-roam clock and score.
void BuildTopBar(GameObject& canvas, InGameManager& manager, HudMode mode) {
    GameObject& bar = canvas.scene().CreateObject("HudTop", &canvas);
    bar.AddComponent<engine::RectTransform>().Stretch();
    auto& entrance = bar.AddComponent<InGame_TweenUI>();

    // The pause button is the driving controls' own, at the top right.
    engine::Button& reset =
        MakeButton(bar, "ResetBtn", kTopLeft, {64, -58}, {88, 88}, HudLook("RESET", palette::kPanel, 19, 44));
    // Goes straight to a method of its own, unlike the rider button, which passes through the
    // shared handler with its name.
    reset.Bind(manager, "ResetCarBtnClicked");
    engine::Button& rider = BarButton(bar, manager, "CharacterBtn", "RIDER", kTopLeft, {166, -58}, 19);
    // A child of the rider button, so it moves along with it during the entrance. Only one tick is
    // made per run; the mode sets its name and which of the manager's two tick fields receives it.
    engine::Image& tick = Panel(rider.gameObject(), mode == HudMode::Levels ? "LevelsTick" : "FreeRoamTick",
                                kTopRight, {-8, -8}, {26, 26}, kGo, 13);
    // Only the two buttons are handed to the entrance animation; the clocks and the score panel
    // are not part of it.
    for (engine::Button* button : {&reset, &rider}) entrance.MoveObj.emplace_back(&button->gameObject());
    // Set in both modes, although the field's name speaks of free roam only.
    manager.freeRoamResetBtn = &reset.gameObject();
    (mode == HudMode::Levels ? manager.levelscharBtnTickImg : manager.freeRoamcharBtnTickImg) = &tick.gameObject();

    // A level needs nothing but its clock, so this branch returns early. The free-roam fields
    // timerText, timerBg, scorePointsText, targetValText and ingameScoreBg are not assigned in a
    // level run.
    if (mode == HudMode::Levels) {
        engine::Image& clock = ClockPanel(bar, "LevelTimerBg", kTop, {0, -58}, {240, 88}, i18n::N_("TIME LEFT"));
        manager.levelTimerText = &Label(clock.gameObject(), "LevelTimerText", "00:00", {0, -12}, {240, 56}, 46,
                                        palette::kText, true);
        // Hidden until it is switched on through levelTimerBg; the text can be filled in before
        // that.
        clock.gameObject().SetActive(false);
        manager.levelTimerBg = &clock.gameObject();
        return;
    }
    engine::Image& clock = ClockPanel(bar, "TimerBg", kTop, {0, -58}, {240, 88}, i18n::N_("TIME LEFT"));
    manager.timerText = &Label(clock.gameObject(), "TimerText", "00:0", {0, -12}, {240, 56}, 46, palette::kText, true);
    clock.gameObject().SetActive(false);
    manager.timerBg = &clock.gameObject();

    // Set 290 in from the right edge, which keeps the corner free for the pause button.
    engine::Image& score = ClockPanel(bar, "ScoreBg", kTopRight, {-290, -58}, {300, 88}, i18n::N_("SCORE"));
    engine::Text& points = Label(score.gameObject(), "ScoreText", "0", {-50, -12}, {170, 56}, 44, palette::kAccent, true);
    // Points are right-aligned and the target left-aligned, so both numbers grow away from the
    // slash between them. The points box ends at x = 35, the slash is centred on 46 and the target
    // box starts at 55.
    points.alignment = engine::TextAnchor::MiddleRight;
    Label(score.gameObject(), "ScoreSlash", "/", {46, -12}, {24, 56}, 34, palette::kMuted);
    engine::Text& target = Label(score.gameObject(), "TargetText", "0", {100, -12}, {90, 56}, 30, palette::kMuted, true);
    target.alignment = engine::TextAnchor::MiddleLeft;
    score.gameObject().SetActive(false);
    manager.scorePointsText = &points;
    manager.targetValText = &target;
    manager.ingameScoreBg = &score.gameObject();
}

// The run's title card, gone by itself after a few seconds, and under the clock the manager's
// topSet: a hint that goes when the rider crosses the start line or meets a ramp. The card
// stands below the hint, as both show at the start.
void BuildStartBanner(GameObject& canvas, InGameManager& manager, HudMode mode) {
    // Measured from the top edge, the clock ends at 102, the hint runs from 107 to 137 and this
    // card from 154 to 266. Making one of them taller means moving those below it.
    engine::Image& banner = Panel(canvas, "StartBanner", kTop, {0, -210}, {780, 112}, palette::kPanel, 24);
    const bool levels = mode == HudMode::Levels;
    const bool special = ModeSelectManager::modetype == ModeType::specialEvent;
    // A special event wins over the mode. Otherwise a level without a level file is named by its
    // number, so number 7 gives "LEVEL 7", and a level with a file reads "YOUR LEVEL". The
    // numbered title is translated before Fill, because the number goes into the {} of the
    // translated text.
    const std::string title = special  ? i18n::N_("SPECIAL EVENT")
                              : levels ? (RunChoice::levelFile.empty()
                                              ? i18n::Fill(i18n::Tr("LEVEL {}"), GameEnumsManager::currentLevelNumber)
                                              : i18n::Tr("YOUR LEVEL"))
                                       : i18n::N_("FREE ROAM");
    Label(banner.gameObject(), "StartBannerTitle", title, {0, 22}, {740, 50}, 38, palette::kAccent, true);
    Label(banner.gameObject(), "StartBannerHint",
          levels ? i18n::N_("Ride through every gate and reach the finish before the clock runs out")
                 : i18n::N_("Reach the target score before the time runs out"),
          {0, -24}, {740, 34}, 22, palette::kText);
    banner.gameObject().AddComponent<Disableit>().Timervalue = kBannerSeconds;

    engine::Image& hint = Panel(canvas, "TopSet", kTop, {0, -122}, {360, 30}, palette::kPanel, 15);
    Label(hint.gameObject(), "TopSetText", levels ? i18n::N_("GO GO GO!") : i18n::N_("RIDE INTO PROPS AND PEOPLE FOR POINTS"), {0, 0},
          {360, 30}, 16, palette::kAccent, true);
    manager.topSet = &hint.gameObject();
}

void BuildMissionCard(GameObject& canvas, InGameManager& manager) {
    GameObject& page = Dimmed(canvas, "MissionPage");
    engine::Image& card = Panel(page, "MissionCard", kCentre, {0, 0}, {620, 430}, kCard, 28);
    GameObject& c = card.gameObject();
    Label(c, "MissionTitle", "MISSION", {0, 160}, {560, 60}, 46, palette::kAccent, true);
    Label(c, "MissionText", "Score the target before the time runs out", {0, 104}, {560, 34}, 22, palette::kMuted);
    // One pass for each box, time on the left and target on the right, mirrored at 140 from the
    // centre.
    for (const bool time : {true, false}) {
        const float x = time ? -140.0f : 140.0f;
        Panel(c, time ? "MissionTimeBox" : "MissionTargetBox", kCentre, {x, 12}, {240, 130}, palette::kPanel, 20);
        Label(c, time ? "MissionTimeCaption" : "MissionTargetCaption", time ? i18n::N_("TIME (S)") : i18n::N_("TARGET SCORE"), {x, 52},
              {230, 28}, 18, palette::kMuted, true);
        // The target score goes into missionRewardsTxt, despite that field's name. Both values
        // read "0" until the manager fills them in.
        engine::Text& value = Label(c, time ? "MissionSecondsTxt" : "MissionRewardsTxt", "0", {x, 0}, {230, 70}, 54,
                                    palette::kText, true);
        (time ? manager.missionSecondsTxt : manager.missionRewardsTxt) = &value;
    }
    // The name is wrapped in a std::string so that the handler is bound with the same argument
    // type as in BarButton.
    MakeButton(c, "Mission_CloseBtn", kCentre, {0, -140}, {280, 84}, HudLook("GO!", kGo, 36, 26))
        .Bind(manager, "OnButtonClickEvent", std::string("Mission_CloseBtn"));
    // The card is animated and not the page, so the dimming behind it keeps covering the whole
    // screen while the card scales.
    page.AddComponent<MissionPopup_TweenUI>().ScaleObj.emplace_back(&c);
    manager.missionPage = &page;
}

void BuildPreLevelFail(GameObject& canvas, InGameManager& manager) {
    GameObject& page = Dimmed(canvas, "PreLevelFail");
    engine::Image& card = Panel(page, "PreLfCard", kCentre, {0, 0}, {640, 440}, kCard, 28);
    GameObject& c = card.gameObject();
    Label(c, "PreLfTitle", "SECOND CHANCE", {0, 168}, {600, 60}, 44, palette::kAccent, true);
    // The 30 seconds are part of the text and not read from the manager, so a different bonus time
    // means changing this line as well.
    Label(c, "PreLfText", "Carry on from your last gate with 30 more seconds", {0, 114}, {600, 34}, 22,
          palette::kMuted);
    engine::Image& ring = Panel(c, "PreLfRing", kCentre, {0, 30}, {116, 116}, palette::kPanel, 58);
    manager.preLFCountdownText = &Label(ring.gameObject(), "PreLFCountdownText", "5", {0, 0}, {116, 116}, 64,
                                        palette::kText, true);
    engine::Image& track = Panel(c, "PreLfTrack", kCentre, {0, -56}, {520, 26}, kTrack, 13);
    // Lies inside the track at the same size, so the track shows through wherever the fill has
    // drained.
    engine::Image& fill = Panel(track.gameObject(), "PreLfProgressBar", kCentre, {0, 0}, {520, 26}, palette::kAccent, 13);
    // A filled image is cut off by fillAmount instead of being resized: 1 shows all 520 units and
    // 0.5 shows 260, with the bar's rect unchanged.
    fill.type = engine::Image::Type::Filled;
    fill.fillMethod = engine::Image::FillMethod::Horizontal;
    fill.fillAmount = 1;
    manager.preLfProgressBar = &fill;
    // The second chance is a rewarded video; its completion calls PreLevelFailSuccessEvent.
    engine::Button& watch =
        MakeButton(c, "PreLfContinueBtn", kCentre, {0, -126}, {320, 80}, HudLook("\u25B6  CONTINUE", kGo, 32, 26));
    auto& ads = watch.gameObject().AddComponent<RewardedAds>();
    ads.rewardtype = RewardType::extraLives;
    // Bound to the ad component and not to the manager, so pressing the button does not itself
    // resume the run.
    watch.Bind(ads, "ShowRewardedAds");
    // The clear face and zero radius leave only the words visible, though the whole 220 by 44 area
    // can be pressed. It leads straight to LoadLevelFail without an ad.
    MakeButton(c, "PreLfNoThanksBtn", kCentre, {0, -192}, {220, 44}, HudLook("No thanks", Color::Clear(), 22, 0))
        .Bind(manager, "LoadLevelFail");
    page.AddComponent<PreLF_TweenUI>().ScaleObj.emplace_back(&c);
    manager.preLevelFail = &page;
}

// The player's keys as bound (engine/KeyBindings.h): "W / S  ride and brake   ...".
std::string KeysHint() {
    using engine::DrivingAction;
    // Gives a bound key's name in capitals, so "w" becomes "W".
    auto key = [](DrivingAction action) {
        std::string name = engine::KeyBindings::KeyOf(action);
        // The cast to unsigned char is needed because toupper is undefined for negative values,
        // which a plain char can hold.
        for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return name;
    };
    // Each phrase is translated on its own and the keys are put in between, so a rebound key needs
    // no new translation. ESC is written out here and does not come from the bindings.
    return key(DrivingAction::Throttle) + " / " + key(DrivingAction::Brake) + "  " + i18n::Tr("ride and brake") + "     " +
           key(DrivingAction::SteerLeft) + " / " + key(DrivingAction::SteerRight) + "  " + i18n::Tr("steer") + "     " +
           key(DrivingAction::Boost) + "  " + i18n::Tr("boost") + "     " + key(DrivingAction::Handbrake) + "  " +
           i18n::Tr("handbrake") + "     " + key(DrivingAction::Camera) + "  " + i18n::Tr("view") + "     " +
           key(DrivingAction::Reset) + "  " + i18n::Tr("reset") + "     " + key(DrivingAction::Pause) + " / ESC  " +
           i18n::Tr("pause");
}

// The driving controls with their pause panel; under keyboard/gamepad controls a strip names the keys.
void BuildDrivingCanvas(engine::Scene& scene, InGameManager& manager) {
    GameObject& canvas = MakeDrivingControls(scene);
    // Checked once, while the scene is being built; a later change of control type does not add or
    // remove the strip here.
    if (vehicle::VehicleSettings::controlType() == vehicle::ControlType::KeyboardGamepad) {
        engine::Image& strip = Panel(canvas, "ControlsHint", kBottom, {0, 34}, {1040, 40}, palette::kPanel, 20);
        // One line: a longer language draws the strip smaller rather than breaking it.
        Label(strip.gameObject(), "ControlsHintText", KeysHint(), {0, 0}, {1020, 40}, 18, palette::kMuted).wrap = false;
    }
    // The hint strip is a child of this canvas, so it appears and disappears together with the
    // driving controls.
    canvas.SetActive(false);
    manager.drivingCanvas = &canvas;
    // Looked up by path, so it must come after MakeDrivingControls, which brings the pause panel
    // along, and it depends on both object names.
    manager.pausePage = scene.FindObject("PauseCanvas/PausePopUp");
}

}  // namespace

// The manager must already exist, because the builders bind buttons to it and write into its
// fields. The cards are built after the bar and banner so that they lie on top of them.
void BuildGameplayHud(engine::Scene& scene, InGameManager& manager, HudMode mode) {
    BuildDrivingCanvas(scene, manager);
    GameObject& canvas = MakeCanvas(scene, "GameplayHud", 10);
    canvas.GetComponent<engine::Canvas>()->navigation = false;  // the arrows drive here
    BuildTopBar(canvas, manager, mode);
    BuildStartBanner(canvas, manager, mode);
    BuildRideHud(canvas, mode == HudMode::Levels);
    if (mode == HudMode::FreeRoam) BuildMissionCard(canvas, manager);
    BuildPreLevelFail(canvas, manager);
    // Made in both modes, unlike the mission card, so prelevelComplete is set in a level run as
    // well.
    manager.prelevelComplete = &MakeFreeRoamResult(canvas);
}

}  // namespace game::scenes
