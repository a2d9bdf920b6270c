// The triangles the UI draws this frame, in draw order, with runs that share a texture.
// Built on the CPU without a GPU (UiBatcher fills it, tests read it); UiRenderer uploads it.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/Math.h"
#include "engine/ui/RectTransform.h"

namespace render {

struct UiVertex {
    float x, y;            // screen pixels, origin top-left, y down
    float u, v;            // texture coordinates, v = 0 at the image's top row
    float r, g, b, a;
    // Rounded corners: the vertex relative to the centre of the shape's whole rectangle (a
    // filled image keeps its unfilled outline), the rectangle's half size and the corner radius.
    float localX, localY;
    float halfWidth, halfHeight, radius;
    float textured;  // 1: multiply by the texture; 0: plain colour, whatever texture is bound
};

// A run of vertices drawn with one texture bound. Plain-colour quads join the run they
// follow, so a page of panels and texts is a few draws rather than one per element.
struct UiDrawCommand {
    unsigned texture;  // 0: only plain-colour quads so far
    std::size_t firstVertex;
    std::size_t vertexCount;
};

// Pixel rectangle, y down: min is the top-left corner.
using PixelRect = engine::Rect;

struct RoundedMask {
    PixelRect outline;  // the whole rectangle the radius rounds
    float radius = 0;   // pixels; 0 draws square corners
};

class UiBatch {
public:
    void Clear();
    // Two triangles covering `rect`, sampling `uv` (min = top-left) of `texture`.
    void AddQuad(const PixelRect& rect, const PixelRect& uv, engine::Color color, unsigned texture,
                 const RoundedMask& mask = {});
    // Appends the quads of `from` whose vertices lie in [first, last) (quad boundaries), with
    // their textures.
    void AppendQuads(const UiBatch& from, std::size_t first, std::size_t last);

    const std::vector<UiVertex>& vertices() const { return vertices_; }
    const std::vector<UiDrawCommand>& commands() const { return commands_; }

private:
    // Makes the last run the one a quad with `texture` (0: plain) joins.
    void StartRun(unsigned texture);

    std::vector<UiVertex> vertices_;
    std::vector<UiDrawCommand> commands_;
};

}  // namespace render
