// The entrance of the settings page: replays at every enable, its running delay kept in _delay. The
// scheme is PageEntrance's, the numbers are its row of PageEntrances.
#pragma once

#include "uianim/PageEntrances.h"

namespace game {

class Settings_TweenUI : public ListedEntrance<Settings_TweenUI> {
public:
    Settings_TweenUI();

    float _delay = 0.15f;  // the running delay; the start step sets it to 0.25 s

protected:
    EntranceGroups Groups() override;
};

}  // namespace game
