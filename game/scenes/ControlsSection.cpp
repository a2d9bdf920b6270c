/*
 * Builds the page on which the player rebinds the driving keys and controller buttons. Each entry
 * of the engine's binding table becomes one row with a caption and two buttons, and pressing
 * either calls ControlsPage with the action's number. The captions of those buttons start empty,
 * and ControlsPage gets pointers to them and to the prompt line, so it can write to them without
 * searching the scene. The page is switched off once it is complete, and the caller receives its
 * root.
 */
#include "scenes/ControlsSection.h"

#include <string>

#include "engine/KeyBindings.h"
#include "engine/ui/Button.h"
#include "pages/ControlsPage.h"
#include "ui/PageLayout.h"
#include "ui/SceneKit.h"

namespace game::scenes {

using namespace ui;
namespace {

constexpr float kRowHeight = 46;

// Finds a button's caption by name: the child is called after the button with "Label" added, so
// "Key_x" needs a child "Key_xLabel". Use it just for buttons built that way.
engine::Text& LabelOf(engine::Button& button) {
    return *button.transform().Find(button.gameObject().name() + "Label")->gameObject().GetComponent<engine::Text>();
}

}  // namespace

engine::GameObject& BuildControlsPage(engine::GameObject& canvas, engine::GameObject& settingsPage) {
    engine::GameObject& page = MakePageRoot(canvas, "ControlsPage");
    MakeDimCover(page);
    auto& controls = page.AddComponent<ControlsPage>();
    controls.settingsPage = &settingsPage;
    engine::Image& card = MakePanel(page, "ControlsCard", kCentre, {0, 0}, {820, 680}, palette::kSheet, 28);
    engine::GameObject& body = card.gameObject();
    MakeText(body, "ControlsTitle", "KEYS & BUTTONS", {0.5f, 1}, {0, -44}, {700, 56}, 40, palette::kAccent).bold = true;
    MakeText(body, "ControlsKeyHeading", "KEY", kCentre, {40, 258}, {220, 28}, 20, palette::kMuted).bold = true;
    MakeText(body, "ControlsPadHeading", "CONTROLLER", kCentre, {270, 258}, {220, 28}, 20, palette::kMuted).bold = true;
    // Row n is centred at 216 - 46 * n. The ninth, at -152, ends at -172, above the prompt's upper
    // edge at -209; a tenth would reach -218 and run into the prompt.
    float y = 216;
    for (const engine::ActionBinding& binding : engine::KeyBindings::All()) {
        const std::string id = binding.id;
        // The button binding carries a plain number, which tells the shared listen methods which
        // action was pressed.
        const int action = static_cast<int>(binding.action);
        engine::Text& label = MakeText(body, "Action_" + id, binding.label, kCentre, {-245, y}, {260, 40}, 24);
        label.alignment = engine::TextAnchor::MiddleLeft;
        engine::Button& key = MakeBoundButton(body, "Key_" + id, "", kCentre, {40, y}, {220, 40}, controls,
                                              "ListenForKey", action, 22, palette::kCard, palette::kText);
        engine::Button& pad = MakeBoundButton(body, "Pad_" + id, "", kCentre, {270, y}, {220, 40}, controls,
                                              "ListenForButton", action, 22, palette::kCard, palette::kText);
        // Rows are added in the order of KeyBindings::All(), so row i belongs to binding i.
        controls.rows.push_back({&LabelOf(key), &LabelOf(pad)});
        y -= kRowHeight;
    }
    controls.prompt = &MakeText(body, "ControlsPrompt", "", kCentre, {0, -224}, {760, 30}, 20, palette::kMuted);
    MakeBoundButton(body, "ControlsDefaultsBtn", "DEFAULTS", {0.5f, 0}, {-140, 52}, {240, 66}, controls,
                    "RestoreDefaults", {}, 28, palette::kCard, palette::kText);
    MakeBoundButton(body, "ControlsBackBtn", "BACK", {0.5f, 0}, {140, 52}, {240, 66}, controls, "Back", {}, 28)
        .focusFirst = true;
    page.SetActive(false);
    return page;
}

}  // namespace game::scenes
