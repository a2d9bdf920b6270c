#include "uianim/Settings_TweenUI.h"

namespace game {
namespace {
const EntranceNumbers kNumbers{
    .startDelay = 0.25f,
    .alphaStep = 0,
    .sideDistance = 2000,
    .rightStep = 0.1f,
};
}  // namespace

Settings_TweenUI::Settings_TweenUI() : PageEntranceOf(kNumbers) {}

EntranceGroups Settings_TweenUI::Groups() {
    return {
        .scale = &ScaleObj,
        .above = &MoveObj,
        .below = &MoveObj_FromDown,
        .right = &MoveObj_FromRight,
        .left = &MoveObj_FromLeft,
        .alpha = &AlphaObjs,
        .runningDelay = &_delay,
    };
}

}  // namespace game
