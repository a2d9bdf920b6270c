// The preview scene builds the layout named by RAMPLINE_LAYOUT, and says so on screen when the
// name is not one it may load.
#include <gtest/gtest.h>

#include <cstdlib>

#include "Harness.h"
#include "engine/scene3d/Camera.h"

namespace {

TEST(LayoutPreviewTest, ShowsTheNamedLevelOnItsGround) {
    ::setenv("RAMPLINE_LAYOUT", "level07", 1);
    harness::Harness h;
    h.LoadScene("LayoutPreview");
    h.Step();
    EXPECT_TRUE(h.IsActive("level07"));
    EXPECT_TRUE(h.IsActive("base"));
    EXPECT_NE(engine::Camera::active(), nullptr);
}

TEST(LayoutPreviewTest, ANameThatIsNoLayoutShowsTheError) {
    ::setenv("RAMPLINE_LAYOUT", "../../etc/passwd", 1);
    harness::Harness h;
    h.LoadScene("LayoutPreview");
    h.Step();
    EXPECT_NE(h.TextOf("Error").find("not a layout name"), std::string::npos) << h.TextOf("Error");
}

}  // namespace
