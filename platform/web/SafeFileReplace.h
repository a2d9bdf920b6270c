// Replacing a saved document without ever losing the last good copy: the new content is checked
// first, written to a temporary file beside the target, flushed to disk and renamed over the
// target in one step. On any failure the target is untouched and no temporary file is left.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace web {

// Empty when `content` may replace the saved copy, else why not ("the root element is html,
// expected TallowFinch"). An empty check accepts everything.
using ContentCheck = std::function<std::string(std::string_view content)>;

// Empty on success, else what went wrong, naming the file.
std::string ReplaceFileSafely(const std::filesystem::path& target, std::string_view content,
                              const ContentCheck& check = {});

}  // namespace web
