/*
 * Points the shared entrance at the component's own delay field, which the base leaves null.
 */
#include "uianim/Settings_TweenUI.h"

namespace game {

Settings_TweenUI::Settings_TweenUI() : ListedEntrance(EntranceNumbersOf(EntranceRow::Settings)) {}

EntranceGroups Settings_TweenUI::Groups() {
    EntranceGroups groups = ListedEntrance::Groups();
    groups.runningDelay = &_delay;
    return groups;
}

}  // namespace game
