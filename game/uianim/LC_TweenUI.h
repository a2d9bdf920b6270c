// The entrance of the level-complete page: plays once, when the page is created; its alpha entries
// turn opaque and its left group comes in at once. The scheme is PageEntrance's.
#pragma once

#include "uianim/PageEntrance.h"

namespace game {

class LC_TweenUI : public ListedEntrance<LC_TweenUI> {
public:
    LC_TweenUI();
};

}  // namespace game
