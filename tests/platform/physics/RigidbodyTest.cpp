#include <gtest/gtest.h>

#include "PhysicsFixture.h"

using physicstest::PhysicsFixture;
using physicstest::Probe;

namespace {

TEST_F(PhysicsFixture, DynamicBodyFallsOntoTheGroundAndWritesItsTransform) {
    Box("Ground", {0, -0.5f, 0}, {20, 1, 20});
    auto& crate = Make("Crate", {0, 5, 0});
    crate.AddComponent<physics::BoxCollider>();
    auto& body = crate.AddComponent<physics::Rigidbody>(2.0f);
    auto& probe = crate.AddComponent<Probe>();
    h.RunFor(0.5);
    EXPECT_LT(crate.transform().position().y, 4.0f);
    EXPECT_LT(body.velocity().y, -1.0f);
    h.RunFor(3.0);
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.05f);
    ASSERT_EQ(probe.events, std::vector<std::string>{"collide Ground"});
    EXPECT_GT(probe.collisions[0].impulse.y, 0.0f);
}

}  // namespace
