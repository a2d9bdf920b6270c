#include "uianim/WelcomeBonus_TweenUI.h"

namespace game {
namespace {
// The main menu's numbers, which are the scheme's defaults.
const EntranceNumbers kNumbers{};
}  // namespace

WelcomeBonus_TweenUI::WelcomeBonus_TweenUI() : PageEntranceOf(kNumbers) {}

EntranceGroups WelcomeBonus_TweenUI::Groups() {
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
