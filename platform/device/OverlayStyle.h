// The look of the device's own panels. The defaults are neutral greys; the game passes its
// palette in.
#pragma once

#include "engine/Math.h"

namespace device {

struct OverlayStyle {
    engine::Color backdrop{0, 0, 0, 0.55f};           // dims the page under the share sheet
    engine::Color panel{0.16f, 0.16f, 0.18f, 0.96f};
    engine::Color text{0.96f, 0.96f, 0.96f};
    engine::Color mutedText{0.75f, 0.75f, 0.78f};
    engine::Color accent{0.3f, 0.55f, 0.95f};         // the copy button
    engine::Color accentText{1, 1, 1};
    engine::Color secondary{0.3f, 0.3f, 0.33f};        // the close button
    engine::Color toast{0.1f, 0.1f, 0.11f, 0.9f};
    float cornerRadius = 24;
    int shareSheetSortingOrder = 1100;  // above every page and the save banner
    int toastSortingOrder = 1200;       // above the share sheet too
};

}  // namespace device
