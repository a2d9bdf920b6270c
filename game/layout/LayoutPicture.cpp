/*
 * Draws a layout into an RGBA buffer with a parallel projection and no depth buffer.
 * DrawLayoutPicture paints the ground row by row, has Project turn the pieces into shaded flat
 * polygons for two headings, and keeps the heading that fits larger. The polygons are then scaled
 * to pixels and handed to Fill from the farthest to the nearest. Fill overwrites what is there, so
 * that order is what hides the surfaces behind.
 */
#include "layout/LayoutPicture.h"

#include <algorithm>
#include <cmath>

namespace game::layout {
namespace {

using engine::Color;
using engine::Vec3;

// The colour a piece reads as from afar: textured pieces by their texture's main tone.
Color ToneOf(const Piece& piece, const Look& look) {
    // Asphalt is tinted by multiplying it with the look's road colour, so a white road colour
    // leaves it as it is. A road with another texture, or none, shows its own colour instead.
    switch (piece.kind) {
        case PieceKind::Road:
        case PieceKind::Bank:
        case PieceKind::Spiral:
            if (piece.texture == "road") {
                const Color asphalt{0.27f, 0.28f, 0.32f};
                return {asphalt.r * look.road.r, asphalt.g * look.road.g, asphalt.b * look.road.b, 1};
            }
            return piece.color;
        case PieceKind::Ramp:
        case PieceKind::QuarterPipe:
            return piece.texture.empty() ? piece.color : Color{0.85f, 0.4f, 0.2f};  // the striped ramp face
        case PieceKind::Water: return piece.texture == "water" ? Color{0.18f, 0.42f, 0.7f} : piece.color;
        case PieceKind::Tree: return {0.16f, 0.45f, 0.2f};
        case PieceKind::Ground: return look.ground;
        default: return piece.color;
    }
}

// The piece's solid in its own axes: corners and faces. Ramps rise along +z to their full
// height at the far end.
struct Solid {
    std::vector<Vec3> corners;
    std::vector<std::vector<int>> faces;
};

// Corners are listed around each face's edge, because Fill needs a convex outline. Their turning
// direction does not matter, since Project points the normals outwards itself. A ramp lacks the
// two upper corners at -z, which leaves a wedge of five faces: base, slope, back and two
// triangles.
Solid SolidOf(const Piece& piece) {
    const Vec3 h = piece.size * 0.5f;
    if (piece.kind == PieceKind::Ramp) {
        return {{{-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, -h.y, h.z}, {-h.x, -h.y, h.z}, {-h.x, h.y, h.z},
                 {h.x, h.y, h.z}},
                {{0, 1, 2, 3}, {0, 4, 5, 1}, {3, 2, 5, 4}, {0, 3, 4}, {1, 5, 2}}};
    }
    return {{{-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, -h.y, h.z}, {-h.x, -h.y, h.z}, {-h.x, h.y, -h.z},
             {h.x, h.y, -h.z}, {h.x, h.y, h.z}, {-h.x, h.y, h.z}},
            {{0, 1, 2, 3}, {4, 7, 6, 5}, {0, 4, 5, 1}, {2, 6, 7, 3}, {0, 3, 7, 4}, {1, 5, 6, 2}}};
}

bool Drawn(const Piece& piece) {
    // Lamp posts are too thin to read at this size, and the ground is the picture's backdrop.
    return piece.kind != PieceKind::LampPost && piece.kind != PieceKind::Ground;
}

// Fills a convex polygon, sampling each pixel's centre.
void Fill(LayoutPicture& picture, const std::vector<engine::Vec2>& points, Color color) {
    float top = 1e9f, bottom = -1e9f;
    for (const auto& p : points) top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    // A row counts when its centre, y + 0.5, lies within the polygon. From 2.3 to 5.7 that gives
    // ceil(1.8) = 2 to floor(5.2) = 5. The clamp keeps the rows inside the picture.
    const int y0 = std::max(0, static_cast<int>(std::ceil(top - 0.5f)));
    const int y1 = std::min(picture.height - 1, static_cast<int>(std::floor(bottom - 0.5f)));
    const auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(engine::Clamp01(v) * 255)); };
    for (int y = y0; y <= y1; ++y) {
        const float cy = static_cast<float>(y) + 0.5f;
        float left = 1e9f, right = -1e9f;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const engine::Vec2 a = points[i], b = points[(i + 1) % points.size()];
            // One end counts when it lies on the scan line and the other does not, so a corner
            // shared by two edges is not missed. Level edges match neither case, which keeps the
            // division below from dividing by zero.
            if ((a.y <= cy && b.y > cy) || (b.y <= cy && a.y > cy)) {
                const float x = a.x + (cy - a.y) / (b.y - a.y) * (b.x - a.x);
                left = std::min(left, x), right = std::max(right, x);
            }
        }
        // With no edge crossed, left stays above right and the pixel loop does not run.
        const int x0 = std::max(0, static_cast<int>(std::ceil(left - 0.5f)));
        const int x1 = std::min(picture.width - 1, static_cast<int>(std::floor(right - 0.5f)));
        for (int x = x0; x <= x1; ++x) {
            std::uint8_t* px = &picture.rgba[(static_cast<std::size_t>(y) * picture.width + x) * 4];
            px[0] = byte(color.r), px[1] = byte(color.g), px[2] = byte(color.b), px[3] = 255;
        }
    }
}

}  // namespace

// The caller keeps x and y inside the picture; the index is not checked.
Color LayoutPicture::At(int x, int y) const {
    const std::uint8_t* px = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    return {px[0] / 255.0f, px[1] / 255.0f, px[2] / 255.0f, px[3] / 255.0f};
}

namespace {

struct Projected {
    std::vector<engine::Vec2> points;
    float depth;
    Color color;
};

struct View {
    std::vector<Projected> faces;
    // The bounds start inside out, so the first projected point sets both of them.
    engine::Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};

    // Pixels per metre that fit the view's whole span into the picture.
    float Fit(int width, int height, float margin) const {
        // The smallest span keeps a view that is flat in one direction from dividing by zero.
        const engine::Vec2 span{std::max(hi.x - lo.x, 1e-3f), std::max(hi.y - lo.y, 1e-3f)};
        // The tighter direction decides. At 200 x 100 pixels with a margin of 0.06, 176 x 88 are
        // usable, so a span of 44 x 44 gives min(4, 2) = 2 pixels per metre.
        return std::min(width * (1 - 2 * margin) / span.x, height * (1 - 2 * margin) / span.y);
    }
};

// Every visible face of the layout seen looking along `yaw`, 40 degrees down.
View Project(const Layout& layout, float yaw) {
    const float pitch = 40 * engine::kDegToRad;
    // Yaw 0 looks along +z, which matches the atan2(d.x, d.z) that DrawLayoutPicture takes its
    // heading from.
    const Vec3 forward{std::cos(pitch) * std::sin(yaw), -std::sin(pitch), std::cos(pitch) * std::cos(yaw)};
    const Vec3 right{std::cos(yaw), 0, -std::sin(yaw)};
    const Vec3 up = Vec3::Cross(forward, right);
    const Vec3 sun = Vec3{0.4f, 0.85f, -0.35f}.Normalized();
    View view;
    for (const Piece& piece : layout.pieces) {
        if (!Drawn(piece)) continue;
        const Solid solid = SolidOf(piece);
        const engine::Quat turn = engine::Quat::Euler(piece.rotation);
        std::vector<Vec3> world;
        for (const Vec3& c : solid.corners) world.push_back(piece.position + turn * c);
        // The mean of the corners lies inside a convex solid, so the direction from it to a face's
        // centre tells which side of the face is outside.
        Vec3 middle;
        for (const Vec3& w : world) middle = middle + w * (1.0f / static_cast<float>(world.size()));
        const Color tone = ToneOf(piece, layout.look);
        for (const auto& face : solid.faces) {
            Vec3 normal = Vec3::Cross(world[face[1]] - world[face[0]], world[face[2]] - world[face[0]]).Normalized();
            Vec3 centre;
            for (int i : face) centre = centre + world[static_cast<std::size_t>(i)] * (1.0f / static_cast<float>(face.size()));
            if (Vec3::Dot(normal, centre - middle) < 0) normal = normal * -1.0f;  // outwards
            if (Vec3::Dot(normal, forward) >= 0) continue;                        // facing away
            // A face turned from the sun keeps 0.45 of its tone, and one square to it gets the
            // full 1.0.
            const float light = 0.45f + 0.55f * std::max(0.0f, Vec3::Dot(normal, sun));
            Projected p{{}, Vec3::Dot(centre, forward), {tone.r * light, tone.g * light, tone.b * light, 1}};
            for (int i : face) {
                const Vec3& w = world[static_cast<std::size_t>(i)];
                // Picture rows count downwards, so the up axis is negated.
                const engine::Vec2 s{Vec3::Dot(w, right), -Vec3::Dot(w, up)};
                p.points.push_back(s);
                view.lo = {std::min(view.lo.x, s.x), std::min(view.lo.y, s.y)};
                view.hi = {std::max(view.hi.x, s.x), std::max(view.hi.y, s.y)};
            }
            view.faces.push_back(std::move(p));
        }
    }
    return view;
}

}  // namespace

LayoutPicture DrawLayoutPicture(const Layout& layout, int width, int height) {
    LayoutPicture picture{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
    const Color ground = layout.look.ground;
    // The top row takes a quarter of the horizon colour and the bottom row none. The max keeps a
    // picture one row high from dividing by zero.
    for (int y = 0; y < height; ++y) {
        // Lighter towards the far edge, as the ground fades into haze.
        const float haze = 0.25f * (1 - static_cast<float>(y) / static_cast<float>(std::max(1, height - 1)));
        const Color c{ground.r + (layout.look.horizon.r - ground.r) * haze,
                      ground.g + (layout.look.horizon.g - ground.g) * haze,
                      ground.b + (layout.look.horizon.b - ground.b) * haze, 1};
        Fill(picture, {{0, static_cast<float>(y)}, {static_cast<float>(width), static_cast<float>(y)},
                       {static_cast<float>(width), static_cast<float>(y + 1)}, {0, static_cast<float>(y + 1)}},
             c);
    }
    // Seen along the start's heading, or from its right where that shows the level larger (a
    // long straight level across a wide picture).
    float yaw = 0;
    if (layout.drivingLine.points.size() > 1) {
        const Vec3 d = layout.drivingLine.points[1] - layout.drivingLine.points[0];
        yaw = std::atan2(d.x, d.z);
    }
    constexpr float kMargin = 0.06f;
    View view = Project(layout, yaw);
    // Turning the view by -90 degrees puts the viewer on the right of the heading, looking left
    // across it. A tie keeps the view along the heading.
    if (View side = Project(layout, yaw - 90 * engine::kDegToRad);
        side.Fit(width, height, kMargin) > view.Fit(width, height, kMargin)) {
        view = std::move(side);
    }
    // Without faces the bounds are still inside out, so the bare ground is returned before they
    // are used.
    if (view.faces.empty()) return picture;
    const float scale = view.Fit(width, height, kMargin);
    const engine::Vec2 span{view.hi.x - view.lo.x, view.hi.y - view.lo.y};
    // Moves the view's low corner to half of the space left over, which centres the drawing in
    // both directions.
    const engine::Vec2 offset{(width - span.x * scale) / 2 - view.lo.x * scale,
                              (height - span.y * scale) / 2 - view.lo.y * scale};
    // Greater depth is farther along the view direction and is painted first. The stable sort
    // leaves faces of equal depth in piece order, so the same layout gives the same picture.
    std::stable_sort(view.faces.begin(), view.faces.end(),
                     [](const Projected& a, const Projected& b) { return a.depth > b.depth; });
    for (Projected& face : view.faces) {
        for (auto& p : face.points) p = {p.x * scale + offset.x, p.y * scale + offset.y};
        Fill(picture, face.points, face.color);
    }
    return picture;
}

}  // namespace game::layout
