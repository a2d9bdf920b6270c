/*
 * Turns a layout name into a path under the assets root and loads the file. Load goes through
 * PathOf, which has IsLayoutName check the name before a path is built from it.
 */
#include "layout/LayoutFiles.h"

#include "engine/AssetsRoot.h"


namespace game::layout {
bool LayoutFiles::IsLayoutName(std::string_view name) {
    if (name.empty() || name.size() > 32) return false;
    for (char c : name) {
        // Dots and slashes are refused, so "../x" gives no path.
        const bool ok = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

std::string LayoutFiles::ThemeName(Theme theme) {
    switch (theme) {
        case Theme::City1: return "city1";
        case Theme::City2: return "city2";
        case Theme::Snow: return "snow";
        case Theme::Desert: return "desert";
    }
    return "city1";
}

std::optional<std::filesystem::path> LayoutFiles::PathOf(std::string_view name) {
    if (!IsLayoutName(name)) return std::nullopt;
    const bool level = name.starts_with("level") || name == kBaseName;
    return engine::AssetPath(level ? "levels" : "themes") / (std::string(name) + ".xml");
}

LoadResult LayoutFiles::Load(std::string_view name) {
    auto path = PathOf(name);
    if (!path) {
        // The message quotes at most 40 characters, so an overlong name cannot swamp it.
        return {std::nullopt, "layout \"" + std::string(name.substr(0, 40)) +
                                  "\": not a layout name (lower-case letters, digits, '-' and '_')"};
    }
    return LoadLayoutFile(*path);
}

}  // namespace game::layout
