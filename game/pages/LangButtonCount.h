// Set on each language button in the scene: its place among the buttons and the language it
// stands for. Nothing reads them yet.
#pragma once

#include <cstdint>

#include "engine/Component.h"

namespace game {

class LangButtonCount : public engine::Component {
public:
    std::int32_t languageButtonCount = 0;
    std::int32_t languageNumber = 0;
};

}  // namespace game
