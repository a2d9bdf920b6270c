// The system clipboard, as the share sheet's copy button reaches it. The desktop build puts
// SDL's in (desktop/SdlClipboard.h); tests put in a recorder.
#pragma once

#include <string>

namespace device {

class Clipboard {
public:
    virtual ~Clipboard() = default;
    // False when the text could not be placed there.
    virtual bool SetText(const std::string& text) = 0;
};

// Where there is no clipboard (headless): every copy fails, and the sheet says so.
class NoClipboard : public Clipboard {
public:
    bool SetText(const std::string&) override { return false; }
};

}  // namespace device
