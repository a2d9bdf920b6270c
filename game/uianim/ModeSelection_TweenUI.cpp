#include "uianim/ModeSelection_TweenUI.h"

namespace game {
namespace {
const EntranceNumbers kNumbers{
    .alpha = EntranceNumbers::AlphaObjs::None,
    .alphaStep = 0,
    .scaleEase = tween::Ease::spring,
    .sideDistance = 2000,
    .rightStep = 0.1f,
};
}  // namespace

ModeSelection_TweenUI::ModeSelection_TweenUI() : PageEntranceOf(kNumbers) {}

EntranceGroups ModeSelection_TweenUI::Groups() {
    return {
        .scale = &ScaleObj,
        .above = &MoveObj,
        .below = &MoveObj_FromDown,
        .right = &MoveObj_FromRight,
        .left = &MoveObj_FromLeft,
    };
}

}  // namespace game
