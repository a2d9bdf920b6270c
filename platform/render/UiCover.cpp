#include "render/UiCover.h"

#include <algorithm>

namespace render {
namespace {

constexpr float kLeastCoverAlpha = 0.5f;  // under this, what lies beneath is the page itself

// The quad's vertices are {top-left, bottom-left, bottom-right, ...} (UiBatch::AddQuad).
bool Covers(const UiVertex* quad, float width, float height) {
    const UiVertex& topLeft = quad[0];
    const UiVertex& bottomRight = quad[2];
    return topLeft.textured < 0.5f && topLeft.a >= kLeastCoverAlpha && topLeft.radius <= 0 && topLeft.x <= 0 &&
           topLeft.y <= 0 && bottomRight.x >= width && bottomRight.y >= height;
}

}  // namespace

std::size_t CoverEnd(const UiBatch& batch, std::size_t end, int width, int height) {
    const std::vector<UiVertex>& vertices = batch.vertices();
    end = std::min(end, vertices.size());
    for (std::size_t v = end - end % 6; v >= 6; v -= 6) {
        if (Covers(&vertices[v - 6], static_cast<float>(width), static_cast<float>(height))) return v;
    }
    return 0;
}

}  // namespace render
