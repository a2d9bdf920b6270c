/*
 * Puts up full-screen ads and edge banners on a canvas built on first need, and takes an ad from
 * presentation to closing. Present keeps the presentation in current_, where the button and video
 * callbacks read it later. The close button and the back key both end in Close, which frees the
 * page and the presentation before it reports how the ad ended.
 */
#include "adsdk/AdScreen.h"

#include "adsdk/AdPageLayout.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace adsdk {
namespace {
int Slot(BannerPosition position) { return position == BannerPosition::Top ? 0 : 1; }
}  // namespace

AdScreen& AdScreen::Get() { return engine::Engine::Get().System<AdScreen>(); }

const char* AdScreen::BannerName(BannerPosition position) {
    return position == BannerPosition::Top ? "AdBannerTop" : "AdBannerBottom";
}

void AdScreen::SetLook(const AdLook& look) {
    look_ = look;
    if (auto* root = root_.get()) root->GetComponent<engine::Canvas>()->sortingOrder = look_.sortingOrder;
}

// Run this before using pages_ or banners_, since both are filled in here when the canvas is first
// made.
engine::GameObject& AdScreen::Root() {
    if (auto* root = root_.get()) return *root;
    engine::GameObject& root = engine::GameObject::Create(kCanvasName);
    engine::GameObject::DontDestroyOnLoad(&root);
    root.AddComponent<engine::Canvas>().sortingOrder = look_.sortingOrder;
    // Children draw in order, so a full-screen ad covers a banner.
    for (auto* layer : {&banners_, &pages_}) {
        engine::GameObject& go = root.scene().CreateObject(layer == &banners_ ? "AdBanners" : "AdPages", &root);
        go.AddComponent<engine::RectTransform>().Stretch();
        *layer = &go;
    }
    root_ = &root;
    return root;
}

bool AdScreen::showing() const {
    const engine::GameObject* page = page_.get();
    return page && page->activeSelf();
}

bool AdScreen::Present(AdPresentation presentation) {
    // Refused before the counter or current_ changes, so the ad already up keeps its own
    // callbacks.
    if (showing()) return false;
    Root();
    if (presentation.kind == AdKind::Interstitial) ++interstitialsPresented_;
    current_ = std::move(presentation);
    AdPageParts parts = BuildAdPage(*pages_, current_, look_);
    page_ = parts.root;
    parts.close->AddListener([this] { Close(); });
    parts.page->onVideoEnd = [this] {
        if (current_.onVideoEnd) current_.onVideoEnd();
    };
    if (parts.install) {
        parts.install->AddListener([this] { Install(current_.ad, current_.onInstall); });
    }
    return true;
}

void AdScreen::FrameStart() {
    if (!showing()) return;
    auto& back = engine::Engine::Get().input().keys[static_cast<std::size_t>(engine::Key::Escape)];
    if (!(back & engine::InputState::kDown)) return;
    // The press is the ad's: the page below must not also go back. Held stays, so it is not
    // seen again as a new press on the next frame.
    back &= static_cast<unsigned char>(~engine::InputState::kDown);
    // The press is used up even while the countdown runs; it closes the page once closable() is
    // true.
    if (page_->GetComponent<AdPage>()->closable()) Close();
}

void AdScreen::Install(const HouseAd& ad, const std::function<void()>& then) {
    if (!ad.link.empty()) engine::Application::OpenURL(ad.link);
    if (then) then();
}

// A repeated call finds no active page and returns, so onClosed runs once per ad.
void AdScreen::Close() {
    engine::GameObject* page = page_.get();
    if (!page || !page->activeSelf()) return;
    // Read while the page still exists; the result is needed after it is destroyed.
    const bool watched = page->GetComponent<AdPage>()->watchedToEnd();
    page->SetActive(false);
    engine::GameObject::Destroy(page);
    page_ = nullptr;
    // The presentation's callbacks may start the next ad, so they leave the slot first.
    AdPresentation finished = std::move(current_);
    // A moved-from std::function has no guaranteed state, so the slot is reset explicitly. The
    // running callback lives in the local, which a new Present cannot overwrite.
    current_ = {};
    if (finished.onClosed) finished.onClosed(watched);
}

void AdScreen::ShowBanner(BannerPosition position, const HouseAd& ad, std::function<void()> onClick) {
    HideBanner(position);
    Root();
    engine::Button& banner = BuildBanner(*banners_, position, ad, look_);
    // The listener holds copies of the ad and callback because the tap comes after this call
    // returns. Without a link the banner gets no listener, so onClick never runs.
    if (!ad.link.empty()) banner.AddListener([this, ad, onClick = std::move(onClick)] { Install(ad, onClick); });
    banner_[Slot(position)] = &banner.gameObject();
}

void AdScreen::HideBanner(BannerPosition position) {
    if (auto* banner = banner_[Slot(position)].get()) {
        banner->SetActive(false);
        engine::GameObject::Destroy(banner);
    }
    banner_[Slot(position)] = nullptr;
}

bool AdScreen::bannerShown(BannerPosition position) const {
    const engine::GameObject* banner = banner_[Slot(position)].get();
    return banner && banner->activeSelf();
}

}  // namespace adsdk
