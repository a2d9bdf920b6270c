/*
 * Sets this popup's entrance timing; PageEntrance keeps only a reference to kNumbers, so it must
 * have static lifetime.
 */
#include "uianim/FreeCoins_TweenUI.h"

namespace game {
namespace {
// Two alpha entries hold the scaled elements back by 0.4 s.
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

FreeCoins_TweenUI::FreeCoins_TweenUI() : ListedEntrance(kNumbers) {}

}  // namespace game
