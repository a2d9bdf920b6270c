/*
 * Keeps GL textures by name, so an image file is loaded and uploaded once and later requests get
 * the same id. Images already in memory can be registered under a name, while coverage textures
 * stay outside the name table and are known only by their id. Ids generated here go into `owned_`,
 * which the destructor deletes, so the GL context must still be current then. Uploading leaves the
 * texture bound to GL_TEXTURE_2D and the unpack alignment at 1.
 */
#include "render/TextureCache.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "engine/Log.h"

namespace render {
namespace {

// The next level of a mip chain: each pixel the mean of the two by two it covers (one row or
// column where the level above is a single one wide), rounded to nearest.
RgbaImage HalfSize(const RgbaImage& image) {
    // Sizes halve downwards but stop at 1, so 5 by 1 becomes 2 by 1. The clamp in `at` then reads
    // the single row or column twice instead of running past the pixels.
    RgbaImage half{std::max(1, image.width / 2), std::max(1, image.height / 2), {}};
    half.pixels.resize(static_cast<std::size_t>(half.width) * static_cast<std::size_t>(half.height) * 4);
    const auto at = [&image](int x, int y, int c) {
        x = std::min(x, image.width - 1);
        y = std::min(y, image.height - 1);
        return static_cast<int>(image.pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
                                              static_cast<std::size_t>(x)) * 4 + static_cast<std::size_t>(c)]);
    };
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            for (int c = 0; c < 4; ++c) {
                const int sum = at(2 * x, 2 * y, c) + at(2 * x + 1, 2 * y, c) + at(2 * x, 2 * y + 1, c) +
                                at(2 * x + 1, 2 * y + 1, c);
                half.pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(half.width) +
                             static_cast<std::size_t>(x)) * 4 + static_cast<std::size_t>(c)] =
                    static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}

}  // namespace

TextureCache::TextureCache(std::filesystem::path texturesDir) : dir_(std::move(texturesDir)) {}

TextureCache::~TextureCache() {
    if (!owned_.empty()) glDeleteTextures(static_cast<GLsizei>(owned_.size()), owned_.data());
}

UiTexture TextureCache::Get(const std::string& name, bool mipmaps) {
    if (auto it = byName_.find(name); it != byName_.end()) {
        Named& named = it->second;
        // A texture first asked for without mipmaps gains them in place, so ids handed out earlier
        // stay valid. It never goes back: a later request without mipmaps gets the mipmapped one.
        if (mipmaps && !named.mipmapped && named.texture.id) {
            glBindTexture(GL_TEXTURE_2D, named.texture.id);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
            glGenerateMipmap(GL_TEXTURE_2D);
            named.mipmapped = true;
        }
        return named.texture;
    }
    std::filesystem::path path = dir_ / name;
    if (!path.has_extension()) path += ".png";
    UiTexture texture;
    if (auto image = LoadImageFile(path)) {
        texture = {Upload(*image, mipmaps), image->width, image->height};
    } else {
        engine::Log::Error("Texture missing or not an image: ", path.string(), "; drawn as a plain colour");
    }
    // A failed load is stored as well, so a missing file is tried and logged once, not on every
    // request.
    byName_.emplace(name, Named{texture, mipmaps});
    return texture;
}

UiTexture TextureCache::Add(const std::string& name, const RgbaImage& image) {
    const UiTexture texture{Upload(image, true), image.width, image.height};
    // Replaces an entry of the same name. The former texture stays in `owned_` until the cache is
    // destroyed, so copies of it handed out before still name a live texture.
    byName_[name] = Named{texture, true};
    return texture;
}

unsigned TextureCache::Upload(const RgbaImage& image, bool mipmaps) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
    // Plain trilinear at most: anisotropic filtering stalls software rasterisers.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The chain is made here rather than by glGenerateMipmap: llvmpipe's generation holds 1.4 MB
    // of its own from the first texture it makes one for.
    if (mipmaps) {
        // The mipmap filter needs every level down to 1 by 1, or the texture is incomplete and
        // does not sample properly. An 8 by 2 image gets 4 by 1, 2 by 1 and 1 by 1.
        RgbaImage level = HalfSize(image);
        for (int n = 1;; ++n) {
            glTexImage2D(GL_TEXTURE_2D, n, GL_RGBA8, level.width, level.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         level.pixels.data());
            if (level.width == 1 && level.height == 1) break;
            level = HalfSize(level);
        }
    }
    owned_.push_back(id);
    return id;
}

unsigned TextureCache::UploadCoverage(int width, int height, const std::vector<std::uint8_t>& coverage,
                                      unsigned into) {
    GLuint id = into;
    // `into` is reused only when this cache owns it; 0 or an unknown id gets a new texture, so the
    // caller must keep the returned id. Reuse may change the size, since glTexImage2D defines the
    // storage afresh.
    const bool replacing = id != 0 && std::find(owned_.begin(), owned_.end(), id) != owned_.end();
    if (!replacing) glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    // Coverage rows are `width` bytes with no padding; under GL's default alignment of 4, a row 5
    // wide would be read as 8 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, coverage.data());
    // Samples come out white with the coverage as alpha: a byte of 128 reads as 1, 1, 1 and about
    // 0.5.
    const GLint swizzle[] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // A reused id is already listed, and adding it again would list it twice.
    if (!replacing) owned_.push_back(id);
    return id;
}

}  // namespace render
