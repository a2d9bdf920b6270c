// The DejaVu Sans faces (regular and bold, as FindSystemFonts found them), baked on demand at
// each pixel size a text asks for. A font file that is missing or unreadable logs one error
// and its texts are not drawn.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <utility>

#include "render/FontAtlas.h"
#include "render/SystemFonts.h"

namespace render {

class FontLibrary {
public:
    explicit FontLibrary(FontFiles files) : files_(std::move(files)) {}

    // Null when the face could not be loaded. Sizes are clamped to 4..200 pixels. The atlas
    // lives as long as the library.
    const FontAtlas* Get(bool bold, int pixelHeight);

private:
    struct Face {
        bool tried = false;
        FontData data;  // null when loading failed; shared with the face's atlases
    };
    Face& LoadFace(bool bold);

    FontFiles files_;
    Face faces_[2];
    std::map<std::pair<bool, int>, std::unique_ptr<FontAtlas>> atlases_;
};

}  // namespace render
