// Where the layout files live, under the assets root (engine::AssetsRoot): levels/levelNN.xml and
// base.xml, themes/*.xml.
// A layout is asked for by name ("level07", "city1"); only plain names are accepted, so a name
// from outside (an environment variable, a flag) cannot reach a file elsewhere.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "layout/Layout.h"
#include "layout/LayoutLoader.h"

namespace game::layout {

class LayoutFiles {
public:
    static bool IsLayoutName(std::string_view name);
    static std::string ThemeName(Theme theme);      // Theme::Snow -> "snow"
    // The file a name refers to: levels/<name>.xml for "level.." and "base", else themes/<name>.xml.
    static std::optional<std::filesystem::path> PathOf(std::string_view name);
    // Loads by name; a name that is not a plain layout name fails like a bad file.
    static LoadResult Load(std::string_view name);

    static constexpr const char* kBaseName = "base";
};

}  // namespace game::layout
