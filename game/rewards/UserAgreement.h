// The user-agreement page of the first runs: two check boxes (privacy policy and terms) with
// links to both texts, and the accept button, which stores the acceptance and goes on to the
// welcome bonus. The page is opened by Gameconfigs on every start until it is accepted.
#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace game {

class UserAgreement : public engine::Component {
public:
    engine::Handle<engine::GameObject> PPTick;  // tick of the privacy-policy box
    engine::Handle<engine::GameObject> UATick;  // tick of the user-agreement box
    // Press counters of the two boxes: an odd count shows the tick, so the first press hides
    // it whatever it showed when the page opened.
    std::int32_t num = 1;
    std::int32_t num2 = 1;

    // Accepting does not depend on the ticks.
    void GuestBtnClicked();
    void Checkbox_PP();
    void Checkbox_UA();
    void PPClicked();
    void AgreementClicked();
    void LanguagesBtnClicked() {}
    void FbLoginBtnClicked() {}

    const engine::MethodTable& Methods() const override;
};

}  // namespace game
