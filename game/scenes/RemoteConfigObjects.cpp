/*
 * Builds two canvases with their behaviour components: Gameconfigs with the featured-game popup
 * and a policy text sheet, and OrchidMoreGames with small icons, a level-complete ad and a sliding
 * panel of four games. The code creates the pictures, binds taps to component methods by name and
 * stores pointers to the objects in the component's fields. Popups, icons and ads all start
 * inactive, and showing them is left to the components. AddPolicyTextPopup needs the Gameconfigs
 * that AddGameconfigs returns, since it hangs its sheet on the same canvas.
 */
#include "scenes/RemoteConfigObjects.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "progress/Economy.h"
#include "progress/SceneNames.h"
#include "remoteconfig/Gameconfigs.h"
#include "remoteconfig/OrchidMoreGames.h"
#include "remoteconfig/RemoteSettings.h"
#include "ui/PageButtons.h"
#include "ui/SceneKit.h"

namespace game::scenes {

using namespace ui;

namespace {

using engine::Vec2;

// Over every page, under the save banner (1000), the share sheet and toasts.
constexpr int kMoreGamesSorting = 850;
// Higher than the more-games canvas at 850, so the featured-game popup and the policy sheet cover
// that panel if they are open together.
constexpr int kMenuAdSorting = 900;
constexpr engine::Color kDim{0, 0, 0, 0.74f};
constexpr engine::Color kDotOff{0.32f, 0.36f, 0.46f};
// The panel's strip keeps its four games further apart than the screen is wide, so one shows.
constexpr int kStripSpacing = 1400;

engine::Image& Picture(engine::GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size,
                       const char* sprite) {
    // White is the neutral tint: the sprite is shown in its own colours.
    engine::Image& image = MakeImage(parent, name, anchor, position, size, engine::Color::White());
    image.sprite = sprite;
    image.cornerRadius = 10;
    return image;
}

// A round button with a one-character label.
engine::Button& RoundButton(engine::GameObject& parent, const std::string& name, const std::string& label, Vec2 anchor,
                            Vec2 position, float size) {
    // A radius of half the side turns the square into a circle, and the label is half the side
    // high. A size of 60 gives radius 30 and font size 30.
    ButtonStyle style = FlatLook(label, static_cast<int>(size * 0.5f)).Radius(size / 2);
    style.labelRise = 2;
    return MakeButton(parent, name, anchor, position, {size, size}, style);
}

engine::GameObject& Dimmer(engine::GameObject& canvas, const std::string& name) {
    // The zero size does not matter, as stretching takes the size from the canvas.
    engine::Image& dim = MakeImage(canvas, name, {0.5f, 0.5f}, {0, 0}, {0, 0}, kDim);
    dim.gameObject().GetComponent<engine::RectTransform>()->Stretch();  // and it takes the taps meant for the page
    return dim.gameObject();
}

}  // namespace

Gameconfigs& AddGameconfigs(engine::Scene& scene) {
    engine::GameObject& root = MakeCanvas(scene, "Gameconfigs", kMenuAdSorting);
    auto& config = root.AddComponent<Gameconfigs>();
    const RemoteSettings& settings = RemoteSettings::Current();
    config.game_category = GameCategory::MegarampGames;
    // Host and document are joined just as they are, with no slash added, so the settings have to
    // supply one between them.
    config.xmlLink = settings.configHost + settings.configDocument;
    config.loadingTime = 1;
    config.NextSceneName = kMenu;
    config.WelcomeBonus = Economy::Current().welcomeBonus;
    config.menuAdDelay = 1.0f;

    engine::GameObject& popup = Dimmer(root, "MenuAdPopup");
    engine::Image& frame = MakeImage(popup, "MenuAdFrame", {0.5f, 0.5f}, {0, 0}, {720, 470}, palette::kPanel);
    frame.cornerRadius = 20;
    MakeText(frame.gameObject(), "MenuAdTitle", "FEATURED GAME", {0.5f, 1}, {0, -32}, {600, 44}, 28, palette::kAccent)
        .bold = true;
    // The picture is set 22 below the frame's centre to leave room for the title: its top edge is
    // at 158 and the title's lower edge at 181.
    engine::Image& ad = Picture(frame.gameObject(), "MenuAdImage", {0.5f, 0.5f}, {0, -22}, {640, 360}, "house_card");
    ad.gameObject().AddComponent<engine::Button>().Bind(config, "MenuAdClicked");
    // Anchored to the frame's top right corner and only 6 inside it, so the round button hangs
    // over the edge and covers little of the title row.
    engine::Button& close = RoundButton(frame.gameObject(), "MenuAdCloseBtn", "X", {1, 1}, {-6, -6}, 60);
    close.Bind(config, "Close_MenuAd");
    // Hidden at no size until EnableMenuADCloseBtn grows it in.
    close.gameObject().transform().SetLocalScale({0, 0, 1});
    // Growing it in therefore takes two things, activating the object and raising its scale;
    // either one alone leaves the button unseen.
    close.gameObject().SetActive(false);
    popup.SetActive(false);

    // The component works on these through its own fields. It keeps the close button as an image,
    // so the image is looked up on the button's object.
    config.menuAdPopup = &popup;
    config.MenuAdImage = &ad;
    config.menuAd_CloseBtn = close.gameObject().GetComponent<engine::Image>();
    return config;
}

// Call this once the menu-ad popup exists: the sheet is then a later child of the same canvas and
// draws over it. The text is created empty, and the config keeps a pointer to it so that it can be
// filled before the popup is shown.
void AddPolicyTextPopup(Gameconfigs& config) {
    engine::GameObject& popup = Dimmer(config.gameObject(), "PolicyTextPopup");
    engine::Image& sheet = MakeImage(popup, "PolicyTextSheet", {0.5f, 0.5f}, {0, 0}, {960, 620}, palette::kSheet);
    sheet.cornerRadius = 20;
    engine::Text& text =
        MakeText(sheet.gameObject(), "PolicyText", "", {0.5f, 0.5f}, {0, 30}, {880, 520}, 20, palette::kText);
    // Long text has to begin at the top left of the sheet; centred, it would spread from the
    // middle.
    text.alignment = engine::TextAnchor::UpperLeft;
    RoundButton(sheet.gameObject(), "PolicyTextCloseBtn", "X", {1, 1}, {-6, -6}, 60).Bind(config, "ClosePolicyText");
    popup.SetActive(false);
    config.policyTextPopup = &popup;
    config.policyText = &text;
}

OrchidMoreGames& AddOrchidMoreGames(engine::Scene& scene) {
    engine::GameObject& root = MakeCanvas(scene, "OrchidMoreGames", kMoreGamesSorting);
    auto& more = root.AddComponent<OrchidMoreGames>();
    // Set before the panel is built, because the dots further down take their first colours from
    // these two fields.
    more.dotWhiteClr = palette::kText;
    more.dotBlackClr = kDotOff;

    // The small icon, one of four pictures in the same place, bottom left.
    for (int k = 1; k <= 4; ++k) {
        engine::Image& icon =
            Picture(root, "MoreGamesIcon" + std::to_string(k), {0, 0}, {84, 118}, {104, 104}, "house_icon");
        icon.cornerRadius = 22;
        // The caption hangs below the icon, between 34 and 62 above the screen's bottom edge; the
        // icon sits at 118 to leave that room.
        MakeText(icon.gameObject(), "MoreGamesIconLabel", "TRY THIS", {0.5f, 0}, {0, -18}, {160, 28}, 18).bold = true;
        // The icon's number, 1 to 4, travels as the argument, so one method serves all four. The
        // array that holds them counts from 0, hence the k - 1.
        icon.gameObject().AddComponent<engine::Button>().Bind(more, "MGIconClicked", k);
        icon.gameObject().SetActive(false);
        more.moreGamesIcon[static_cast<std::size_t>(k - 1)] = &icon.gameObject();
    }

    // The level-complete ad, in the margin right of the result pages' panel.
    engine::Image& lcFrame = MakeImage(root, "LcAdObj", {1, 0.5f}, {-150, -20}, {280, 204}, palette::kPanel);
    // On a 1280 wide canvas the frame spans 350 to 630 from the centre. The result panel ends at
    // 330 and the screen at 640, so it fits the margin with little to spare.
    lcFrame.cornerRadius = 16;
    MakeText(lcFrame.gameObject(), "LcAdTitle", "TRY THIS GAME", {0.5f, 1}, {0, -22}, {260, 30}, 20, palette::kAccent)
        .bold = true;
    engine::Image& lcAd = Picture(lcFrame.gameObject(), "LcAdImg", {0.5f, 0.5f}, {0, -18}, {252, 142}, "house_card");
    lcAd.gameObject().AddComponent<engine::Button>().Bind(more, "LcAdClicked");
    lcFrame.gameObject().SetActive(false);
    // The component gets both the frame, to show or hide the ad as a whole, and the picture inside
    // it.
    more.lcAdObj = &lcFrame.gameObject();
    more.LcAdImg = &lcAd;

    // The more-games panel: a strip of four large pictures, one on screen at a time.
    engine::GameObject& panel = Dimmer(root, "MoreGamesPanel");
    MakeText(panel, "MoreGamesTitle", "MORE GAMES", {0.5f, 1}, {0, -70}, {800, 60}, 44, palette::kAccent).bold = true;
    engine::GameObject& strip = scene.CreateObject("AllMoreGames", &panel);
    strip.AddComponent<engine::RectTransform>().Place({0.5f, 0.5f}, {0, 10}, {640, 360});
    // Pointers to the four separately named fields let the loop fill them by index.
    engine::Handle<engine::Image>* images[] = {&more.MoreGamesImg1, &more.MoreGamesImg2, &more.MoreGamesImg3,
                                               &more.MoreGamesImg4};
    for (int i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i + 1);
        engine::Image& game = Picture(strip, "MoreGamesImg" + n, {0.5f, 0.5f},
                                      {static_cast<float>(i * kStripSpacing), 0}, {640, 360}, "house_card");
        // The method name is put together from the number, giving Mg1Clicked to Mg4Clicked, so a
        // search for the full names will not lead here.
        game.gameObject().AddComponent<engine::Button>().Bind(more, "Mg" + n + "Clicked");
        *images[i] = &game;
        // The strip offset that brings picture i to the middle: 0, -1400, -2800 and -4200. It is
        // the negative of the picture's own position in the strip, so a new spacing keeps the two
        // in step.
        more.val[static_cast<std::size_t>(i)] = -i * kStripSpacing;
        // The dots sit at -60, -20, 20 and 60, centred under the picture. The first is lit because
        // the strip starts on the first game.
        engine::Image& dot = MakeImage(panel, "Dot" + n, {0.5f, 0.5f}, {-60.0f + 40.0f * static_cast<float>(i), -215},
                                       {18, 18}, i == 0 ? more.dotWhiteClr : more.dotBlackClr);
        dot.cornerRadius = 9;
        dot.raycastTarget = false;
        more.dotObj[static_cast<std::size_t>(i)] = &dot.gameObject();
    }
    // The arrows are made after the strip and are children of the panel, not of the strip, so they
    // stay in place on top while the pictures slide. At 430 out they clear the picture, whose edge
    // is at 320.
    RoundButton(panel, "PrevBtn", "<", {0.5f, 0.5f}, {-430, 10}, 84).Bind(more, "PrevBtnClicked");
    RoundButton(panel, "NextBtn", ">", {0.5f, 0.5f}, {430, 10}, 84).Bind(more, "NextBtnClicked");
    RoundButton(panel, "CloseBtn", "X", {1, 1}, {-70, -64}, 72).Bind(more, "CloseBtn");
    // Hiding the panel hides the strip, dots and buttons with it, as they are all its children.
    panel.SetActive(false);
    more.moreGamesObj = &panel;
    more.allMoreGames = &strip;
    return more;
}

}  // namespace game::scenes
