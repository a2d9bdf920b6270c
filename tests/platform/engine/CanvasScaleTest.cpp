// The root canvas's size on screens of several shapes: the reference layout always fits.
#include <gtest/gtest.h>

#include "Harness.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"

namespace {

TEST(CanvasScale, TheReferenceRectangleFitsEveryScreenShape) {
    struct Case {
        int width, height;
        float canvasWidth, canvasHeight;
    };
    const Case cases[] = {
        {1280, 720, 1280, 720},   // the reference itself
        {1920, 1080, 1280, 720},  // the same shape, larger
        {1024, 768, 1280, 960},   // 4:3: the width decides, more room above and below
        {1920, 800, 1728, 720},   // short and wide: the height decides
        {720, 1280, 1280, 2275.56f},
    };
    harness::Harness h{harness::EngineOnly()};
    engine::Canvas& canvas = engine::GameObject::Create("Canvas").AddComponent<engine::Canvas>();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        engine::Screen::SetSize(c.width, c.height);
        EXPECT_NEAR(canvas.size().x, c.canvasWidth, 0.5f);
        EXPECT_NEAR(canvas.size().y, c.canvasHeight, 0.5f);
    }
    engine::Screen::SetSize(1280, 720);
}

}  // namespace
