/*
 * Finds the regular and bold files of one font family on the system. Both weights are asked of a
 * fontconfig configuration that is loaded for the call and destroyed again; when either answer is
 * refused, a fixed folder is tried instead. The two files are returned as a pair or not at all,
 * and `error` is written only on failure.
 */
#include "render/SystemFonts.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

namespace render {
namespace {

constexpr const char* kFamily = "DejaVu Sans";
constexpr const char* kDebianFolder = "/usr/share/fonts/truetype/dejavu";

// Fontconfig answers every question with its nearest font; only DejaVu Sans itself, as a TrueType
// file that is there, is taken.
std::filesystem::path Match(FcConfig* config, bool bold) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(kFamily));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcPatternAddInteger(pattern, FC_WIDTH, FC_WIDTH_NORMAL);
    // FcFontMatch expects a pattern that has been through both substitutions: the configuration's
    // rules first, then defaults for whatever is still unset.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    FcPatternDestroy(pattern);
    std::filesystem::path file;
    if (match) {
        FcChar8* family = nullptr;
        FcChar8* path = nullptr;
        int weight = 0;
        const bool found = FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
                           FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch &&
                           FcPatternGetInteger(match, FC_WEIGHT, 0, &weight) == FcResultMatch;
        // The weight test turns down a nearest match of the other face: with only the regular
        // installed, a request for bold is answered with a lighter weight and refused. `path`
        // points into `match`, so it is copied before the pattern is destroyed.
        if (found && std::string(reinterpret_cast<const char*>(family)) == kFamily &&
            (weight >= FC_WEIGHT_BOLD) == bold) {
            file = reinterpret_cast<const char*>(path);
        }
        FcPatternDestroy(match);
    }
    std::error_code ec;
    // A refused match leaves `file` empty, which has no extension and so ends here too.
    if (file.extension() != ".ttf" || !std::filesystem::is_regular_file(file, ec)) return {};
    return file;
}

}  // namespace

std::optional<FontFiles> FontsInFolder(const std::filesystem::path& folder) {
    FontFiles files{folder / "DejaVuSans.ttf", folder / "DejaVuSans-Bold.ttf"};
    std::error_code ec;
    if (!std::filesystem::is_regular_file(files.regular, ec) || !std::filesystem::is_regular_file(files.bold, ec)) {
        return std::nullopt;
    }
    return files;
}

std::optional<FontFiles> FindSystemFonts(std::string& error) {
    if (FcConfig* config = FcInitLoadConfigAndFonts()) {
        FontFiles files{Match(config, false), Match(config, true)};
        FcConfigDestroy(config);
        if (!files.regular.empty() && !files.bold.empty()) return files;
    }
    if (auto files = FontsInFolder(kDebianFolder)) return files;
    error = std::string("no ") + kFamily + " font (regular and bold) found through fontconfig or in " + kDebianFolder +
            "; install the fonts-dejavu-core package";
    return std::nullopt;
}

}  // namespace render
