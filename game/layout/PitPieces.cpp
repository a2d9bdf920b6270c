#include "layout/PitPieces.h"

#include <algorithm>
#include <cmath>

namespace game::layout {
namespace {

using engine::Color;
using engine::Vec3;

const Color kRock{0.5f, 0.42f, 0.33f};
const Color kFloor{0.07f, 0.06f, 0.05f};

Color Shade(Color c, float light) { return {c.r * light, c.g * light, c.b * light, 1}; }

}  // namespace

void AddPitPieces(std::vector<Piece>& pieces, Vec3 centre, float yaw, float across, float length) {
    const float rad = yaw * engine::kDegToRad;
    const Vec3 forward{std::sin(rad), 0, std::cos(rad)};
    const Vec3 right{std::cos(rad), 0, -std::sin(rad)};
    // Each layer a little above the last, so none of them fights another for its pixels.
    float lift = 0.05f;
    const auto add = [&](float alongCentre, float sideCentre, float width, float depth, Color color) {
        Piece piece;
        piece.kind = PieceKind::Water;  // a flat plane without a collider
        piece.position = centre + forward * alongCentre + right * sideCentre + Vec3{0, lift, 0};
        piece.rotation = {0, yaw, 0};
        piece.size = {width, 0.01f, depth};
        piece.color = color;
        piece.texture = "ground_sand";  // the grain of dug earth and rock
        piece.solid = false;
        pieces.push_back(piece);
        lift += 0.004f;
    };
    const float far = std::min(length * 0.4f, 3.5f);
    const float nearLip = std::min(length * 0.08f, 0.6f);
    const float side = std::min(across * 0.1f, 1.6f);
    const float floorDepth = length - far - nearLip;
    add((nearLip - far) / 2, 0, across - 2 * side, floorDepth, kFloor);
    // The far wall in bands, lit at the rim and darkening to the floor.
    constexpr int kBands = 4;
    for (int i = 0; i < kBands; ++i) {
        const float t = (static_cast<float>(i) + 0.5f) / kBands;  // 0 at the floor, 1 at the rim
        const float band = far / kBands;
        add(length / 2 - far + band * (static_cast<float>(i) + 0.5f), 0, across, band, Shade(kRock, 0.25f + 0.75f * t));
    }
    // The side walls, seen at a slant, in two bands each.
    for (float s : {-1.0f, 1.0f}) {
        for (int i = 0; i < 2; ++i) {
            const float band = side / 2;
            const float at = s * (across / 2 - side + band * (static_cast<float>(i) + 0.5f));
            add((nearLip - far) / 2, at, band, floorDepth, Shade(kRock, 0.2f + 0.25f * static_cast<float>(i)));
        }
    }
    add(-length / 2 + nearLip / 2, 0, across, nearLip, Shade(kRock, 0.15f));
}

}  // namespace game::layout
