#include "layout/HolePieces.h"

#include <array>
#include <cmath>

namespace game::layout {
namespace {

using engine::Color;
using engine::Vec3;

constexpr float kWallThickness = 1.0f;  // reaching back under the ground, so a fast bike cannot pass it
constexpr float kInset = 0.01f;         // the walls' faces stand this far inside the rim, off the road's ends
constexpr float kTopBelowGround = 0.02f;  // their tops stay under the ground's surface

// Bands of earth from the rim down: a dark topsoil, then rock darkening towards the floor.
struct Band {
    float from, to;  // fractions of the depth below the ground
    Color color;
};
constexpr std::array<Band, 4> kBands{{{0.0f, 0.1f, {0.34f, 0.26f, 0.17f}},
                                      {0.1f, 0.45f, {0.58f, 0.47f, 0.34f}},
                                      {0.45f, 0.75f, {0.45f, 0.36f, 0.27f}},
                                      {0.75f, 1.0f, {0.3f, 0.24f, 0.19f}}}};
const Color kPitFloor{0.09f, 0.075f, 0.06f};
const Color kBed{0.25f, 0.22f, 0.18f};

}  // namespace

float HoleDepth(bool water) { return water ? kWaterHoleDepth : kPitDepth; }

void AddHolePieces(std::vector<Piece>& pieces, const Hole& hole, bool water) {
    const float rad = hole.yaw * engine::kDegToRad;
    const Vec3 forward{std::sin(rad), 0, std::cos(rad)};
    const Vec3 right{std::cos(rad), 0, -std::sin(rad)};
    const float depth = HoleDepth(water);
    const auto add = [&](Vec3 at, Vec3 size, Color color) {
        Piece piece;
        piece.kind = PieceKind::PitWall;
        piece.position = hole.centre + at;
        piece.rotation = {0, hole.yaw, 0};
        piece.size = size;
        piece.color = color;
        pieces.push_back(piece);
    };
    // Under water only the bands above it show; the rest of the wall is one block.
    const float shown = water ? -kWaterLevel + 0.3f : depth;
    for (std::size_t i = 0; i < kBands.size(); ++i) {
        const Band& band = kBands[i];
        const float top = i == 0 ? kTopBelowGround : band.from * shown;
        const float bottom = i + 1 == kBands.size() ? depth + kWallThickness : band.to * shown;
        const float height = bottom - top;
        const float y = -(top + bottom) / 2;
        const float halfAcross = hole.across / 2 - kInset + kWallThickness / 2;
        const float halfAlong = hole.along / 2 - kInset + kWallThickness / 2;
        for (float s : {-1.0f, 1.0f}) {
            // The walls across the track reach over the corners; the side walls fit between them.
            add(forward * (s * halfAlong) + Vec3{0, y, 0},
                {hole.across + 2 * (kWallThickness - kInset), height, kWallThickness}, band.color);
            add(right * (s * halfAcross) + Vec3{0, y, 0}, {kWallThickness, height, hole.along - 2 * kInset},
                band.color);
        }
    }
    add({0, -depth - 0.5f, 0}, {hole.across, 1, hole.along}, water ? kBed : kPitFloor);
    if (water) {
        Piece surface;
        surface.kind = PieceKind::Water;
        surface.position = hole.centre + Vec3{0, kWaterLevel, 0};
        surface.rotation = {0, hole.yaw, 0};
        surface.size = {hole.across, 0.01f, hole.along};
        surface.color = Color::White();
        surface.texture = "water";
        surface.solid = false;
        pieces.push_back(surface);
    }
}

}  // namespace game::layout
