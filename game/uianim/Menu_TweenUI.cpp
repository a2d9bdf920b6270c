#include "uianim/Menu_TweenUI.h"

namespace game {
namespace {
// The scheme's defaults are the main menu's numbers.
const EntranceNumbers kNumbers{};
}  // namespace

Menu_TweenUI::Menu_TweenUI() : ListedEntrance(kNumbers) {}

}  // namespace game
