// The desktop's clipboard through SDL, for the share sheet's copy button. Needs SDL's video
// subsystem, which the window brings up.
#pragma once

#include "device/Clipboard.h"

namespace desktop {

class SdlClipboard : public device::Clipboard {
public:
    bool SetText(const std::string& text) override;
};

}  // namespace desktop
