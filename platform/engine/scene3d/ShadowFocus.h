// Marks the object the sun's shadow map is fitted around: the player's vehicle, where the ride's
// cameras look. The renderer draws real shadows only while one is running (the first, if
// several), so pages whose stages have none keep their look.
#pragma once

#include "engine/Component.h"

namespace engine {

class ShadowFocus : public Component {};

}  // namespace engine
