// Coin arithmetic on the stored balance: read, add, write, saturating at the limits of a
// 32-bit signed integer so a balance never wraps to a negative number.
#pragma once

namespace game {

int SaturatingAdd(int balance, int delta);

}  // namespace game
