// The pages' and popups' entrances (PageEntrance's scheme), one row each in one table: they differ
// only in their numbers (PageEntrances.cpp) and in whether they list alpha entries. Each keeps
// its own class name and `_instance`. The level-fail and settings entrances carry a delay field
// of their own and have files of their own; their numbers are rows here too.
#pragma once

#include "uianim/PageEntrance.h"

namespace game {

enum class EntranceRow {
    FreeCoins,       // free-coins popup: once, 0.5 s after it is created; alpha entries delay what follows the drop
    InGame,          // gameplay screen: once, 0.5 s after it is created; disabling it does not hide it
    LC,              // level complete: once, when created; alpha entries turn opaque, the left group at once
    LF,              // level fail: once, when created; scaled elements on their own delay
    LevelSelection,  // level selection: every enable; elements grow on a spring
    Menu,            // main menu: every enable; the scheme's defaults
    MissionPopup,    // mission popup of a run: once, when created
    ModeSelection,   // mode selection: every enable; elements grow on a spring
    Pause,           // pause panel: once, when created; every scaled element grows at once
    PreLF,           // pre-fail popup of a run: once, 0.5 s after it is created
    RatePopup,       // rate popup: every enable; the menu's numbers
    Settings,        // settings page: every enable, its running delay kept in its own field
    Upgrade,         // vehicle garage: once, when created
    UserAgreement,   // user agreement: every enable; the menu's numbers
    WelcomeBonus,    // welcome-bonus popup: every enable; the menu's numbers
};

const EntranceNumbers& EntranceNumbersOf(EntranceRow row);

// An entrance that is its row's numbers and nothing else.
template <EntranceRow Row, typename Arrays = EntranceArraysWithAlpha>
class TableEntrance : public ListedEntrance<TableEntrance<Row, Arrays>, Arrays> {
public:
    TableEntrance() : ListedEntrance<TableEntrance, Arrays>(EntranceNumbersOf(Row)) {}
};

using FreeCoins_TweenUI = TableEntrance<EntranceRow::FreeCoins>;
using InGame_TweenUI = TableEntrance<EntranceRow::InGame, EntranceArrays>;
using LC_TweenUI = TableEntrance<EntranceRow::LC>;
using LevelSelection_TweenUI = TableEntrance<EntranceRow::LevelSelection, EntranceArrays>;
using Menu_TweenUI = TableEntrance<EntranceRow::Menu>;
using MissionPopup_TweenUI = TableEntrance<EntranceRow::MissionPopup>;
using ModeSelection_TweenUI = TableEntrance<EntranceRow::ModeSelection, EntranceArrays>;
using Pause_TweenUI = TableEntrance<EntranceRow::Pause>;
using PreLF_TweenUI = TableEntrance<EntranceRow::PreLF>;
using RatePopup_TweenUI = TableEntrance<EntranceRow::RatePopup>;
using Upgrade_TweenUI = TableEntrance<EntranceRow::Upgrade>;
using UserAgreement_TweenUI = TableEntrance<EntranceRow::UserAgreement>;
using WelcomeBonus_TweenUI = TableEntrance<EntranceRow::WelcomeBonus>;

}  // namespace game
