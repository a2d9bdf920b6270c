/*
 * Hands text to SDL's clipboard and logs SDL's own reason when that fails.
 */
#include "desktop/SdlClipboard.h"

#include <SDL.h>

#include "engine/Log.h"

namespace desktop {

bool SdlClipboard::SetText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) == 0) return true;
    engine::Log::Warning("The clipboard refused the text: ", SDL_GetError());
    return false;
}

}  // namespace desktop
