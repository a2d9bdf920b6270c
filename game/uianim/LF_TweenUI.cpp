/*
 * Feeds the shared entrance its LF numbers and the address of this object's own scale delay.
 */
#include "uianim/LF_TweenUI.h"

namespace game {

LF_TweenUI::LF_TweenUI() : ListedEntrance(EntranceNumbersOf(EntranceRow::LF)) {}

EntranceGroups LF_TweenUI::Groups() {
    EntranceGroups groups = ListedEntrance::Groups();
    groups.scaleDelay = &_scaledelay;
    return groups;
}

}  // namespace game
