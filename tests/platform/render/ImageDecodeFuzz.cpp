// libFuzzer entry for the renderer's image decoding (SDL2_image behind DecodeImage):
//   build-fuzz/tests/platform/render/image_decode_fuzz tests/fuzz/corpus/image assets/confighost/images
// Any bytes decode to an image whose pixels fill its size exactly, or to nothing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "render/Image.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> bytes(data, data + size);
    const std::optional<render::RgbaImage> image = render::DecodeImage(bytes);
    if (image && (image->width <= 0 || image->height <= 0 ||
                  image->pixels.size() != static_cast<std::size_t>(image->width) * image->height * 4)) {
        std::abort();
    }
    return 0;
}
