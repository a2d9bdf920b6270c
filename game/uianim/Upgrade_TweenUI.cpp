/*
 * Gives ListedEntrance the garage's constant entrance numbers; fields left out keep their
 * EntranceNumbers defaults.
 */
#include "uianim/Upgrade_TweenUI.h"

namespace game {
namespace {
const EntranceNumbers kNumbers{
    .start = EntranceNumbers::StartStep::OnceWhenCreated,
    .alphaStep = 0,
    .sideDistance = 2000,
};
}  // namespace

Upgrade_TweenUI::Upgrade_TweenUI() : ListedEntrance(kNumbers) {}

}  // namespace game
