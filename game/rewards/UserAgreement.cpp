/*
 * Turns presses on the agreement page into tick changes, a stored acceptance and calls on
 * Gameconfigs. Methods() lists the handlers by name, and those that call Gameconfigs skip the call
 * while its instance is empty.
 */
#include "rewards/UserAgreement.h"

#include "engine/Prefs.h"
#include "remoteconfig/Gameconfigs.h"

namespace game {
namespace {

// The count goes up before its parity is read: from the initial 1 the first press gives 2 and
// hides the tick, the second gives 3 and shows it.
void Toggle(std::int32_t& count, const engine::Handle<engine::GameObject>& tick) {
    ++count;
    if (tick) tick->SetActive(count % 2 != 0);
}

}  // namespace

const engine::MethodTable& UserAgreement::Methods() const {
    static const engine::MethodTable table{{
        engine::Method("GuestBtnClicked", &UserAgreement::GuestBtnClicked),
        engine::Method("Checkbox_PP", &UserAgreement::Checkbox_PP),
        engine::Method("Checkbox_UA", &UserAgreement::Checkbox_UA),
        engine::Method("PPClicked", &UserAgreement::PPClicked),
        engine::Method("AgreementClicked", &UserAgreement::AgreementClicked),
        engine::Method("LanguagesBtnClicked", &UserAgreement::LanguagesBtnClicked),
        engine::Method("FbLoginBtnClicked", &UserAgreement::FbLoginBtnClicked),
    }};
    return table;
}

void UserAgreement::GuestBtnClicked() {
    // Stored first and without a condition: with no Gameconfigs instance the acceptance is still
    // kept and the page still closes, just without the welcome popup.
    engine::Prefs::SetString(Gameconfigs::useragreement, "true");
    if (Gameconfigs::instance) Gameconfigs::instance->ShowWelcomeBonusPopup();
    gameObject().SetActive(false);
}

void UserAgreement::Checkbox_PP() { Toggle(num, PPTick); }

void UserAgreement::Checkbox_UA() { Toggle(num2, UATick); }

void UserAgreement::PPClicked() {
    if (Gameconfigs::instance) Gameconfigs::instance->PrivacyPolicy();
}

void UserAgreement::AgreementClicked() {
    if (Gameconfigs::instance) Gameconfigs::instance->TermsOfService();
}

}  // namespace game
