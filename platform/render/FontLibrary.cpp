#include "render/FontLibrary.h"

#include <algorithm>
#include <fstream>
#include <system_error>
#include <vector>

#include "engine/Log.h"

namespace render {

FontLibrary::Face& FontLibrary::LoadFace(bool bold) {
    Face& face = faces_[bold ? 1 : 0];
    if (face.tried) return face;
    face.tried = true;
    const auto& path = bold ? files_.bold : files_.regular;
    // Read at its size in one go: grown a buffer at a time, a face would hold up to twice its bytes.
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    std::ifstream in(path, std::ios::binary);
    if (!ec && size > 0 && in) {
        std::vector<unsigned char> bytes(static_cast<std::size_t>(size));
        if (in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
            face.data = std::make_shared<const std::vector<unsigned char>>(std::move(bytes));
        }
    }
    if (!face.data) engine::Log::Error("Font missing or unreadable: ", path.string(), "; its texts are not drawn");
    return face;
}

const FontAtlas* FontLibrary::Get(bool bold, int pixelHeight) {
    pixelHeight = std::clamp(pixelHeight, 4, 200);
    const auto key = std::make_pair(bold, pixelHeight);
    if (auto it = atlases_.find(key); it != atlases_.end()) return it->second.get();
    Face& face = LoadFace(bold);
    std::unique_ptr<FontAtlas> atlas;
    if (face.data) {
        atlas = FontAtlas::Bake(face.data, pixelHeight);
        if (!atlas) {
            engine::Log::Error("Font file is not a readable TrueType font: ", (bold ? "bold" : "regular"),
                               " face; its texts are not drawn");
            face.data.reset();
        }
    }
    return (atlases_[key] = std::move(atlas)).get();
}

}  // namespace render
