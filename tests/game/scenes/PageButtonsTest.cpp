// The one button maker: each look keeps the object names pages, tests and --press rely on, and
// the shape its pages were drawn with.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Harness.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "ui/PageButtons.h"
#include "uianim/ButtonClickEffect.h"

namespace {

using namespace game::ui;

// Names come in sibling order, so comparing the lists also pins which part is drawn from which
// place among the children.
std::vector<std::string> ChildNames(const engine::Button& button) {
    std::vector<std::string> names;
    const engine::Transform& t = button.transform();
    for (int i = 0; i < t.childCount(); ++i) names.push_back(t.GetChild(i)->gameObject().name());
    return names;
}

TEST(PageButtons, EachLookNamesItsPartsAndRoundsItsCornersAsItsPagesDid) {
    harness::Harness h;
    engine::GameObject& canvas = MakeCanvas(engine::SceneManager::GetActiveScene());
    struct Case {
        const char* look;
        ButtonStyle style;
        engine::Vec2 size;
        std::vector<std::string> children;
        float radius;
        float lipWidth;  // 0: no lip
        bool bounces;
    };
    // Expected radii follow the height: the shop look takes 0.28 of it (82 gives 22.96), the flat
    // look 0.3 of it (68 gives 20.4) up to 26, which 112 would pass with 33.6. The result page
    // passes its radius, 38, itself. A lip is narrower than its button by 0.6 of the radius there
    // (217.2) and by the whole radius in the shop (297.04). A nullopt label makes no label object,
    // while an empty string still makes one.
    const Case cases[] = {
        {"result page", Look(tone::kGo, 38, "OK"), {240, 76}, {"Lip", "Label"}, 38, 240 - 0.6f * 38, true},
        {"shop", ShopLook("RIDE", tone::kGo), {320, 82}, {"Lip", "Label"}, 82 * 0.28f, 320 - 82 * 0.28f, false},
        {"shop, tall", ShopLook("JUMP", tone::kGo), {140, 140}, {"Lip", "Label"}, 140 * 0.28f, 140 - 140 * 0.28f,
         false},
        {"flat", FlatLook("PLAY"), {240, 68}, {"BtnLabel"}, 68 * 0.3f, 0, false},
        {"flat, its radius capped", FlatLook("PLAY"), {380, 112}, {"BtnLabel"}, 26, 0, false},
        {"no label object", ShopLook(std::nullopt, tone::kGo), {320, 82}, {"Lip"}, 82 * 0.28f, 320 - 82 * 0.28f,
         false},
        {"an empty label to fill in later", FlatLook(""), {220, 40}, {"BtnLabel"}, 12, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.look);
        // The buttons pile up on one canvas under the same name, so the checks go through the
        // returned reference and not through a lookup by name.
        engine::Button& button = MakeButton(canvas, "Btn", {0.5f, 0.5f}, {0, 0}, c.size, c.style);
        EXPECT_EQ(button.gameObject().name(), "Btn");
        EXPECT_EQ(ChildNames(button), c.children);
        EXPECT_FLOAT_EQ(button.GetComponent<engine::Image>()->cornerRadius, c.radius);
        if (engine::Transform* lip = button.transform().Find("Lip")) {
            EXPECT_FLOAT_EQ(lip->gameObject().GetComponent<engine::RectTransform>()->sizeDelta.x, c.lipWidth);
        } else {
            // A look without a lip must say so with a width of 0, so a lip that goes missing from
            // a shop row fails here.
            EXPECT_EQ(c.lipWidth, 0);
        }
        EXPECT_EQ(button.GetComponent<game::ButtonClickEffect>() != nullptr, c.bounces);
    }
}

}  // namespace
