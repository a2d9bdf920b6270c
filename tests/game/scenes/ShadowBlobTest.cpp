// The shadow disc under the player's bike lies on the surface it falls on, lengthwise along
// the bike, on flat ground, ramps and banks alike.
#include <gtest/gtest.h>

#include <cmath>

#include "art/ShadowBlob.h"

namespace {

using engine::Vec3;

TEST(ShadowBlob, TheDiscLiesOnTheSurfaceAlongTheBike) {
    struct Case {
        const char* surface;
        Vec3 normal;
        Vec3 heading;
    };
    const float s = std::sin(20 * engine::kDegToRad), c = std::cos(20 * engine::kDegToRad);
    const Case cases[] = {
        {"flat ground, heading +x", {0, 1, 0}, {1, 0, 0}},
        {"a ramp rising ahead", {0, c, -s}, {0, 0, 1}},
        {"a bank falling to the right", {-s, c, 0}, {0, 0, 1}},
        {"a ramp taken at an angle", Vec3{0.3f, 0.9f, -0.3f}.Normalized(), Vec3{1, 0, 1}.Normalized()},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.surface);
        const engine::Quat q = game::ShadowBlob::LieOn(k.normal, k.heading);
        const Vec3 up = q * Vec3{0, 1, 0};
        const Vec3 along = q * Vec3{0, 0, 1};
        EXPECT_NEAR(Vec3::Dot(up, k.normal), 1, 1e-4) << "flat on the surface";
        const Vec3 flatAlong = Vec3{along.x, 0, along.z}.Normalized();
        EXPECT_GT(Vec3::Dot(flatAlong, k.heading), 0.95f) << "lengthwise along the bike";
    }
}

}  // namespace
