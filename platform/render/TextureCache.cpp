#include "render/TextureCache.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "engine/Log.h"

namespace render {

TextureCache::TextureCache(std::filesystem::path texturesDir) : dir_(std::move(texturesDir)) {}

TextureCache::~TextureCache() {
    if (!owned_.empty()) glDeleteTextures(static_cast<GLsizei>(owned_.size()), owned_.data());
}

UiTexture TextureCache::Get(const std::string& name, bool mipmaps) {
    if (auto it = byName_.find(name); it != byName_.end()) {
        Named& named = it->second;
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
    byName_.emplace(name, Named{texture, mipmaps});
    return texture;
}

UiTexture TextureCache::Add(const std::string& name, const RgbaImage& image) {
    const UiTexture texture{Upload(image, true), image.width, image.height};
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
    if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    owned_.push_back(id);
    return id;
}

unsigned TextureCache::UploadCoverage(int width, int height, const std::vector<std::uint8_t>& coverage,
                                      unsigned into) {
    GLuint id = into;
    const bool replacing = id != 0 && std::find(owned_.begin(), owned_.end(), id) != owned_.end();
    if (!replacing) glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, coverage.data());
    const GLint swizzle[] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (!replacing) owned_.push_back(id);
    return id;
}

}  // namespace render
