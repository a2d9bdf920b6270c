// Scene "InGameSample": the sample set's stand-in for a level: buttons that end it either way,
// the second-chance popup with its draining bar, a pause page and free coins.
#include "pages/InGameSample.h"
#include "ui/PageLayout.h"
#include "ui/SamplePages.h"
#include "scenes/SceneBuilders.h"
#include "ui/ShopKit.h"
#include "i18n/Translate.h"

namespace game::scenes {

using namespace ui;

namespace {

using engine::Color;
using engine::GameObject;

// Marks the two buttons that end the run as lost, GIVE UP and CRASH OUT.
constexpr Color kDanger{0.85f, 0.28f, 0.25f};

// Builds the popup hidden and connects it to `run` both ways: the buttons call its methods, and it
// receives the bar to drain. The methods are given as strings, so renaming one in InGameSample
// means changing it here too, with no help from the compiler.
GameObject& BuildSecondChance(GameObject& canvas, InGameSample& run) {
    GameObject& popup = MakePageRoot(canvas, "PreLFPopup");
    MakeDimCover(popup);
    GameObject& card = MakePanel(popup, "PreLFCard", kCentre, {0, 0}, {600, 380}, palette::kSheet, 28).gameObject();
    MakeText(card, "PreLFTitle", "OUT OF TIME!", kTop, {0, -60}, {520, 64}, 44, palette::kAccent).bold = true;
    engine::Image& track = MakePanel(card, "PreLFTrack", kCentre, {0, 20}, {460, 26}, Color{0.2f, 0.24f, 0.36f}, 13);
    engine::Image& fill = MakeImage(track.gameObject(), "PreLFFill", kCentre, {0, 0}, {460, 26}, palette::kAccent);
    // A filled image draws only a share of itself, so the bar can shorten over its track without
    // being resized. At full it covers the track exactly, both being 460 by 26.
    fill.type = engine::Image::Type::Filled;
    fill.cornerRadius = 13;
    fill.raycastTarget = false;
    run.fillImg = &fill;
    MakeBoundButton(card, "ReviveBtn", "KEEP GOING", kBottom, {-130, 70}, {240, 74}, run, "PreLFSuccessEvent", {}, 26,
                    palette::kGo, palette::kText)
        .focusFirst = true;
    // Calls the same method as CRASH OUT, so turning down the second chance ends the run just as a
    // crash does.
    MakeBoundButton(card, "GiveUpBtn", "GIVE UP", kBottom, {130, 70}, {240, 74}, run, "LoadLFBtnClicked", {}, 26,
                    kDanger, palette::kText);
    popup.SetActive(false);
    return popup;
}

// Also built hidden. CONTINUE is the only button on the card, so it takes the focus.
GameObject& BuildPause(GameObject& canvas, InGameSample& run) {
    GameObject& popup = MakePageRoot(canvas, "PausePage");
    MakeDimCover(popup);
    GameObject& card = MakePanel(popup, "PauseCard", kCentre, {0, 0}, {520, 300}, palette::kSheet, 28).gameObject();
    MakeText(card, "PauseTitle", "PAUSED", kTop, {0, -64}, {440, 64}, 48, palette::kAccent).bold = true;
    MakeBoundButton(card, "ContinueBtn", "CONTINUE", kBottom, {0, 80}, {280, 80}, run, "Pause_ContinueBtnClicked", {},
                    30, palette::kGo, palette::kText)
        .focusFirst = true;
    popup.SetActive(false);
    return popup;
}

}  // namespace

void BuildInGameSample(engine::SceneBuild& build) {
    build.AddStep([](engine::Scene& scene) {
        GameObject& page = MakeSamplePage(scene, "RIDING");
        // Added before any button, since each one is bound to it as it is made.
        auto& run = page.AddComponent<InGameSample>();
        run.coinsText = &MakeCoinBalance(page, "Coins", kTopRight, {-150, -62}, "CoinsAmount");
        MakeBoundButton(page, "PauseBtn", "II", kTopLeft, {70, -62}, {84, 84}, run, "PauseBtnClicked", {}, 34,
                        palette::kPanel, palette::kText);
        struct Action {
            const char* name;
            const char* label;
            const char* method;
            Color face;
            float x, y;
        };
        // The offsets form a grid of two by two: columns 340 apart for buttons 310 wide and rows
        // 120 apart for buttons 90 high, which leaves a gap of 30 both ways.
        const Action actions[] = {
            {"CompleteBtn", i18n::N_("FINISH LEVEL"), "LoadLevelCompleteBtnClicked", palette::kGo, -170, 40},
            {"FailBtn", i18n::N_("CRASH OUT"), "LoadLFBtnClicked", kDanger, 170, 40},
            {"SecondChanceBtn", i18n::N_("RUN OUT OF TIME"), "LoadPreLFBtnClicked", palette::kAccent, -170, -80},
            {"AddCoinsBtn", i18n::N_("+1000 COINS"), "AddCoinsBtnClicked", palette::kCoin, 170, -80},
        };
        // The first focus goes by position, to the button on the left in the upper row. That is
        // FINISH LEVEL at (-170, 40); CRASH OUT fails on x and RUN OUT OF TIME on y. Moving the
        // buttons can therefore change which one has it.
        for (const Action& a : actions) {
            MakeBoundButton(page, a.name, a.label, kCentre, {a.x, a.y}, {310, 90}, run, a.method, {}, 26, a.face,
                            palette::kText)
                .focusFirst = a.x < 0 && a.y > 0;
        }
        // The popups are attached to the page's parent, so they are siblings of the page and not
        // part of it.
        GameObject& canvas = page.transform().parent()->gameObject();
        run.preLfObj = &BuildSecondChance(canvas, run);
        run.pausePage = &BuildPause(canvas, run);
    });
}

}  // namespace game::scenes
