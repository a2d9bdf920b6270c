// The argument a call by name carries: nothing, or one value of a few kinds.
#pragma once

#include <string>
#include <variant>

#include "engine/Math.h"

namespace engine {

using Arg = std::variant<std::monostate, int, float, std::string, Vec2, Vec3, Color>;

enum class ArgKind { None = 0, Int, Float, String, Vec2, Vec3, Color };

inline ArgKind KindOf(const Arg& arg) { return static_cast<ArgKind>(arg.index()); }
const char* ArgKindName(ArgKind kind);

}  // namespace engine
