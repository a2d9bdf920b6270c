/*
 * Sets an entrance that grows its elements strictly one by one.
 */
#include "uianim/MissionPopup_TweenUI.h"

namespace game {
namespace {
// A scaleStep of 0.35 exceeds the 0.25 s scaleTime, so each finishes before the next.
const EntranceNumbers kNumbers{
    .start = EntranceNumbers::StartStep::OnceWhenCreated,
    .hidesItself = true,
    .alpha = EntranceNumbers::AlphaObjs::ZeroAtTweenIn,
    .alphaStep = 0.2f,
    .scaleStep = 0.35f,
    .sideDistance = 2000,
    .rightStep = 0.1f,
};
}  // namespace

MissionPopup_TweenUI::MissionPopup_TweenUI() : ListedEntrance(kNumbers) {}

}  // namespace game
