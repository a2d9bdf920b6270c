#include <gtest/gtest.h>

#include "PhysicsFixture.h"

using physicstest::PhysicsFixture;
using physicstest::Probe;
using Events = std::vector<std::string>;

namespace {

TEST_F(PhysicsFixture, TriggerReportsEnterAndExitOncePerCrossingToBothObjects) {
    auto& gate = Box("Gate", {0, 0, 0}, {2, 2, 2}, true);
    auto& gateProbe = gate.AddComponent<Probe>();
    auto& player = Player({-5, 0, 0});
    auto& playerProbe = player.AddComponent<Probe>();
    for (int crossing = 0; crossing < 2; ++crossing) {
        for (float x = -5; x <= 5; x += 0.25f) {
            player.transform().SetPosition({crossing ? -x : x, 0, 0});
            Steps();
        }
    }
    EXPECT_EQ(gateProbe.events, (Events{"enter Player", "exit Player", "enter Player", "exit Player"}));
    EXPECT_EQ(playerProbe.events, (Events{"enter Gate", "exit Gate", "enter Gate", "exit Gate"}));
}

}  // namespace
