#include "uianim/WelcomeBonus_TweenUI.h"

namespace game {
namespace {
// The main menu's numbers, which are the scheme's defaults.
const EntranceNumbers kNumbers{};
}  // namespace

WelcomeBonus_TweenUI::WelcomeBonus_TweenUI() : ListedEntrance(kNumbers) {}

}  // namespace game
