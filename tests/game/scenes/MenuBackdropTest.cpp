// The main menu's 3D stage: who rides on it, that it turns, that the camera frames it on any
// screen shape, and that the page over it lets it show.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Harness.h"
#include "engine/GameObject.h"
#include "engine/scene3d/Animator.h"
#include "engine/scene3d/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "garage/CharacterManager.h"
#include "art/StageFraming.h"
#include "uianim/TitleGlowAnimation.h"

namespace {

using engine::Vec3;

// Unsigned angle in degrees, 0 to 180, so a turn either way counts the same. The clamp matters
// because rounding can push the cosine of two nearly parallel vectors just past 1, where acos
// gives NaN. Neither vector may have zero length.
float AngleBetween(Vec3 a, Vec3 b) {
    return std::acos(std::clamp(Vec3::Dot(a, b) / (a.Length() * b.Length()), -1.0f, 1.0f)) * engine::kRadToDeg;
}

TEST(MenuBackdrop, TheChosenRiderRidesTheStarterBikeTurningSlowlyInViewBehindAPageThatLetsItShow) {
    game::CharacterManager::characterIndex = 3;
    harness::Harness h;
    h.LoadScene("MenuScene");
    h.Step(2);

    engine::GameObject* rider = h.Find("Viper");
    ASSERT_NE(rider, nullptr) << "the rider chosen on the rider page";
    EXPECT_EQ(rider->transform().parent()->gameObject().name(), "RiderSeat");
    EXPECT_EQ(h.Find("Blaze"), nullptr);

    const engine::Camera* camera = engine::Camera::active();
    ASSERT_NE(camera, nullptr);
    const Vec3 head = rider->transform().Find("Hips/Torso/Head")->position();
    // In camera space z is the depth and x and y are offsets from the view axis. Half the visible
    // height at that depth is tan(fov / 2) * z.
    const Vec3 seen = camera->transform().InverseTransformPoint(head);
    const float halfHeight = std::tan(camera->fieldOfView * 0.5f * engine::kDegToRad) * seen.z;
    ASSERT_GT(seen.z, 0) << "in front of the camera";
    EXPECT_LT(std::abs(seen.y), halfHeight);
    // The product runs left to right in float, so 16 / 9 is not cut down to 1 by integer division.
    EXPECT_LT(std::abs(seen.x), halfHeight * 16 / 9);

    const engine::Transform& bike = h.Find("MenuBike")->transform();
    const Vec3 heading = bike.forward();
    h.RunFor(1.5);
    EXPECT_EQ(rider->GetComponent<engine::Animator>()->currentState(), "riding");
    const float turned = AngleBetween(heading, bike.forward());
    EXPECT_GT(turned, 5) << "the stand turns";
    // Over 1.5 s the two bounds allow roughly 3.3 to 27 degrees per second.
    EXPECT_LT(turned, 40) << "slowly";

    // Nothing on the page covers most of the screen with more than a light shade.
    for (const auto* image : h.Find("Canvas")->GetComponentsInChildren<engine::Image>()) {
        const engine::Rect r = image->gameObject().GetComponent<engine::RectTransform>()->canvasRect();
        // Half of a 1280 x 720 canvas is 460800 square units; smaller images may be opaque.
        if (r.size().x * r.size().y > 0.5f * 1280 * 720) {
            EXPECT_LT(image->color.a, 0.3f) << image->gameObject().name();
        }
    }
    const engine::GameObject* glow = h.Find("TitleGlow");
    ASSERT_NE(glow, nullptr);
    EXPECT_NE(glow->GetComponent<game::TitleGlowAnimation>(), nullptr);
    EXPECT_EQ(glow->transform().parent()->gameObject().name(), "Title");
}

TEST(StageFraming, ANarrowScreenWidensTheViewToKeepTheComposedWidthAndAWideOneKeepsIt) {
    constexpr float kComposed = 16.0f / 9;
    const float half = std::tan(21 * engine::kDegToRad);
    struct Case {
        float aspect;
        float widthShown;  // tan of the horizontal half-angle, as a share of the composed one
    };
    // At 21:9 the view angle stays at 42, so the width grows by (21/9) / (16/9) = 21/16. At 4:3
    // the tangent must grow by (16/9) / (4/3) = 4/3 to hold the width, which gives about 54.2
    // degrees.
    for (const Case& c : {Case{16.0f / 9, 1}, Case{21.0f / 9, 21.0f / 16}, Case{4.0f / 3, 1}, Case{9.0f / 16, 1}}) {
        SCOPED_TRACE(c.aspect);
        const float fov = game::art::StageFraming::FieldOfViewFor(42, kComposed, c.aspect);
        const float shown = std::tan(fov * 0.5f * engine::kDegToRad) * c.aspect;
        EXPECT_NEAR(shown / (half * kComposed), c.widthShown, 1e-4);
        EXPECT_GE(fov, 42 - 1e-4);
    }
    // An aspect of zero cannot be divided by, so the composed angle must come back exactly, hence
    // EXPECT_EQ.
    EXPECT_EQ(game::art::StageFraming::FieldOfViewFor(42, kComposed, 0), 42) << "no screen yet";
}

}  // namespace
