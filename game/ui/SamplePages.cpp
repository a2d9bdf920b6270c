/*
 * Stacks a page root, title and muted caption on the shared page canvas, returning the root so
 * that further elements land inside the page.
 */
#include "ui/SamplePages.h"

#include "ui/PageLayout.h"

namespace game::ui {

engine::GameObject& MakeSamplePage(engine::Scene& scene, const std::string& title) {
    engine::GameObject& canvas = MakePageCanvas(scene);
    engine::GameObject& page = MakePageRoot(canvas, "SamplePage");
    MakePageTitle(page, title);
    MakeText(page, "SampleCaption", "SAMPLE PAGES", kTop, {0, -112}, {600, 30}, 20, palette::kMuted);
    return page;
}

}  // namespace game::ui
