/*
 * Builds the UI's triangles on the CPU, six vertices per quad in one array, beside a list of runs
 * that says which texture each stretch needs.
 */
#include "render/UiBatch.h"

#include <algorithm>

namespace render {

void UiBatch::Clear() {
    vertices_.clear();
    commands_.clear();
}

void UiBatch::StartRun(unsigned texture) {
    // Only two different non-zero textures split a run: quads with textures 0, 5, 0, 7 give one
    // run of 18 vertices with texture 5, then one of 6 with 7.
    if (commands_.empty() || (texture && commands_.back().texture && commands_.back().texture != texture)) {
        commands_.push_back({texture, vertices_.size(), 0});
    } else if (texture) {
        commands_.back().texture = texture;
    }
}

void UiBatch::AddQuad(const PixelRect& rect, const PixelRect& uv, engine::Color color, unsigned texture,
                      const RoundedMask& mask) {
    const PixelRect& outline = mask.radius > 0 ? mask.outline : rect;
    const engine::Vec2 centre = outline.center();
    const engine::Vec2 half = outline.size() * 0.5f;
    // Capped at half the shorter side: radius 15 on a 40 by 20 outline becomes 10.
    const float radius = std::min({mask.radius, half.x, half.y});
    auto vertex = [&](float x, float y, float u, float v) {
        return UiVertex{x, y, u, v, color.r, color.g, color.b, color.a,
                        x - centre.x, y - centre.y, half.x, half.y, std::max(radius, 0.0f), texture ? 1.0f : 0.0f};
    };
    const UiVertex tl = vertex(rect.min.x, rect.min.y, uv.min.x, uv.min.y);
    const UiVertex tr = vertex(rect.max.x, rect.min.y, uv.max.x, uv.min.y);
    const UiVertex bl = vertex(rect.min.x, rect.max.y, uv.min.x, uv.max.y);
    const UiVertex br = vertex(rect.max.x, rect.max.y, uv.max.x, uv.max.y);
    // Must precede the insert, because a new run takes the current vertex count as its start.
    StartRun(texture);
    vertices_.insert(vertices_.end(), {tl, bl, br, tl, br, tr});
    commands_.back().vertexCount += 6;
}

void UiBatch::AppendQuads(const UiBatch& from, std::size_t first, std::size_t last) {
    for (const UiDrawCommand& command : from.commands_) {
        const std::size_t begin = std::max(first, command.firstVertex);
        const std::size_t end = std::min(last, command.firstVertex + command.vertexCount);
        for (std::size_t v = begin; v + 6 <= end; v += 6) {
            const UiVertex* quad = &from.vertices_[v];
            // The quad's own flag decides, so a plain quad copied out of a textured run does not
            // bring that texture along.
            StartRun(quad->textured > 0.5f ? command.texture : 0);
            vertices_.insert(vertices_.end(), quad, quad + 6);
            commands_.back().vertexCount += 6;
        }
    }
}

}  // namespace render
