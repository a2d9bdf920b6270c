/*
 * Draws a named layout as a PNG under the persistent data path and returns the picture's path, or
 * an empty string after one warning. The file name carries a digest of the layout's text, so a
 * picture that already exists is returned without parsing or drawing, and an edited layout gets a
 * new one.
 */
#include "scenes/LayoutPictureFiles.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/Application.h"
#include "engine/Digest.h"
#include "engine/Log.h"
#include "layout/LayoutFiles.h"
#include "layout/LayoutPicture.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace game::scenes {
namespace {

// Bumped when the drawing changes, so old pictures are not shown for new ones.
constexpr unsigned kPictureVersion = 2;

// The version is mixed into the digest's starting value, so raising it changes the name even for a
// layout whose text has not changed.
std::string FileStem(std::string_view name, const std::string& text) {
    return std::string(name) + "-" + engine::DigestHex(engine::Digest(text, engine::kDigestBasis ^ kPictureVersion));
}

}  // namespace

std::string LayoutPictureFile(std::string_view name) {
    const auto source = layout::LayoutFiles::PathOf(name);
    // Without a source the stream opens an empty path and reads nothing. An empty file is treated
    // as unreadable too.
    std::ifstream in(source ? *source : std::filesystem::path(), std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!source || text.empty()) {
        engine::Log::Warning("No picture of layout \"", name, "\": its file cannot be read");
        return "";
    }
    const auto file =
        engine::Application::persistentDataPath() / "layoutpictures" / (FileStem(name, text) + ".png");
    std::error_code ec;
    // If the check itself fails it counts as "not there", and the picture is drawn again.
    if (std::filesystem::exists(file, ec)) return file.string();
    const layout::LoadResult loaded = layout::ParseLayout(text, source->filename().string(), std::string(name));
    if (!loaded) {
        engine::Log::Warning("No picture of layout \"", name, "\": ", loaded.error);
        return "";
    }
    const layout::LayoutPicture picture =
        layout::DrawLayoutPicture(*loaded.layout, kLayoutPictureWidth, kLayoutPictureHeight);
    // The error is not looked at here: without the folder, the write below fails and reports it.
    std::filesystem::create_directories(file.parent_path(), ec);
    // Written beside and renamed, so a reader never meets half a picture.
    const auto partial = std::filesystem::path(file).concat(".part");
    // Four bytes per pixel, so a row takes width * 4 bytes: 1280 for a width of 320.
    if (!stbi_write_png(partial.string().c_str(), picture.width, picture.height, 4, picture.rgba.data(),
                        picture.width * 4)) {
        engine::Log::Warning("No picture of layout \"", name, "\": cannot write ", partial.string());
        return "";
    }
    std::filesystem::rename(partial, file, ec);
    if (ec) {
        engine::Log::Warning("No picture of layout \"", name, "\": ", ec.message());
        return "";
    }
    return file.string();
}

}  // namespace game::scenes
