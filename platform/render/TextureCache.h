// OpenGL textures: image files from <assets>/textures loaded by name (the name alone takes
// ".png"), and uploads of CPU images such as font atlases. A file that is missing or does not
// decode logs one error and stays a plain colour (texture 0). Needs a current OpenGL context.
#pragma once

#include <filesystem>
#include <string>
#include <unordered_map>

#include "render/Image.h"
#include "render/UiBatcher.h"

namespace render {

class TextureCache {
public:
    explicit TextureCache(std::filesystem::path texturesDir);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // A texture by name. Mipmaps (a third more memory) are made only for a texture that may be
    // seen smaller than it is, on a surface at a distance or a picture drawn small; the UI asks
    // without for a picture drawn at about its own size. A texture first asked for without gets
    // them when asked with.
    UiTexture Get(const std::string& name, bool mipmaps = true);
    // Makes `image` the texture of `name`, as a file of that name would be.
    UiTexture Add(const std::string& name, const RgbaImage& image);
    // A texture the cache owns; mipmaps for surfaces seen at a distance.
    unsigned Upload(const RgbaImage& image, bool mipmaps);
    // A single-channel coverage bitmap (a font atlas) that samples as white with the coverage as
    // alpha, a quarter of the memory of the same image in RGBA. Into the texture `into` when it
    // is one of the cache's (its earlier bitmap is replaced), else a new one.
    unsigned UploadCoverage(int width, int height, const std::vector<std::uint8_t>& coverage, unsigned into = 0);

private:
    std::filesystem::path dir_;
    struct Named {
        UiTexture texture;
        bool mipmapped = false;
    };
    std::unordered_map<std::string, Named> byName_;
    std::vector<unsigned> owned_;
};

}  // namespace render
