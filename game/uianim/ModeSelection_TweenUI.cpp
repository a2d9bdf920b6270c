/*
 * Sets a replaying entrance without alpha entries.
 */
#include "uianim/ModeSelection_TweenUI.h"

namespace game {
namespace {
// Scaled elements start 0.1 s apart and take 0.25 s, so neighbours overlap.
const EntranceNumbers kNumbers{
    .alpha = EntranceNumbers::AlphaObjs::None,
    .alphaStep = 0,
    .scaleEase = tween::Ease::spring,
    .sideDistance = 2000,
    .rightStep = 0.1f,
};
}  // namespace

ModeSelection_TweenUI::ModeSelection_TweenUI() : ListedEntrance(kNumbers) {}

}  // namespace game
