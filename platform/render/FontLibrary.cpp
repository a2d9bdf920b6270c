#include "render/FontLibrary.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/Log.h"

namespace render {

FontLibrary::Face& FontLibrary::LoadFace(bool bold) {
    Face& face = faces_[bold ? 1 : 0];
    if (face.tried) return face;
    face.tried = true;
    const auto& path = bold ? files_.bold : files_.regular;
    std::ifstream in(path, std::ios::binary);
    if (in) face.data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (face.data.empty()) engine::Log::Error("Font missing or unreadable: ", path.string(), "; its texts are not drawn");
    return face;
}

const FontAtlas* FontLibrary::Get(bool bold, int pixelHeight) {
    pixelHeight = std::clamp(pixelHeight, 4, 200);
    const auto key = std::make_pair(bold, pixelHeight);
    if (auto it = atlases_.find(key); it != atlases_.end()) return it->second.get();
    Face& face = LoadFace(bold);
    std::unique_ptr<FontAtlas> atlas;
    if (!face.data.empty()) {
        atlas = FontAtlas::Bake(face.data, pixelHeight);
        if (!atlas) {
            engine::Log::Error("Font file is not a readable TrueType font: ", (bold ? "bold" : "regular"),
                               " face; its texts are not drawn");
            face.data.clear();
        }
    }
    return (atlases_[key] = std::move(atlas)).get();
}

}  // namespace render
