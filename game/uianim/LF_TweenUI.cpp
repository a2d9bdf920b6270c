#include "uianim/LF_TweenUI.h"

namespace game {
namespace {
const EntranceNumbers kNumbers{
    .start = EntranceNumbers::StartStep::OnceWhenCreated,
    .hidesItself = true,
    .alphaStep = 0.1f,
    .scaleStep = 0.13f,
    .scaleOnOwnDelay = true,
    .rightStep = 0.1f,
};
}  // namespace

LF_TweenUI::LF_TweenUI() : PageEntranceOf(kNumbers) {}

EntranceGroups LF_TweenUI::Groups() {
    return {
        .scale = &ScaleObj,
        .above = &MoveObj,
        .below = &MoveObj_FromDown,
        .right = &MoveObj_FromRight,
        .left = &MoveObj_FromLeft,
        .alpha = &AlphaObjs,
        .scaleDelay = &_scaledelay,
    };
}

}  // namespace game
