#include "uianim/UserAgreement_TweenUI.h"

namespace game {
namespace {
// The main menu's numbers, which are the scheme's defaults.
const EntranceNumbers kNumbers{};
}  // namespace

UserAgreement_TweenUI::UserAgreement_TweenUI() : ListedEntrance(kNumbers) {}

}  // namespace game
