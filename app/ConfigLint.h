// rampline --lint-config FILE: reads a configuration, menu-ad or ad-order document with
// exactly the game's readers and prints, value by value, what the game takes from it, where
// its read stops and why. The document's kind comes from its root element.
#pragma once

#include <filesystem>
#include <ostream>

namespace app {

// 0 when every read takes the whole document, 1 when a read stops early or the file is no
// document the game reads.
int LintConfig(const std::filesystem::path& file, std::ostream& out);

}  // namespace app
