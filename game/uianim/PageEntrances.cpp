/*
 * Holds the numbers that set the pages' entrances apart, in one constant table that
 * EntranceNumbersOf reads by row. A row names the fields in which it departs from the defaults of
 * EntranceNumbers, so changing a default there also changes the rows that leave that field out.
 * The enumerator's value is the array index: a page added to or moved in EntranceRow needs the
 * same change here, since a shift by one would give later pages their neighbour's timing. Fields
 * within a row have to follow their order of declaration in the struct, as designated initializers
 * require.
 */
#include "uianim/PageEntrances.h"

#include <array>
#include <cstddef>

namespace game {
namespace {

// One row per EntranceRow, in its order.
const std::array<EntranceNumbers, 15> kRows{{
    {  // FreeCoins
        .start = EntranceNumbers::StartStep::OnceWhenCreated,
        .hidesItself = true,
        .callDelay = 0.5f,
        .alphaStep = 0.2f,
        .alphaStepAfterAbove = true,
        .sideDistance = 2000,
        .rightStep = 0.1f,
    },
    {  // InGame
        .start = EntranceNumbers::StartStep::OnceWhenCreated,
        .hidesItself = true,
        .alpha = EntranceNumbers::AlphaObjs::None,
        .callDelay = 0.5f,
        .alphaStep = 0,
        .sideDistance = 2000,
        .rightStep = 0.1f,
        .tweenOutOnDisable = false,
    },
    {  // LC
        .start = EntranceNumbers::StartStep::OnceWhenCreated,
        .hidesItself = true,
        .alpha = EntranceNumbers::AlphaObjs::OpaqueAtStart,
        .alphaStep = 0.1f,
        .scaleStep = 0.13f,
        .sideDistance = 2000,
        .leftWithoutDelay = true,
        .rightStep = 0.1f,
    },
    {  // LF
        .start = EntranceNumbers::StartStep::OnceWhenCreated,
        .hidesItself = true,
        .alphaStep = 0.1f,
        .scaleStep = 0.13f,
        .scaleOnOwnDelay = true,
        .rightStep = 0.1f,
    },
    {  // LevelSelection
        .alpha = EntranceNumbers::AlphaObjs::None,
        .alphaStep = 0,
        .scaleEase = tween::Ease::spring,
        .sideDistance = 2000,
        .rightStep = 0.1f,
    },
    {},  // Menu: the scheme's defaults
    {  // MissionPopup
        .start = EntranceNumbers::StartStep::OnceWhenCreated,
        .hidesItself = true,
        .alpha = EntranceNumbers::AlphaObjs::ZeroAtTweenIn,
        .alphaStep = 0.2f,
        .scaleStep = 0.35f,
        .sideDistance = 2000,
        .rightStep = 0.1f,
    },
    {  // ModeSelection
        .alpha = EntranceNumbers::AlphaObjs::None,
        .alphaStep = 0,
        .scaleEase = tween::Ease::spring,
        .sideDistance = 2000,
        .rightStep = 0.1f,
    },
    {  // Pause
        .start = EntranceNumbers::StartStep::OnceWhenCreated,
        .hidesItself = true,
        .alphaStep = 0.1f,
        .scaleTime = 0.1f,
        .scaleStep = 0,
        .sideDistance = 2000,
        .rightStep = 0.1f,
    },
    {  // PreLF
        .start = EntranceNumbers::StartStep::OnceWhenCreated,
        .hidesItself = true,
        .alpha = EntranceNumbers::AlphaObjs::ZeroAtTweenIn,
        .callDelay = 0.5f,
        .alphaStep = 0.1f,
        .sideDistance = 2000,
        .rightStep = 0.1f,
    },
    {},  // RatePopup: the scheme's defaults
    {  // Settings
        .startDelay = 0.25f,
        .alphaStep = 0,
        .sideDistance = 2000,
        .rightStep = 0.1f,
    },
    {  // Upgrade
        .start = EntranceNumbers::StartStep::OnceWhenCreated,
        .alphaStep = 0,
        .sideDistance = 2000,
    },
    {},  // UserAgreement: the scheme's defaults
    {},  // WelcomeBonus: the scheme's defaults
}};

}  // namespace

// Hands out a reference into the table, not a copy. PageEntrance stores that reference for the
// component's whole life, which works because the table has static storage. The row must be a real
// enumerator, as the index is used unchecked: Settings, the twelfth enumerator, reads index 11 and
// so gets a startDelay of 0.25.
const EntranceNumbers& EntranceNumbersOf(EntranceRow row) { return kRows[static_cast<std::size_t>(row)]; }

}  // namespace game
