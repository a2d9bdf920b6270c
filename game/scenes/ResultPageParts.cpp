/*
 * Supplies the parts of a result page: a glowing backdrop, a coin balance, a titled panel, a
 * caption for the run and a column of side buttons. The backdrop's canvas comes first, and the
 * panel and balance go on it. MakeResultPanel returns the page object among its parts, and the
 * side buttons are hung on that page, next to the panel. The caption is plain text worked out from
 * the current mode and level.
 */
#include "scenes/ResultPageParts.h"

#include "pages/ModeSelectManager.h"
#include "progress/GameEnumsManager.h"
#include "ui/PageButtons.h"
#include "engine/ui/RectTransform.h"
#include "ui/SceneKit.h"
#include "ui/CoinCounter.h"
#include "ui/ShopKit.h"
#include "i18n/Translate.h"

namespace game::scenes {

using namespace ui;

namespace {
// The ribbon and the side buttons are placed from this size as well, so resizing the panel moves
// them along.
constexpr engine::Vec2 kPanelSize{660, 580};

struct SideButton {
    const char* name;
    const char* label;
};
// Each name serves as the object's name and as the argument sent on a tap, so it has to match what
// the page's handler compares with.
constexpr SideButton kSideButtons[] = {
    {"ShareBtn", "SHARE"},
    {"MoreGamesBtn", "MORE GAMES"},
    {"RateUsBtn", "RATE US"},
};
}  // namespace

engine::GameObject& MakeResultBackdrop(engine::Scene& scene, engine::Color glow) {
    engine::GameObject& canvas = MakeCanvas(scene);
    MakeBackground(canvas, palette::kNight);
    // Stacked faint bands, each shorter than the last, fade the page's colour in from the top
    // like stage light.
    constexpr int kBands = 10;
    // Heights shrink from 620 to 116 in steps of 56, all flush with the top edge. The top 116 lies
    // under all ten bands, which together cover about 25 percent; each 56 further down loses one
    // band until the glow is gone at 620.
    for (int i = 0; i < kBands; ++i) {
        const float height = 620.0f - 56.0f * static_cast<float>(i);
        engine::Image& band = MakeImage(canvas, "Glow" + std::to_string(i), {0.5f, 1.0f}, {0, -height / 2},
                                        {1280, height}, glow.WithAlpha(0.028f));
        band.raycastTarget = false;
    }
    return canvas;
}

engine::Text& MakeBalanceChip(engine::GameObject& canvas) {
    return MakeCoinBalance(canvas, "BalanceChip", {1, 1}, {-160, -52}, "TotalCoinsText");
}

ResultPanel MakeResultPanel(engine::GameObject& canvas, const std::string& title, engine::Color ribbonColor,
                            const std::string& subtitle) {
    ResultPanel parts;
    engine::GameObject& page = canvas.scene().CreateObject("Page", &canvas);
    page.AddComponent<engine::RectTransform>().Stretch();
    parts.page = &page;

    engine::Image& panel = MakeImage(page, "Panel", {0.5f, 0.5f}, {0, -10}, kPanelSize, palette::kPanel);
    panel.cornerRadius = 30;
    panel.raycastTarget = false;
    parts.panel = &panel.gameObject();

    // The panel's centre is at -10 and half its height is 290, so its top edge is at 280, exactly
    // the ribbon's centre. The ribbon belongs to the page and is made after the panel, so it lies
    // across that edge, half above and half below.
    engine::Image& ribbon = MakeImage(page, "TitleRibbon", {0.5f, 0.5f}, {0, kPanelSize.y / 2 - 10}, {540, 96}, ribbonColor);
    ribbon.cornerRadius = 48;
    ribbon.raycastTarget = false;
    engine::Text& titleText = MakeText(ribbon.gameObject(), "Title", title, {0.5f, 0.5f}, {0, 2}, {540, 96}, 50,
                                       palette::kNight);
    titleText.bold = true;
    titleText.wrap = false;
    parts.ribbon = &ribbon.gameObject();

    // At 88 below the panel's top the subtitle clears the ribbon, whose lower half reaches down
    // 48.
    parts.subtitle = &MakeText(panel.gameObject(), "Subtitle", subtitle, {0.5f, 1}, {0, -88}, {600, 40}, 28,
                               palette::kMuted);
    parts.subtitle->bold = true;
    return parts;
}

// A level loaded from a file has no number to show, so a filled levelFile gives the general
// caption instead. Text is translated before the number is put in for {}, so the keys must keep
// their placeholder and spacing as written.
std::string RunCaption() {
    switch (ModeSelectManager::modetype) {
        case ModeType::Levels:
            return RunChoice::levelFile.empty()
                       ? i18n::Fill(i18n::Tr("LEVEL {}"), GameEnumsManager::currentLevelNumber)
                       : i18n::Tr("YOUR LEVEL");
        case ModeType::freeRoam:
            return i18n::Tr("FREE ROAM");
        case ModeType::specialEvent:
            return i18n::Tr("SPECIAL EVENT");
        case ModeType::multiplayer:
            return i18n::Fill(i18n::Tr("GHOST RACE  LEVEL {}"), GameEnumsManager::currentLevelNumber);
    }
    // Reached only if the mode holds none of the listed values; the caption is then empty.
    return "";
}

engine::GameObject& MakeSideButtons(engine::GameObject& page, engine::Component& handler) {
    engine::GameObject& column = page.scene().CreateObject("SideButtons", &page);
    // Half way between the canvas's left edge and the panel's.
    column.AddComponent<engine::RectTransform>().Place({0.5f, 0.5f}, {-(640 + kPanelSize.x / 2) / 2, -10}, {240, 260});
    // Starting at 86 and stepping by 86 centres exactly three buttons, at 86, 0 and -86, with gaps
    // of 20. A fourth would land at -172, outside the 260 high column, so adding one means
    // changing the start and the column height.
    float y = 86;
    for (const SideButton& side : kSideButtons) {
        engine::Button& button =
            MakeButton(column, side.name, {0.5f, 0.5f}, {0, y}, {230, 66}, Look(tone::kQuiet, 33, side.label, 24));
        button.Bind(handler, "OnButtonClickEvent", std::string(side.name));
        y -= 86;
    }
    return column;
}

}  // namespace game::scenes
