// Reads layout files: assets/levels/levelNN.xml, assets/levels/base.xml (the ground the levels
// share) and assets/themes/<theme>.xml. A file that cannot be read or is not a sound layout
// gives no layout and one error line naming the file, the line, the element and the
// attribute; nothing of it is half-built. The format is described in docs/content.md.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "layout/Layout.h"

namespace game::layout {

struct LoadResult {
    std::optional<Layout> layout;
    std::string error;  // set when layout is empty

    explicit operator bool() const { return layout.has_value(); }
};

// `fileName` names the file in messages; `name` becomes Layout::name.
LoadResult ParseLayout(std::string_view text, const std::string& fileName, const std::string& name);
LoadResult LoadLayoutFile(const std::filesystem::path& path);

}  // namespace game::layout
