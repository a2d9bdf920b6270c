#include "uianim/Upgrade_TweenUI.h"

namespace game {
namespace {
const EntranceNumbers kNumbers{
    .start = EntranceNumbers::StartStep::OnceWhenCreated,
    .alphaStep = 0,
    .sideDistance = 2000,
};
}  // namespace

Upgrade_TweenUI::Upgrade_TweenUI() : PageEntranceOf(kNumbers) {}

EntranceGroups Upgrade_TweenUI::Groups() {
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
