/*
 * Checks the one camera fade overlay that `CameraFade::Current()` reports while frames are stepped
 * by hand: it appears in the call that starts a fade, loses alpha as the tween runs, and switches
 * off when the fade ends or its owner is destroyed.
 */
#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "tween/CameraFade.h"

using tween::Args;
using tween::CameraFade;
using tweentest::TweenFixture;

namespace {

using CameraFadeTest = TweenFixture;

TEST_F(CameraFadeTest, ShowsTheOverlayAtOnceAndFadesItOut) {
    auto& camera = Make("Camera");
    EXPECT_FALSE(CameraFade::Current().active);
    CameraFade::From(camera, 0.5f, Args().Time(1).Ease(tween::Ease::linear));
    EXPECT_TRUE(CameraFade::Current().active);
    EXPECT_EQ(CameraFade::Current().alpha, 0.5f);
    EXPECT_EQ(CameraFade::Current().color, engine::Color::Black());
    Step(2);
    EXPECT_EQ(CameraFade::Current().alpha, 0.25f);
    Step(2);
    EXPECT_FALSE(CameraFade::Current().active);
    EXPECT_EQ(CameraFade::Current().alpha, 0.0f);
}

TEST_F(CameraFadeTest, ANewerFadeTakesOverAndTheOverlayGoesWithItsOwner) {
    auto& first = Make("First");
    auto& second = Make("Second");
    CameraFade::From(first, 1, Args().Time(1).Ease(tween::Ease::linear));
    Step(1);
    CameraFade::From(second, 0.8f, Args().Time(2).Ease(tween::Ease::linear), engine::Color(1, 1, 1));
    // Half a second of a 2 s fade leaves 0.8 * 0.75 = 0.6; the first fade would be at 0.25 by now.
    Step(2);
    EXPECT_EQ(CameraFade::Current().alpha, 0.6f) << "only the newer fade drives the overlay";
    EXPECT_EQ(CameraFade::Current().color, engine::Color(1, 1, 1));
    engine::GameObject::Destroy(&second);
    Step(2);
    EXPECT_FALSE(CameraFade::Current().active);
}

}  // namespace
