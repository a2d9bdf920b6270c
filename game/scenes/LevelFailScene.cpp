// Scene "LevelFail": the balance, and retry, home and vehicles; share, more games and rate
// beside the panel.
#include "engine/Log.h"
#include "engine/ui/RectTransform.h"
#include "pages/LevelFail.h"
#include "ui/PageButtons.h"
#include "scenes/ResultPageParts.h"
#include "scenes/SceneBuilders.h"
#include "ui/SceneKit.h"
#include "uianim/LF_TweenUI.h"

namespace game::scenes {

using namespace ui;

namespace {

// The button's name is passed to LevelFail's OnButtonClickEvent, so a single handler can tell the
// buttons apart by it. A renamed button sends a different argument.
engine::Button& PageButton(engine::GameObject& parent, LevelFail& page, const char* name, engine::Vec2 position,
                           engine::Vec2 size, const ButtonStyle& look) {
    engine::Button& button = MakeButton(parent, name, {0.5f, 0.5f}, position, size, look);
    button.Bind(page, "OnButtonClickEvent", std::string(name));
    return button;
}

}  // namespace

// The first step creates the canvas and the page component, and the second looks both up by name
// to build the panel. The second cannot run without the first, and the names must agree.
void BuildLevelFail(engine::SceneBuild& build) {
    build.AddStep([](engine::Scene& scene) {
        engine::GameObject& canvas = MakeResultBackdrop(scene, tone::kFail);
        auto& page = scene.CreateObject("LevelFailPage").AddComponent<LevelFail>();
        page.totalCoinsText = &MakeBalanceChip(canvas);
    });
    build.AddStep([](engine::Scene& scene) {
        engine::GameObject& canvas = *scene.FindObject("Canvas");
        auto& page = *scene.FindObject("LevelFailPage")->GetComponent<LevelFail>();
        ResultPanel parts = MakeResultPanel(canvas, "LEVEL FAILED", tone::kFail, RunCaption());
        engine::GameObject& panel = *parts.panel;

        engine::Image& mark = MakeImage(panel, "FailMark", {0.5f, 0.5f}, {0, 84}, {150, 150}, tone::kFail);
        // A radius of half the 150 side turns the square into a circle, so the two have to change
        // together.
        mark.cornerRadius = 75;
        mark.raycastTarget = false;
        MakeText(mark.gameObject(), "Cross", "\u2716", {0.5f, 0.5f}, {0, 4}, {150, 150}, 84, palette::kText).bold = true;
        MakeText(panel, "Hint", "So close! Give it another go.", {0.5f, 0.5f}, {0, -24}, {600, 40}, 30, palette::kText);

        PageButton(panel, page, "RetryBtn", {0, -132}, {360, 92},
                   Look(palette::kAccent, 46, "\u21BB  RETRY", 40, palette::kNight));
        // Two buttons 230 wide at -130 and 130 leave a gap of 30 in the middle.
        PageButton(panel, page, "HomeBtn", {-130, -232}, {230, 68}, Look(tone::kQuiet, 34, "\u2302  HOME", 28));
        PageButton(panel, page, "CarsBtn", {130, -232}, {230, 68}, Look(tone::kQuiet, 34, "VEHICLES", 28));

        engine::GameObject& side = MakeSideButtons(*parts.page, page);

        auto& entrance = parts.page->AddComponent<LF_TweenUI>();
        entrance._scaledelay = 0.2f;
        // The mark is a child of the panel and is listed beside it, so it has a scaling of its own
        // on top of the one it gets from the panel.
        entrance.ScaleObj = {parts.panel, &mark.gameObject()};
        entrance.MoveObj = {parts.ribbon};
        entrance.MoveObj_FromLeft = {&side};
    });
}

}  // namespace game::scenes
