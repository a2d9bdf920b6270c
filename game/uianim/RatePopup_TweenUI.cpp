#include "uianim/RatePopup_TweenUI.h"

namespace game {
namespace {
// The main menu's numbers, which are the scheme's defaults.
const EntranceNumbers kNumbers{};
}  // namespace

RatePopup_TweenUI::RatePopup_TweenUI() : ListedEntrance(kNumbers) {}

}  // namespace game
