// Beside a Text made from an English message: the message itself, so a change of language
// translates it again from its source (two messages one language translates alike stay apart
// in the next). A text the game has since changed is left to the catalogues' reverse lookup.
#pragma once

#include <string>

#include "engine/Component.h"

namespace i18n {

class SourceText : public engine::Component {
public:
    std::string english;
};

}  // namespace i18n
