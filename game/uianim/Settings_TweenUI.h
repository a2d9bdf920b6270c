// The entrance of the settings page: replays at every enable, its running delay kept in _delay. The
// scheme is PageEntrance's.
#pragma once

#include "uianim/PageEntrance.h"

namespace game {

class Settings_TweenUI : public ListedEntrance<Settings_TweenUI> {
public:
    Settings_TweenUI();

    float _delay = 0.15f;  // the running delay; the start step sets it to 0.25 s

protected:
    EntranceGroups Groups() override;
};

}  // namespace game
