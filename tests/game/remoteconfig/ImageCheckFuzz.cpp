// libFuzzer entry for the check a downloaded image passes before it is saved:
//   build-fuzz/tests/game/remoteconfig/image_check_fuzz tests/fuzz/corpus/image
// Any bytes give an answer without reading past them; a PNG that passes names a size within
// bounds in its header.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "remoteconfig/ImageCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A copy of exactly `size` bytes, so a read past the end is caught by the address sanitizer.
    const std::vector<std::uint8_t> bytes(data, data + size);
    const bool passed = game::ImageProblem(bytes).empty();
    if (passed && game::IsPng(bytes)) {
        const std::uint32_t width = (std::uint32_t{bytes[16]} << 24) | (std::uint32_t{bytes[17]} << 16) |
                                    (std::uint32_t{bytes[18]} << 8) | bytes[19];
        if (width == 0 || width > 4096) std::abort();
    }
    return 0;
}
