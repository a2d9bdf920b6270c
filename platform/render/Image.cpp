#include "render/Image.h"

#include <SDL.h>
#include <SDL_image.h>
#include <stb_image_write.h>

#include <cstring>
#include <fstream>
#include <iterator>

namespace render {

std::optional<RgbaImage> DecodeImage(const std::vector<std::uint8_t>& bytes) {
    if (bytes.empty()) return std::nullopt;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) return std::nullopt;
    // Only the formats the game ships and downloads are decoded: bytes from outside never reach
    // SDL2_image's other loaders (its SVG loader leaks on a broken file).
    SDL_Surface* decoded = IMG_isPNG(stream) ? IMG_LoadPNG_RW(stream) : IMG_isJPG(stream) ? IMG_LoadJPG_RW(stream) : nullptr;
    SDL_RWclose(stream);
    if (!decoded) return std::nullopt;
    // ABGR8888 is R, G, B, A in memory order on little- and big-endian machines alike. Converted
    // straight into the image's pixels: a converted copy beside both would add a third of the
    // picture's size to the peak while a page's pictures load.
    RgbaImage image;
    image.width = decoded->w;
    image.height = decoded->h;
    const std::size_t rowBytes = static_cast<std::size_t>(decoded->w) * 4;
    image.pixels.resize(rowBytes * static_cast<std::size_t>(decoded->h));
    bool converted = false;
    if (!SDL_ISPIXELFORMAT_INDEXED(decoded->format->format)) {
        SDL_LockSurface(decoded);
        converted = SDL_ConvertPixels(decoded->w, decoded->h, decoded->format->format, decoded->pixels, decoded->pitch,
                                      SDL_PIXELFORMAT_ABGR8888, image.pixels.data(), static_cast<int>(rowBytes)) == 0;
        SDL_UnlockSurface(decoded);
    }
    if (!converted) {  // a palette's colours come through a converted surface
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ABGR8888, 0);
        if (!rgba) {
            SDL_FreeSurface(decoded);
            return std::nullopt;
        }
        SDL_LockSurface(rgba);
        for (int y = 0; y < rgba->h; ++y) {
            std::memcpy(image.pixels.data() + rowBytes * static_cast<std::size_t>(y),
                        static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                        rowBytes);
        }
        SDL_UnlockSurface(rgba);
        SDL_FreeSurface(rgba);
    }
    SDL_FreeSurface(decoded);
    return image;
}

std::optional<RgbaImage> LoadImageFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return DecodeImage(bytes);
}

bool WritePng(const std::filesystem::path& path, const RgbaImage& image) {
    if (image.width <= 0 || image.height <= 0) return false;
    return stbi_write_png(path.string().c_str(), image.width, image.height, 4, image.pixels.data(), image.width * 4) != 0;
}

}  // namespace render
