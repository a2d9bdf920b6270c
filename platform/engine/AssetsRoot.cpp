/*
 * Keeps the root folder in one function-local static, which is created on first use and so is
 * ready whenever it is first asked for.
 */
#include "engine/AssetsRoot.h"

#include <system_error>

namespace engine {
namespace {

std::filesystem::path& Root() {
    static std::filesystem::path root;
    return root;
}

}  // namespace

const std::filesystem::path& AssetsRoot() { return Root(); }

void SetAssetsRoot(std::filesystem::path root) {
    std::error_code ec;
    auto absolute = std::filesystem::absolute(root, ec);
    // If no absolute path can be made, the folder is kept as given.
    Root() = ec ? std::move(root) : std::move(absolute);
}

std::filesystem::path AssetPath(const std::filesystem::path& relative) { return Root() / relative; }

}  // namespace engine
