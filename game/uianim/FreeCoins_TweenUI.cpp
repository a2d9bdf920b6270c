#include "uianim/FreeCoins_TweenUI.h"

namespace game {
namespace {
const EntranceNumbers kNumbers{
    .start = EntranceNumbers::StartStep::OnceWhenCreated,
    .hidesItself = true,
    .callDelay = 0.5f,
    .alphaStep = 0.2f,
    .alphaStepAfterAbove = true,
    .sideDistance = 2000,
    .rightStep = 0.1f,
};
}  // namespace

FreeCoins_TweenUI::FreeCoins_TweenUI() : PageEntranceOf(kNumbers) {}

EntranceGroups FreeCoins_TweenUI::Groups() {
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
