// The player's bindings: a key or button bound to a second action swaps with the first, the
// defaults come back together, and a stored name that is empty reads as the default.
#include <gtest/gtest.h>

#include "Harness.h"
#include "engine/KeyBindings.h"
#include "engine/Prefs.h"

namespace {

using engine::DrivingAction;
using engine::Key;
using engine::KeyBindings;

TEST(KeyBindings, ABoundKeyOrButtonSwapsWithTheActionThatHadIt) {
    harness::Harness h{harness::EngineOnly()};
    EXPECT_EQ(KeyBindings::KeyFor("w"), Key::W) << "SDL's names, matched without case";
    ASSERT_TRUE(KeyBindings::BindKey(DrivingAction::Throttle, "S"));
    EXPECT_EQ(KeyBindings::KeyOf(DrivingAction::Throttle), "S");
    EXPECT_EQ(KeyBindings::KeyOf(DrivingAction::Brake), "W") << "the brake takes the throttle's old key";
    EXPECT_EQ(KeyBindings::KeyFor("S"), Key::W) << "S now holds the throttle's engine key";
    ASSERT_TRUE(KeyBindings::BindButton(DrivingAction::Camera, "a"));
    EXPECT_EQ(KeyBindings::ButtonOf(DrivingAction::Throttle), "y");
    EXPECT_EQ(KeyBindings::KeyForButton("a"), Key::C);
    ASSERT_TRUE(KeyBindings::BindKey(DrivingAction::Reset, "Home"));
    EXPECT_EQ(KeyBindings::KeyFor("F"), Key::Unknown);
    EXPECT_FALSE(KeyBindings::BindKey(DrivingAction::Reset, "")) << "no key is no binding";

    ASSERT_TRUE(KeyBindings::RestoreDefaults());
    for (const engine::ActionBinding& b : KeyBindings::All()) {
        EXPECT_EQ(KeyBindings::KeyOf(b.action), b.defaultKey);
        EXPECT_EQ(KeyBindings::ButtonOf(b.action), b.defaultButton);
    }
    engine::Prefs::SetString("controls.boost.key", "");
    EXPECT_EQ(KeyBindings::KeyOf(DrivingAction::Boost), "Left Shift");
}

}  // namespace
