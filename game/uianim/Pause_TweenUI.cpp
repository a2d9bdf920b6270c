/*
 * Hands the pause panel's constant entrance numbers to ListedEntrance; fields not named here, such
 * as callDelay, keep their EntranceNumbers defaults.
 */
#include "uianim/Pause_TweenUI.h"

namespace game {
namespace {
const EntranceNumbers kNumbers{
    .start = EntranceNumbers::StartStep::OnceWhenCreated,
    .hidesItself = true,
    .alphaStep = 0.1f,
    .scaleTime = 0.1f,
    .scaleStep = 0,
    .sideDistance = 2000,
    .rightStep = 0.1f,
};
}  // namespace

Pause_TweenUI::Pause_TweenUI() : ListedEntrance(kNumbers) {}

}  // namespace game
