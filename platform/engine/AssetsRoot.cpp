#include "engine/AssetsRoot.h"

#include <system_error>

namespace engine {
namespace {

std::filesystem::path& Root() {
#ifdef RAMPLINE_BUILD_TREE_ASSETS
    static std::filesystem::path root = RAMPLINE_BUILD_TREE_ASSETS;
#else
    static std::filesystem::path root;
#endif
    return root;
}

}  // namespace

const std::filesystem::path& AssetsRoot() { return Root(); }

void SetAssetsRoot(std::filesystem::path root) {
    std::error_code ec;
    auto absolute = std::filesystem::absolute(root, ec);
    Root() = ec ? std::move(root) : std::move(absolute);
}

std::filesystem::path AssetPath(const std::filesystem::path& relative) { return Root() / relative; }

}  // namespace engine
