/*
 * Turns a weight and a pixel size into a baked atlas. Get looks in its cache first, then has
 * LoadFace map the font file on the face's first use, and bakes from that mapping. Failures are
 * remembered like successes, so a bad font costs one attempt and one log line.
 */
#include "render/FontLibrary.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <span>

#include "engine/Log.h"

namespace render {
namespace {

// The file mapped read-only: of its 700 kB a face's Latin glyphs touch a fraction, and only the
// pages touched are resident. Null when it cannot be opened or is empty.
FontData MapFile(const std::filesystem::path& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat info {};
    void* address = MAP_FAILED;
    if (fstat(fd, &info) == 0 && info.st_size > 0) {
        address = mmap(nullptr, static_cast<std::size_t>(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    }
    // The mapping does not depend on the descriptor, which can be closed whether or not mmap
    // succeeded.
    close(fd);
    if (address == MAP_FAILED) return nullptr;
    struct Mapped {
        Mapped(void* at, std::size_t bytes) : view(static_cast<const unsigned char*>(at), bytes) {}
        ~Mapped() { munmap(const_cast<unsigned char*>(view.data()), view.size()); }
        Mapped(const Mapped&) = delete;
        Mapped& operator=(const Mapped&) = delete;
        std::span<const unsigned char> view;
    };
    auto mapped = std::make_shared<Mapped>(address, static_cast<std::size_t>(info.st_size));
    // An aliasing pointer: holders see the span, but the count they share is that of Mapped, so
    // munmap runs when the last of them lets go.
    return FontData(mapped, &mapped->view);
}

}  // namespace

FontLibrary::Face& FontLibrary::LoadFace(bool bold) {
    Face& face = faces_[bold ? 1 : 0];
    if (face.tried) return face;
    face.tried = true;
    const auto& path = bold ? files_.bold : files_.regular;
    face.data = MapFile(path);
    if (!face.data) engine::Log::Error("Font missing or unreadable: ", path.string(), "; its texts are not drawn");
    return face;
}

const FontAtlas* FontLibrary::Get(bool bold, int pixelHeight) {
    // Clamped before the key is made, so requests for 250 and 300 share the 200 pixel atlas.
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
            // Without its data the face skips the bake, and the error, at each further size.
            face.data.reset();
        }
    }
    // A null atlas is stored too, so a repeated request is answered from the map.
    return (atlases_[key] = std::move(atlas)).get();
}

}  // namespace render
