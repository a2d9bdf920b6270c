/*
 * Hands this popup's constant entrance numbers to ListedEntrance; fields not named here, such as
 * scaleTime and scaleStep, keep their EntranceNumbers defaults.
 */
#include "uianim/PreLF_TweenUI.h"

namespace game {
namespace {
const EntranceNumbers kNumbers{
    .start = EntranceNumbers::StartStep::OnceWhenCreated,
    .hidesItself = true,
    .alpha = EntranceNumbers::AlphaObjs::ZeroAtTweenIn,
    .callDelay = 0.5f,
    .alphaStep = 0.1f,
    .sideDistance = 2000,
    .rightStep = 0.1f,
};
}  // namespace

PreLF_TweenUI::PreLF_TweenUI() : ListedEntrance(kNumbers) {}

}  // namespace game
