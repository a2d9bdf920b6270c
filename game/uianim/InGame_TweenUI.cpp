/*
 * Sets an entrance without alpha entries, matching the EntranceArrays base.
 */
#include "uianim/InGame_TweenUI.h"

namespace game {
namespace {
// With the default startDelay, the first element starts 0.65 s after creation.
const EntranceNumbers kNumbers{
    .start = EntranceNumbers::StartStep::OnceWhenCreated,
    .hidesItself = true,
    .alpha = EntranceNumbers::AlphaObjs::None,
    .callDelay = 0.5f,
    .alphaStep = 0,
    .sideDistance = 2000,
    .rightStep = 0.1f,
    .tweenOutOnDisable = false,
};
}  // namespace

InGame_TweenUI::InGame_TweenUI() : ListedEntrance(kNumbers) {}

}  // namespace game
