/*
 * Does the geometry and lookups for loaded layout data: testing a point against a turned hole,
 * measuring the driving line and picking out volumes by kind. It also supplies the kind names that
 * LayoutBuilder puts at the front of its objects' names.
 */
#include "layout/Layout.h"

#include <cmath>

namespace game::layout {

// Turns the offset from the centre into the hole's own axes, so the test is a plain box test. At
// yaw 90 a point 3 m towards +x gives ahead 3 and side 0. Height is ignored.
bool Hole::Contains(engine::Vec3 point, float margin) const {
    const float rad = yaw * engine::kDegToRad;
    const float dx = point.x - centre.x, dz = point.z - centre.z;
    const float side = dx * std::cos(rad) - dz * std::sin(rad);
    const float ahead = dx * std::sin(rad) + dz * std::cos(rad);
    // The comparison is strict, so a point exactly on the rim is outside. With across 10 and
    // margin 1, side must stay under 4.
    return std::fabs(side) < across / 2 - margin && std::fabs(ahead) < along / 2 - margin;
}

// Sums the straight legs between neighbouring points. The closing leg of a loop is not counted,
// and fewer than two points give 0.
float DrivingPath::Length() const {
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i) length += engine::Vec3::Distance(points[i - 1], points[i]);
    return length;
}

// The pointers lead into `volumes` and keep its order; they dangle once that vector is changed or
// destroyed.
std::vector<const Volume*> Layout::VolumesOf(VolumeKind kind) const {
    std::vector<const Volume*> out;
    for (const Volume& v : volumes) {
        if (v.kind == kind) out.push_back(&v);
    }
    return out;
}

const char* ToString(PieceKind kind) {
    switch (kind) {
        case PieceKind::Road: return "Road";
        case PieceKind::Ramp: return "Ramp";
        case PieceKind::QuarterPipe: return "QuarterPipe";
        case PieceKind::Bank: return "Bank";
        case PieceKind::Spiral: return "Spiral";
        case PieceKind::Container: return "Container";
        case PieceKind::Pillar: return "Pillar";
        case PieceKind::Plank: return "Plank";
        case PieceKind::Water: return "Water";
        case PieceKind::Building: return "Building";
        case PieceKind::Dune: return "Dune";
        case PieceKind::SnowHill: return "SnowHill";
        case PieceKind::Tree: return "Tree";
        case PieceKind::LampPost: return "LampPost";
        case PieceKind::Ground: return "Ground";
        case PieceKind::PitWall: return "PitWall";
        case PieceKind::Decor: return "Decor";
    }
    return "Piece";
}

const char* ToString(VolumeKind kind) {
    switch (kind) {
        case VolumeKind::Start: return "Start";
        case VolumeKind::StartingCamera: return "StartingCamera";
        case VolumeKind::Checkpoint: return "Checkpoint";
        case VolumeKind::Finish: return "Finish";
        case VolumeKind::Fail: return "FailZone";
        case VolumeKind::RampEntry: return "RampEntry";
        case VolumeKind::RampExit: return "RampExit";
        case VolumeKind::ThemeEntry: return "ThemeEntry";
        case VolumeKind::FreeRoamCheckpoint: return "FreeRoamCheckpoint";
        case VolumeKind::EnableCity: return "EnableCity";
    }
    return "Volume";
}

}  // namespace game::layout
