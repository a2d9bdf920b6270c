// Scene "Loading": a progress bar and percentage while GameEnumsManager::_SceneToLoad loads.
#include "pages/LoadingPage.h"
#include "scenes/SceneBuilders.h"
#include "ui/SceneKit.h"

namespace game::scenes {

using namespace ui;

// All of it runs as one build step, with the widgets first and the page component last, because
// LoadingPage is handed the addresses of the bar and the label.
void BuildLoading(engine::SceneBuild& build) {
    build.AddStep([](engine::Scene& scene) {
        engine::GameObject& canvas = MakeCanvas(scene);
        MakeBackground(canvas, palette::kNight);
        MakeText(canvas, "Title", "RAMPLINE", {0.5f, 0.5f}, {0, 120}, {1000, 100}, 72, palette::kAccent).bold = true;

        // A track a step lighter than the panels, so the empty bar reads against the night.
        engine::Image& track =
            MakeImage(canvas, "ProgressTrack", {0.5f, 0.5f}, {0, -80}, {720, 28}, engine::Color{0.2f, 0.24f, 0.36f});
        track.raycastTarget = false;
        // Half of the 28 height, so the ends are fully round; the bar below repeats it to keep the
        // same outline.
        track.cornerRadius = 14;
        // A child of the track with the same size and centre, so it covers the track exactly once
        // full.
        engine::Image& bar = MakeImage(track.gameObject(), "ProgressBar", {0.5f, 0.5f}, {0, 0}, {720, 28}, palette::kAccent);
        bar.type = engine::Image::Type::Filled;
        bar.fillMethod = engine::Image::FillMethod::Horizontal;
        // Starts empty to agree with the label's initial "0%".
        bar.fillAmount = 0;
        bar.raycastTarget = false;
        bar.cornerRadius = 14;
        engine::Text& label = MakeText(canvas, "LoadingText", "0%", {0.5f, 0.5f}, {0, -130}, {300, 50}, 34);
        MakeText(canvas, "Hint", "Loading...", {0.5f, 0.5f}, {0, -20}, {600, 40}, 26, palette::kMuted);

        auto& page = scene.CreateObject("LoadingPage").AddComponent<LoadingPage>();
        page._goProgressBar = &bar;
        page._goLoadingText = &label;
    });
}

}  // namespace game::scenes
