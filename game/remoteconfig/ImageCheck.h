// The check a downloaded image passes before the game saves it for the renderer: the bytes of
// a PNG or JPEG image of a size a promoted game's card can have.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace game {

// Empty when `bytes` start like a PNG or JPEG image of a sensible size, else why not.
std::string ImageProblem(std::span<const std::uint8_t> bytes);

// True when `bytes` start with the PNG signature (a passed image that is not a JPEG).
bool IsPng(std::span<const std::uint8_t> bytes);

}  // namespace game
