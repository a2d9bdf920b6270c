// The menu's panel: each time it comes back (the settings panel closed over it), the menu reports
// itself to the page actions again. Its first showing is the menu's start, which MenuManager
// reports, so a menu that opens is reported once.
#pragma once

#include "engine/Component.h"

namespace game {

class MenuPanel : public engine::Component {
protected:
    void OnEnable() override;
    void Start() override;

private:
    bool started_ = false;
};

}  // namespace game
