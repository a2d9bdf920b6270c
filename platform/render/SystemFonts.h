// The DejaVu Sans faces the pages are written in, taken from the system (Debian's
// fonts-dejavu-core) rather than bundled: asked of fontconfig, else at the package's own path.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace render {

struct FontFiles {
    std::filesystem::path regular;
    std::filesystem::path bold;
};

// Null, with a one-line `error` saying what was looked for and where, when either face is missing.
std::optional<FontFiles> FindSystemFonts(std::string& error);

// The faces in `folder` under their usual names, when both are there (the path fontconfig is
// not asked about).
std::optional<FontFiles> FontsInFolder(const std::filesystem::path& folder);

}  // namespace render
