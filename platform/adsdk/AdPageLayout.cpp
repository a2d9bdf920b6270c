/*
 * Builds the object trees of a full-screen ad and of a banner from an ad's data and a look. Small
 * helpers stack up: an element gets its rectangle, a panel adds an image, a label adds translated
 * text, and a pill button combines the two. BuildAdPage also attaches the AdPage component, which
 * drives the countdown, close button and progress from then on, so its numbers and handles are
 * filled in before its first Refresh. The buttons are returned without click handlers; attaching
 * those is left to the caller.
 */
#include "adsdk/AdPageLayout.h"

#include "engine/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "i18n/Translate.h"

namespace adsdk {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

constexpr Vec2 kCentre{0.5f, 0.5f};
// Low enough to stay clear of the corner controls on screens as wide as 21:9.
constexpr Vec2 kCardSize{1040, 480};
constexpr Vec2 kCardPosition{0, -20};
// Measured from the card's centre. The column runs from 260 - 220 = 40 to 480, inside the card's
// right edge at 520 and clear of the artwork, which ends at -280 + 210 = -70.
constexpr float kColumnX = 260;        // centre of the text column, right of the artwork
constexpr float kColumnWidth = 440;
constexpr Vec2 kInstallSize{300, 84};

GameObject& Element(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size) {
    GameObject& go = parent.scene().CreateObject(name, &parent);
    go.AddComponent<engine::RectTransform>().Place(anchor, position, size);
    return go;
}

// Callers that stretch the panel afterwards pass a zero position and size, which serve as
// placeholders.
engine::Image& Panel(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size, Color color,
                     float radius) {
    auto& image = Element(parent, name, anchor, position, size).AddComponent<engine::Image>();
    image.color = color;
    image.cornerRadius = radius;
    return image;
}

// The text goes through translation here, so callers pass the source string and not one already
// translated. This covers ad names and taglines too.
engine::Text& Label(GameObject& parent, const std::string& name, const std::string& text, Vec2 position, Vec2 size,
                    int fontSize, Color color, engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter) {
    auto& label = Element(parent, name, kCentre, position, size).AddComponent<engine::Text>();
    label.text = i18n::Tr(text);
    label.fontSize = fontSize;
    label.color = color;
    label.alignment = alignment;
    return label;
}

std::string Initial(const std::string& name) { return name.empty() ? "?" : name.substr(0, 1); }

// An image by texture name, or the ad's colour with its initial on it.
void Artwork(GameObject& parent, const std::string& name, const HouseAd& ad, Vec2 position, Vec2 size, float radius,
             int initialSize) {
    engine::Image& art = Panel(parent, name, kCentre, position, size, ad.panel, radius);
    art.raycastTarget = false;
    // The file takes precedence when both are given. The panel colour set above is the fallback
    // background, so it has to give way to white here or it would tint the picture.
    if (!ad.imageFile.empty() || !ad.image.empty()) {
        art.sprite = ad.imageFile.empty() ? ad.image : ad.imageFile;
        art.color = Color::White();
        art.preserveAspect = true;
        return;
    }
    engine::Text& initial = Label(art.gameObject(), name + "Initial", Initial(ad.name), {0, 0}, size, initialSize,
                                  Color{1, 1, 1, 0.85f});
    initial.bold = true;
}

engine::Button& PillButton(GameObject& parent, const std::string& name, const std::string& text, Vec2 anchor,
                           Vec2 position, Vec2 size, Color color, Color textColor, int fontSize) {
    // A radius of half the height rounds the ends fully: a button 84 high gets 42.
    engine::Image& image = Panel(parent, name, anchor, position, size, color, size.y / 2);
    engine::Text& label = Label(image.gameObject(), name + "Label", text, {0, 0}, size, fontSize, textColor);
    label.bold = true;
    return image.gameObject().AddComponent<engine::Button>();
}

}  // namespace

// Returns the root, the page component and the buttons. The install button is set just for an ad
// with a link, so a caller has to allow for its absence.
AdPageParts BuildAdPage(GameObject& parent, const AdPresentation& presentation, const AdLook& look) {
    const HouseAd& ad = presentation.ad;
    AdPageParts parts;
    GameObject& root = parent.scene().CreateObject(AdScreen::kPageName, &parent);
    root.AddComponent<engine::RectTransform>().Stretch();
    parts.root = &root;

    // Takes every tap that misses the ad's own buttons.
    engine::Image& backdrop = Panel(root, "AdBackdrop", kCentre, {0, 0}, {0, 0}, look.backdrop, 0);
    backdrop.gameObject().GetComponent<engine::RectTransform>()->Stretch();

    GameObject& card =
        Panel(root, "AdCard", kCentre, kCardPosition, kCardSize, look.card, look.cornerRadius).gameObject();
    Artwork(card, "AdArtwork", ad, {-280, 0}, {420, 420}, look.cornerRadius * 0.75f, 220);

    // Without an install button the text sits in the middle of its column.
    const float lift = ad.link.empty() ? -70.0f : 0.0f;
    // The x works out at 260 - 220 + 50 = 90; with a width of 100 the badge's left edge lands at
    // 40, flush with the title and tagline.
    engine::Image& badge = Panel(card, "AdBadge", kCentre, {kColumnX - kColumnWidth / 2 + 50, 160 + lift}, {100, 40},
                                 look.control, 20);
    badge.raycastTarget = false;
    Label(badge.gameObject(), "AdBadgeLabel", presentation.badge, {0, 0}, {100, 40}, 20, look.mutedText);

    engine::Text& title = Label(card, "AdTitle", ad.name, {kColumnX, 95 + lift}, {kColumnWidth, 70}, 50, look.text,
                                engine::TextAnchor::MiddleLeft);
    title.bold = true;
    Label(card, "AdTagline", ad.tagline, {kColumnX, 12 + lift}, {kColumnWidth, 100}, 28, look.mutedText,
          engine::TextAnchor::UpperLeft);

    auto& page = root.AddComponent<AdPage>();
    page.kind = presentation.kind;
    page.closeDelaySeconds = presentation.closeDelaySeconds;
    page.videoSeconds = presentation.videoSeconds;
    parts.page = &page;

    if (presentation.kind == AdKind::Rewarded) {
        // Along the bottom edge, as a video player shows its progress.
        engine::Image& track = Panel(root, "AdProgressTrack", kCentre, {0, 0}, {0, 0}, look.control, 0);
        auto* trackRect = track.gameObject().GetComponent<engine::RectTransform>();
        // Anchored to both bottom corners, the track takes its width from the page; sizeDelta adds
        // nothing to it and gives a height of 10, growing upwards from the bottom pivot.
        trackRect->anchorMin = {0, 0};
        trackRect->anchorMax = {1, 0};
        trackRect->pivot = {0.5f, 0};
        trackRect->sizeDelta = {0, 10};
        track.raycastTarget = false;
        engine::Image& bar = Panel(track.gameObject(), "AdProgress", kCentre, {0, 0}, {0, 0}, look.accent, 0);
        bar.gameObject().GetComponent<engine::RectTransform>()->Stretch();
        // AdPage::Refresh moves the bar through fillAmount, which needs the Filled type: 5 s into
        // a 15 s video it is one third full.
        bar.type = engine::Image::Type::Filled;
        bar.fillAmount = 0;
        bar.raycastTarget = false;
        page.progress = &bar;
        engine::Image& rewardPanel = Panel(root, "AdReward", {0, 1}, {160, -60}, {270, 56}, look.control, 28);
        rewardPanel.raycastTarget = false;
        page.progressLabel = &Label(rewardPanel.gameObject(), "AdProgressLabel", "", {0, 0}, {270, 56}, 24, look.text);
        page.earnedColor = look.accent;
    }

    if (!ad.link.empty()) {
        // The centre is at 260 - 220 + 150 = 190, which puts the button's left edge at 40, in line
        // with the text above it.
        parts.install = &PillButton(card, AdScreen::kInstallButtonName, "Install", kCentre,
                                    {kColumnX - kColumnWidth / 2 + kInstallSize.x / 2, -135}, kInstallSize,
                                    look.accent, look.accentText, 32);
    }

    // Shares the top right corner with the close button and overlaps it, which works because
    // Refresh activates one and deactivates the other.
    engine::Image& countdownPanel =
        Panel(root, "AdCountdown", {1, 1}, {-120, -60}, {190, 56}, look.control, 28);
    countdownPanel.raycastTarget = false;
    page.countdownPanel = &countdownPanel.gameObject();
    page.countdown = &Label(countdownPanel.gameObject(), "AdCountdownLabel", "", {0, 0}, {190, 56}, 24, look.text);

    parts.close = &PillButton(root, AdScreen::kCloseButtonName, "\u00D7", {1, 1}, {-60, -60}, {76, 76},
                              look.control, look.text, 48);
    page.closeButton = &parts.close->gameObject();
    // Has to come after the handles and delays are set. It brings the parts to their state at zero
    // seconds, so a close button with a delay is hidden before the first Update and the empty
    // labels get their text; with a delay of 0 the close button shows at once.
    page.Refresh();
    return parts;
}

// The strip sits 8 units off its screen edge: at the top its centre is at -48 - 8 = -56. The whole
// strip is the returned button, so a tap on the artwork or the install pill counts as a tap on the
// banner.
engine::Button& BuildBanner(GameObject& parent, BannerPosition position, const HouseAd& ad, const AdLook& look) {
    constexpr Vec2 kSize{760, 96};
    const bool top = position == BannerPosition::Top;
    engine::Image& strip = Panel(parent, AdScreen::BannerName(position), {0.5f, top ? 1.0f : 0.0f},
                                 {0, top ? -kSize.y / 2 - 8 : kSize.y / 2 + 8}, kSize, look.card, 14);
    GameObject& go = strip.gameObject();
    // Across the strip, from its centre, the artwork covers -366 to -290, the text -264 to 176 and
    // the install pill 209 to 359; widening one means moving its neighbours.
    Artwork(go, "AdBannerArtwork", ad, {-kSize.x / 2 + 52, 0}, {76, 76}, 10, 44);
    engine::Text& name = Label(go, "AdBannerTitle", ad.name, {-44, 20}, {440, 40}, 28, look.text,
                               engine::TextAnchor::MiddleLeft);
    name.bold = true;
    Label(go, "AdBannerTagline", ad.tagline, {-44, -18}, {440, 44}, 20, look.mutedText, engine::TextAnchor::MiddleLeft);
    if (!ad.link.empty()) {
        engine::Image& install =
            Panel(go, "AdBannerInstall", kCentre, {kSize.x / 2 - 96, 0}, {150, 56}, look.accent, 28);
        // The pill has no button of its own, so it must let taps through to the strip behind it.
        install.raycastTarget = false;
        engine::Text& label = Label(install.gameObject(), "AdBannerInstallLabel", "Install", {0, 0}, {150, 56}, 24,
                                    look.accentText);
        label.bold = true;
    }
    return go.AddComponent<engine::Button>();
}

}  // namespace adsdk
