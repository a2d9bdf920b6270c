// Linked into the tests and benchmarks only: they read the source tree's assets/, and the root is
// set before anything else starts, as the binary sets the one it finds at the start of main.
#include "engine/AssetsRoot.h"

namespace {

struct SourceTreeAssets {
    SourceTreeAssets() { engine::SetAssetsRoot(RAMPLINE_SOURCE_TREE_ASSETS); }
};

[[maybe_unused]] __attribute__((init_priority(101))) const SourceTreeAssets g_sourceTreeAssets;

}  // namespace
