/*
 * Tests the proving ground from its XML description up to a driven lap. The first tests pass text
 * to ReadTrackLayout and look at the pieces, the line, the speeds and the error messages it
 * returns. The scene tests then load the finished page, find the player by tag and check that it
 * rests on the start of the driving line. Finally an autopilot takes over the player and has to
 * get round, including the jump.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include "Harness.h"
#include "engine/Log.h"
#include "physics/Rigidbody.h"
#include "scenes/ProvingGroundLayout.h"
#include "vehicle/Autopilot.h"
#include "vehicle/DrivingLine.h"
#include "vehicle/VehicleBody.h"
#include "vehicle/VehicleDynamics.h"
#include "vehicle/VehicleController.h"

using game::scenes::ReadTrackLayout;

namespace {

// The whole file as one string. A file that cannot be opened gives an empty string without any
// failure here, so the trouble shows up in the checks on the layout.
std::string BundledLayout() {
    std::ifstream in(std::string(RAMPLINE_ASSETS_DIR) + "/proving_ground.xml");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ProvingGroundLayout, TheBundledRoadClosesIntoALoopWithAJump) {
    auto layout = ReadTrackLayout(BundledLayout(), "proving_ground.xml");
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(layout.errors.empty()) << layout.errors.front();
    EXPECT_TRUE(layout.loop);
    // The line and the speeds are parallel lists, one speed for each point.
    ASSERT_EQ(layout.line.size(), layout.speeds.size());
    int ramps = 0, landings = 0;
    for (const auto& piece : layout.pieces) {
        // A comparison counts as 0 or 1, so the sums are the number of pieces with that name.
        ramps += piece.name == "Ramp";
        landings += piece.name == "Landing";
    }
    EXPECT_EQ(ramps, 1);
    EXPECT_EQ(landings, 1);
    float highest = 0;
    for (auto p : layout.line) highest = std::max(highest, p.y);
    EXPECT_NEAR(highest, 2.0f, 0.01f);  // the ramp's lip, the line flies on from there
}

// The expected error is searched for as part of the message, so a row may leave out the file name
// or the ending.
struct LayoutCase {
    const char* xml;
    const char* error;  // expected in the first error
};

// Element numbers in the messages count from 1 within the road. The row with the 50 m straight has
// nothing wrong in its elements: an open road is itself reported as an error. The test below picks
// that row by index 4, so new rows belong after it.
const LayoutCase kBadLayouts[] = {
    {"<provingGround><road><straight length=\"ten\"/></road></provingGround>",
     "f.xml: <straight> (element 1): length \"ten\" is not a number"},
    {"<provingGround><road><straight length=\"10\"/><turn angle=\"90\"/></road></provingGround>",
     "f.xml: <turn> (element 2): radius is missing"},
    {"<provingGround><road><loop/></road></provingGround>", "<loop> (element 1): is not a road element"},
    {"<provingGround><road><ramp length=\"-4\" height=\"2\"/></road></provingGround>", "length -4 is out of range"},
    {"<provingGround><road><straight length=\"50\"/></road></provingGround>",
     "f.xml: the road ends 50 m from its start; it is driven once, not in laps"},
    {"<provingGround/>", "f.xml: no <road> element"},
    {"<<<", "f.xml: not readable XML"},
};

TEST(ProvingGroundLayout, ABadElementIsNamedAndSkipped) {
    for (const LayoutCase& c : kBadLayouts) {
        SCOPED_TRACE(c.xml);
        auto layout = ReadTrackLayout(c.xml, "f.xml");
        ASSERT_FALSE(layout.errors.empty());
        EXPECT_NE(layout.errors.front().find(c.error), std::string::npos) << layout.errors.front();
        EXPECT_FALSE(layout.loop);
    }
    // An open road is still driven, to its end.
    auto open = ReadTrackLayout(kBadLayouts[4].xml, "f.xml");
    // The road starts out along +z, so a single 50 m straight ends at z 50.
    EXPECT_NEAR(open.line.back().z, 50, 0.01f);
}

TEST(ProvingGroundScene, PutsThePlayerOnTheStartLineOfItsDrivingLine) {
    harness::Harness h;
    // Created before the scene loads, so that errors logged during loading are counted too.
    engine::LogCapture log;
    h.LoadScene("ProvingGround");
    h.RunFor(3);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    auto* line = engine::GameObject::FindObjectOfType<vehicle::DrivingLine>();
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->loop);
    engine::GameObject* player = engine::GameObject::FindWithTag("Player");
    ASSERT_NE(player, nullptr);
    auto* controller = player->GetComponent<vehicle::VehicleController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_TRUE(controller->grounded());
    // The y part of the turned up vector is the cosine of the lean: above 0.99 means within about
    // 8 degrees of upright.
    EXPECT_GT((player->GetComponent<physics::Rigidbody>()->rotation() * engine::Vec3::Up()).y, 0.99f);
    EXPECT_LT(engine::Vec3::Distance(player->transform().position(), line->points.front()), 3);
    engine::Transform* seat = player->transform().Find("Model/RiderSeat");
    ASSERT_NE(seat, nullptr);
    EXPECT_EQ(seat->childCount(), 1);  // the rider
}

TEST(ProvingGroundScene, TheAutopilotLapsItAndLandsTheJumpUpright) {
    harness::Harness h;
    h.LoadScene("ProvingGround");
    engine::GameObject* player = engine::GameObject::FindWithTag("Player");
    ASSERT_NE(player, nullptr);
    vehicle::Autopilot* pilot = vehicle::HandToAutopilot(*player);
    ASSERT_NE(pilot, nullptr);
    auto* body = player->GetComponent<vehicle::VehicleBody>();
    // Both start at the value that a real reading can only move away from: no time in the air, and
    // perfectly upright.
    float longestAir = 0, lowestUp = 1;
    // Ends with the first finished lap. The limit of 5400 steps, 90 s at 60 a second, keeps a
    // stuck bike from running the test for ever; the lap count below then fails.
    for (int frame = 0; frame < 90 * 60 && pilot->lapsFinished() == 0; ++frame) {
        h.Step();
        // The body may not have its dynamics yet, so those steps are left out of the air time.
        if (body->dynamics()) longestAir = std::max(longestAir, body->dynamics()->AirTime());
        lowestUp = std::min(lowestUp, (player->GetComponent<physics::Rigidbody>()->rotation() * engine::Vec3::Up()).y);
    }
    EXPECT_EQ(pilot->lapsFinished(), 1);
    EXPECT_EQ(pilot->falls(), 0);
    EXPECT_GT(longestAir, 0.4f);  // over the gap
    // A lean of up to about 32 degrees is accepted at any moment of the lap, in curves and at the
    // landing alike.
    EXPECT_GT(lowestUp, 0.85f);
}

}  // namespace
