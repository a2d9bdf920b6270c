/*
 * Gives the scaled elements a delay counter apart from the running one.
 */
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

LF_TweenUI::LF_TweenUI() : ListedEntrance(kNumbers) {}

EntranceGroups LF_TweenUI::Groups() {
    EntranceGroups groups = ListedEntrance::Groups();
    // Without this pointer, scaleOnOwnDelay has no effect and scaling falls back to the running
    // delay.
    groups.scaleDelay = &_scaledelay;
    return groups;
}

}  // namespace game
