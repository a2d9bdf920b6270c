/*
 * Supplies the numbers for an entrance whose left group skips the running delay.
 */
#include "uianim/LC_TweenUI.h"

namespace game {
namespace {
// Three left entries still hold the right group back by 0.3 s.
const EntranceNumbers kNumbers{
    .start = EntranceNumbers::StartStep::OnceWhenCreated,
    .hidesItself = true,
    .alpha = EntranceNumbers::AlphaObjs::OpaqueAtStart,
    .alphaStep = 0.1f,
    .scaleStep = 0.13f,
    .sideDistance = 2000,
    .leftWithoutDelay = true,
    .rightStep = 0.1f,
};
}  // namespace

LC_TweenUI::LC_TweenUI() : ListedEntrance(kNumbers) {}

}  // namespace game
