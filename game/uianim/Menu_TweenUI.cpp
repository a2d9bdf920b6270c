#include "uianim/Menu_TweenUI.h"

namespace game {
namespace {
// The scheme's defaults are the main menu's numbers.
const EntranceNumbers kNumbers{};
}  // namespace

Menu_TweenUI::Menu_TweenUI() : PageEntranceOf(kNumbers) {}

EntranceGroups Menu_TweenUI::Groups() {
    return {
        .scale = &ScaleObj,
        .above = &MoveObj,
        .below = &MoveObj_FromDown,
        .right = &MoveObj_FromRight,
        .left = &MoveObj_FromLeft,
        .alpha = &AlphaObjs,
    };
}

}  // namespace game
