/*
 * Configures the settings entrance and lends the base scheme a field of this object as its running
 * delay.
 */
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

Settings_TweenUI::Settings_TweenUI() : ListedEntrance(kNumbers) {}

EntranceGroups Settings_TweenUI::Groups() {
    EntranceGroups groups = ListedEntrance::Groups();
    // Points into this object, so the groups must not outlive it.
    groups.runningDelay = &_delay;
    return groups;
}

}  // namespace game
