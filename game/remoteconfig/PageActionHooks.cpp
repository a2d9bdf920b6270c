/*
 * Keeps one set of hooks, empty until filled, that each Get call shares.
 */
#include "remoteconfig/PageActionHooks.h"

namespace game {

PageActionHooks& PageActionHooks::Get() {
    static PageActionHooks hooks;
    return hooks;
}

}  // namespace game
