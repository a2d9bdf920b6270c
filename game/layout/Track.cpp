#include "layout/Track.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "layout/HolePieces.h"

namespace game::layout {
namespace {

using engine::Color;
using engine::Vec3;

constexpr float kGravity = 9.81f;
constexpr float kRaised = 2.5f;         // surfaces higher than this get fail volumes beside them
constexpr float kEmbankment = 4.5f;     // flat roads up to this height are solid to the ground
constexpr float kEdgeMargin = 12.0f;    // how far beside a raised stretch a fall still fails
constexpr float kGapMargin = 15.0f;     // how far beside a gap its fail volume reaches
constexpr float kLandingPast = 3.0f;    // a jump should land this far past the gap's end
constexpr float kJumpSpeedMargin = 1.1f;
constexpr float kBigRamp = 2.0f;        // ramps at least this tall get camera triggers
constexpr float kSegmentDegrees = 10.0f;
// Where two segments of a climbing turn meet, the outer corners are joined by reaching each
// segment past the joint; on a slope that leaves the reach standing proud of the next segment
// by about twice its length times the slope. The segments are made fine enough (down to a
// degree) to keep that step within kJointStep.
constexpr float kJointStep = 0.01f;
constexpr float kFinestSegmentDegrees = 1.0f;
// How much a climbing turn's bank may lift a road edge from one segment to the next, so it
// eases in from flat where the turn begins and out again where it ends.
constexpr float kBankStep = 0.01f;
constexpr float kRoadMarkingsLength = 16.0f;  // m of a climbing turn the road texture's markings run along
// Added to a piece's length, so it reaches 0.3 past both ends and covers the joint with its
// neighbour.
constexpr float kSeamOverlap = 0.6f;
constexpr float kSupportSpacing = 15.0f;
constexpr float kStartApron = 4.0f;     // road behind the start line, under a waiting vehicle's rear

const Color kPillar{0.62f, 0.62f, 0.66f};
const Color kPlank{0.55f, 0.36f, 0.2f};
const Color kDeck{0.45f, 0.47f, 0.52f};
constexpr const char* kDeckTexture = "deck_plates";
const Color kLeaves{0.2f, 0.48f, 0.22f};
const std::array<Color, 5> kContainerColors{{{0.75f, 0.18f, 0.15f}, {0.12f, 0.4f, 0.7f}, {0.15f, 0.55f, 0.3f},
                                              {0.85f, 0.6f, 0.12f}, {0.5f, 0.5f, 0.55f}}};

float Rad(float degrees) { return degrees * engine::kDegToRad; }

float SegmentDegrees(float angle, float radius, float climb, float width) {
    if (climb == 0) return kSegmentDegrees;
    const float slope = std::fabs(climb) / (radius * Rad(std::fabs(angle)));
    // The reach is width / 2 * tan(segment / 2), and the step twice that times the slope.
    const float degrees = 2 * std::atan(kJointStep / (slope * width)) * engine::kRadToDeg;
    return std::clamp(degrees, kFinestSegmentDegrees, kSegmentDegrees);
}

// Yaw 0 points along +z and yaw 90 along +x, so Right() is simply the heading plus 90.
Vec3 Heading(float yaw) { return {std::sin(Rad(yaw)), 0, std::cos(Rad(yaw))}; }

}  // namespace

// Solves the drag-free flight path for the speed that covers the distance while falling by drop.
// At 45 degrees over 10 m with no drop, rise is 10 and the result is sqrt(98.1), about 9.9 m/s.
// Zero means that no speed works, because the target is not below the straight line of launch; Gap
// relies on that value.
float LaunchSpeed(float angle, float distance, float drop) {
    const float c = std::cos(Rad(angle));
    const float rise = distance * std::tan(Rad(angle)) + drop;
    if (rise <= 0 || c <= 0) return 0;
    return std::sqrt(kGravity * distance * distance / (2 * c * c * rise));
}

Track::Track(Layout& layout, Vec3 start, float yaw, float width, float speed)
    : layout_(layout), pos_(start), yaw_(yaw), width_(width), speed_(speed) {}

Vec3 Track::Forward() const { return Heading(yaw_); }
Vec3 Track::Right() const { return Heading(yaw_ + 90); }

// Points and speeds must stay the same length, since Gap uses one index for both. A point within 1
// cm of the last one is merged and only updates the speed, as when Finish() follows a road's end.
void Track::AddLinePoint(Vec3 p) {
    auto& line = layout_.drivingLine;
    if (!line.points.empty() && Vec3::Distance(line.points.back(), p) < 0.01f) {
        line.speeds.back() = speed_;
        return;
    }
    line.points.push_back(p);
    line.speeds.push_back(speed_);
}

void Track::AddPiece(PieceKind kind, Vec3 center, Vec3 rotation, Vec3 size, Color color, std::string texture) {
    Piece piece;
    piece.kind = kind;
    piece.position = center;
    piece.rotation = rotation;
    piece.size = size;
    piece.color = color;
    piece.texture = std::move(texture);
    layout_.pieces.push_back(std::move(piece));
}

// Road pieces overlap at their joints so no seam shows between them. Where the road tips
// over a crest, though, each overlap would stand proud of the other's surface as a step; there
// the two tops meet edge to edge instead (the gap that opens is underneath, out of sight).
void Track::JoinRoadAt(Vec3 from, float slope) {
    if (!lastRoad_ || Vec3::Distance(lastRoad_->end, from) > 0.01f || slope >= lastRoad_->slope - 1e-4f) {
        joinTrim_ = false;
        return;
    }
    Piece& before = layout_.pieces[lastRoad_->piece];
    before.size.z -= kSeamOverlap / 2;
    before.position = before.position + engine::Quat::Euler(before.rotation) * Vec3{0, 0, -kSeamOverlap / 4};
    joinTrim_ = true;  // the next road piece gives up its back overlap
}

// A slab whose top runs along the centre line from `from` to `to`.
void Track::AddSlab(PieceKind kind, Vec3 from, Vec3 to, float yaw, float width, float roll, float thickness,
                    Color color, const char* texture) {
    const Vec3 d = to - from;
    const float run = std::sqrt(d.x * d.x + d.z * d.z);
    const float length = std::sqrt(run * run + d.y * d.y);
    const float pitch = -std::atan2(d.y, run) * engine::kRadToDeg;
    const engine::Quat q = engine::Quat::Euler({pitch, yaw, roll});
    Vec3 center = Vec3::Lerp(from, to, 0.5f) - q * Vec3{0, thickness / 2, 0};
    float overlap = kSeamOverlap;
    if (joinTrim_) {
        center = center + q * Vec3{0, 0, kSeamOverlap / 4};
        overlap -= kSeamOverlap / 2;
        joinTrim_ = false;
    }
    AddPiece(kind, center, {pitch, yaw, roll}, {width, thickness, length + overlap}, color, texture);
}

// The given centre is the bottom of the box, which grows upwards by size.y. Callers start at y =
// -1 and add 1 to the height, so the top lands at the level they computed.
void Track::AddFail(Vec3 footprintCenter, float yaw, Vec3 size) {
    Volume v;
    v.kind = VolumeKind::Fail;
    v.position = footprintCenter;
    v.yaw = yaw;
    v.size = size;
    v.center = {0, size.y / 2, 0};
    layout_.volumes.push_back(v);
}

void Track::AddHole(Vec3 centre, float across, float along, float failTop, bool water) {
    const Hole hole{centre, yaw_, across, along};
    layout_.holes.push_back(hole);
    AddHolePieces(layout_.pieces, hole, water);
    // The fail volume stands where it always has, and reaches on down to the hole's floor.
    const float depth = HoleDepth(water);
    AddFail({centre.x, -depth, centre.z}, yaw_, {across, failTop + depth, along});
}

// The origin is raised by kSpawnLift and the box lowered by the same amount, so the box still
// starts at road level. Changing one without the other would make it float or sink.
Volume Track::AcrossRoad(VolumeKind kind, Vec3 at, Vec3 size) const {
    Volume v;
    v.kind = kind;
    v.position = at + Vec3{0, kSpawnLift, 0};
    v.yaw = yaw_;
    v.size = size;
    v.center = {0, size.y / 2 - kSpawnLift, 0};
    return v;
}

// Covers the ground beside and below a raised stretch. The lower end sets the height: at 6 m the
// box spans -1 to 4.5, staying 1.5 m below the road so that driving on it does not touch the
// volume.
void Track::AddEdgeFail(Vec3 from, Vec3 to, float yaw, float width) {
    const float floor = std::min(from.y, to.y);
    if (!edges_ || floor <= kRaised) return;
    Vec3 mid = Vec3::Lerp(from, to, 0.5f);
    const Vec3 d = to - from;
    const float run = std::sqrt(d.x * d.x + d.z * d.z);
    AddFail({mid.x, -1, mid.z}, yaw, {width + 2 * kEdgeMargin, floor - 1.5f + 1, run});
}

void Track::AddSupports(Vec3 from, Vec3 to, float width) {
    const Vec3 d = to - from;
    const float run = std::sqrt(d.x * d.x + d.z * d.z);
    // Splits the run into equal shares with a pillar in the middle of each: 40 m gives 2 pillars,
    // at 10 and 30 m.
    const int count = std::max(1, static_cast<int>(run / kSupportSpacing));
    for (int i = 0; i < count; ++i) {
        const Vec3 top = Vec3::Lerp(from, to, (static_cast<float>(i) + 0.5f) / static_cast<float>(count));
        // Pillars stop 1 m below the line, at the underside of a slab of thickness 1. Stumps of
        // half a metre or less are skipped.
        const float height = top.y - 1;
        if (height <= 0.5f) continue;
        const float diameter = std::min(2.0f, width * 0.3f);
        AddPiece(PieceKind::Pillar, {top.x, height / 2, top.z}, {}, {diameter, height, diameter}, kPillar);
    }
}

// Common ending for pieces that leave no lip. Clearing the angle stops a later Gap from counting
// on an old ramp, and the cursor must move first because AfterPiece places its volume there.
void Track::EndPieceAt(Vec3 end) {
    pos_ = end;
    lipAngle_.reset();
    AddLinePoint(pos_);
    AfterPiece();
}

// Ramp sets the countdown to 2. In a Ramp, Gap, Landing, Road sequence the Gap does not count,
// Landing brings it to 1 and Road to 0, so the exit volume stands at the road's end.
void Track::AfterPiece() {
    if (exitCountdown_ > 0 && --exitCountdown_ == 0) {
        layout_.volumes.push_back(AcrossRoad(VolumeKind::RampExit, pos_, {width_ + 4, 8, 3}));
    }
}

void Track::Start() {
    // The start line is where the road begins; a vehicle waiting on it needs road under its
    // rear wheel too, so a short apron reaches back behind the line.
    const Vec3 apronFrom = pos_ - Forward() * kStartApron;
    // A low start is one solid block reaching 0.5 below ground: at y = 2 it is 2.5 high and spans
    // -0.5 to 2. A higher one is a 1 m slab.
    if (pos_.y <= kEmbankment) {
        const float height = pos_.y + 0.5f;
        const Vec3 mid = Vec3::Lerp(apronFrom, pos_, 0.5f);
        AddPiece(PieceKind::Road, {mid.x, pos_.y - height / 2, mid.z}, {0, yaw_, 0}, {width_, height, kStartApron},
                 layout_.look.road, "road");
    } else {
        AddSlab(PieceKind::Road, apronFrom, pos_, yaw_, width_, 0, 1, layout_.look.road, "road");
    }
    const Volume start = AcrossRoad(VolumeKind::Start, pos_, {width_ + 2, 6, 2});
    layout_.volumes.push_back(start);
    // Copied from the start volume, so it keeps the same size and heading and only moves 4 m
    // ahead.
    Volume camera = start;
    camera.kind = VolumeKind::StartingCamera;
    camera.position = start.position + Forward() * 4.0f;
    layout_.volumes.push_back(camera);
    AddLinePoint(pos_);
}

// Marks the cursor's place without moving it, so it belongs between the pieces it separates.
void Track::Checkpoint() {
    layout_.volumes.push_back(AcrossRoad(VolumeKind::Checkpoint, pos_, {width_ + 2, 6, 2}));
}

void Track::Finish() {
    // The qualified name is needed because inside this class plain Finish means the method.
    layout::Finish finish;
    finish.position = pos_;
    finish.yaw = yaw_;
    finish.width = width_ + 2;
    // Matches AddArchModel: a 10 m road gives a 12 m finish and half = 6.6, which puts two bursts
    // on the tower tops and one above the beam.
    const float half = finish.width / 2 + 0.6f;
    finish.confetti = {pos_ - Right() * half + Vec3{0, 7, 0}, pos_ + Right() * half + Vec3{0, 7, 0},
                       pos_ + Vec3{0, 7.5f, 0}};
    layout_.finishes.push_back(finish);
    layout_.volumes.push_back(AcrossRoad(VolumeKind::Finish, pos_, {finish.width, 7, 2}));
    AddLinePoint(pos_);
}

// A positive offset is to the right of the centre line, a negative one to the left.
void Track::Prop(int points, float offset, PropShape shape) {
    ScoringProp prop;
    prop.shape = shape;
    prop.position = pos_ + Right() * offset;
    prop.yaw = yaw_;
    prop.points = points;
    layout_.props.push_back(prop);
}

void Track::Road(float length, float climb, RoadStyle style, const Roadside& roadside) {
    const Vec3 from = pos_;
    const Vec3 to = pos_ + Forward() * length + Vec3{0, climb, 0};
    const Color color = style == RoadStyle::Deck ? kDeck : layout_.look.road;
    const std::size_t roadPiece = layout_.pieces.size();
    if (style == RoadStyle::Container && climb == 0 && from.y > 1) {
        // A stack of shipping containers, whole ones only, its top the road.
        const int tiers = std::max(1, static_cast<int>(std::lround(from.y / 2.6f)));
        const float tier = from.y / static_cast<float>(tiers);
        const int across = std::max(1, static_cast<int>(std::ceil(width_ / 2.45f)));
        const int along = std::max(1, static_cast<int>(std::lround(length / 12.0f)));
        const float w = width_ / static_cast<float>(across), l = length / static_cast<float>(along);
        for (int t = 0; t < tiers; ++t) {
            for (int a = 0; a < along; ++a) {
                for (int c = 0; c < across; ++c) {
                    const Vec3 center = from + Forward() * (l * (static_cast<float>(a) + 0.5f)) +
                                        Right() * (w * (static_cast<float>(c) + 0.5f) - width_ / 2);
                    const auto pick = static_cast<std::size_t>(t * 7 + a * 3 + c * 5 + static_cast<int>(from.x + from.z));
                    AddPiece(PieceKind::Container, {center.x, tier * (static_cast<float>(t) + 0.5f), center.z},
                             {0, yaw_, 0}, {w - 0.05f, tier - 0.02f, l - 0.1f},
                             kContainerColors[pick % kContainerColors.size()], "container");
                }
            }
        }
    } else if (climb == 0 && from.y <= kEmbankment) {
        JoinRoadAt(from, 0);
        const float height = from.y + 0.5f;
        const float backOverlap = joinTrim_ ? 0 : kSeamOverlap / 2;
        joinTrim_ = false;
        const Vec3 mid = from + Forward() * ((length - backOverlap + kSeamOverlap / 2) / 2);
        AddPiece(PieceKind::Road, {mid.x, from.y - height / 2, mid.z}, {0, yaw_, 0},
                 {width_, height, length + backOverlap + kSeamOverlap / 2}, color,
                 style == RoadStyle::Deck ? kDeckTexture : "road");
    } else {
        JoinRoadAt(from, climb / length);
        AddSlab(PieceKind::Road, from, to, yaw_, width_, 0, 1, color, style == RoadStyle::Deck ? kDeckTexture : "road");
        AddSupports(from, to, width_);
    }
    lastRoad_.reset();
    if (style != RoadStyle::Container || climb != 0 || from.y <= 1) lastRoad_ = RoadEnd{roadPiece, to, climb / length};
    AddEdgeFail(from, to, yaw_, width_);

    const Vec3 side = Right() * (width_ / 2);
    if (std::max(from.y, to.y) <= kEmbankment) {
        if (roadside.lampSpacing > 0) {
            for (float s = roadside.lampSpacing / 2; s < length; s += roadside.lampSpacing) {
                for (float sign : {-1.0f, 1.0f}) {
                    const Vec3 at = from + Forward() * s + side * sign + Right() * (sign * 1.2f);
                    AddPiece(PieceKind::LampPost, {at.x, 3.5f, at.z}, {0, yaw_, 0}, {0.25f, 7, 0.25f}, kPillar);
                }
            }
        }
        if (roadside.treeSpacing > 0) {
            for (float s = roadside.treeSpacing / 2; s < length; s += roadside.treeSpacing) {
                for (float sign : {-1.0f, 1.0f}) {
                    const float out = 6 + std::fmod(s * 0.37f, 5.0f);
                    const Vec3 at = from + Forward() * s + side * sign + Right() * (sign * out);
                    AddPiece(PieceKind::Tree, {at.x, 3, at.z}, {}, {3, 6, 3}, kLeaves);
                }
            }
        }
    }
    for (int i = 0; i < roadside.props; ++i) {
        const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(roadside.props);
        static constexpr float kLanes[] = {0, -0.25f, 0.25f};
        ScoringProp prop;
        prop.position = Vec3::Lerp(from, to, t) + Right() * (kLanes[i % 3] * width_);
        prop.yaw = yaw_;
        prop.points = roadside.propPoints;
        layout_.props.push_back(prop);
    }
    EndPieceAt(to);
}

// Unlike other pieces it keeps a lip for Gap, so it cannot end through EndPieceAt, which would
// clear the angle.
void Track::Ramp(float length, float angle, bool striped) {
    const float height = length * std::tan(Rad(angle));
    const Vec3 mid = pos_ + Forward() * (length / 2);
    if (height >= kBigRamp) {
        layout_.volumes.push_back(AcrossRoad(VolumeKind::RampEntry, pos_ - Forward() * 4.0f, {width_ + 4, 8, 3}));
    }
    AddPiece(PieceKind::Ramp, {mid.x, pos_.y + height / 2, mid.z}, {0, yaw_, 0}, {width_, height, length},
             striped ? Color::White() : layout_.look.accent, striped ? "ramp_stripes" : "");
    // Both ends are given at foot height, so the fail volume stays below the ramp's low end.
    AddEdgeFail(pos_, pos_ + Forward() * length, yaw_, width_);
    if (pos_.y > kEmbankment) AddSupports(pos_, pos_ + Forward() * length, width_);
    // Must run before the cursor moves and before the new countdown is set. An earlier ramp's exit
    // then lands at this ramp's foot, and this ramp does not use up one of its own two counts.
    AfterPiece();
    if (height >= kBigRamp) exitCountdown_ = 2;
    pos_ += Forward() * length + Vec3{0, height, 0};
    AddLinePoint(pos_);
    lipAngle_ = angle;
    // Index of the lip's line point, which was just added or merged and is therefore the last one.
    lipLinePoint_ = layout_.drivingLine.points.size() - 1;
}

std::optional<std::string> Track::Gap(float length, float drop, std::optional<GapFloor> floor) {
    const float angle = lipAngle_.value_or(0);
    const float speed = LaunchSpeed(angle, length + kLandingPast, drop);
    if (speed <= 0) return "no ramp before the gap and no drop after it: nothing carries a bike over";
    const Vec3 lip = pos_;
    const Vec3 land = pos_ + Forward() * length - Vec3{0, drop, 0};
    layout_.jumps.push_back({lip, angle, length, drop, speed});
    if (lipAngle_) {
        auto& speeds = layout_.drivingLine.speeds;
        const float target = speed * kJumpSpeedMargin;
        for (std::size_t i = lipLinePoint_ > 0 ? lipLinePoint_ - 1 : 0; i <= lipLinePoint_; ++i) {
            speeds[i] = std::max(speeds[i], target);
        }
    }
    const float top = std::max(1.0f, std::min(lip.y, land.y) - 2);
    const Vec3 mid = Vec3::Lerp(lip, land, 0.5f);
    const GapFloor shown = floor.value_or(top <= 4 ? GapFloor::Water : GapFloor::Void);
    const float across = width_ + 2 * kGapMargin;
    if (shown == GapFloor::Void) {
        AddFail({mid.x, -1, mid.z}, yaw_, {across, top + 1, length});
    } else {
        AddHole({mid.x, 0, mid.z}, across, length, top, shown == GapFloor::Water);
    }
    pos_ = land;
    lipAngle_.reset();
    AddLinePoint(pos_);
    return std::nullopt;
}

void Track::Landing(float length, float angle) {
    const float height = length * std::tan(Rad(angle));
    const Vec3 mid = pos_ + Forward() * (length / 2);
    AddPiece(PieceKind::Ramp, {mid.x, pos_.y - height / 2, mid.z}, {0, yaw_ + 180, 0}, {width_, height, length},
             Color::White(), "ramp_stripes");
    const Vec3 end = pos_ + Forward() * length - Vec3{0, height, 0};
    if (end.y > 1) {
        // The landing's foot rests on a block down to the ground.
        AddPiece(PieceKind::Road, {mid.x, (end.y - 0.5f) / 2, mid.z}, {0, yaw_, 0}, {width_, end.y + 0.5f, length},
                 kDeck, kDeckTexture);
    }
    AddEdgeFail(pos_, end, yaw_, width_);
    EndPieceAt(end);
}

void Track::Drop(float height) {
    // The next piece starts right under the ledge; the bike comes down a little way ahead.
    pos_ += Vec3{0, -height, 0};
    lipAngle_.reset();
    // The line point lies as far ahead as the ledge is high, 2 m for a 2 m drop, while the cursor
    // itself stays at the ledge.
    AddLinePoint(pos_ + Forward() * height);
}

void Track::Turn(float angle, float radius, float bank, float climb) {
    const int segments = std::max(
        1, static_cast<int>(std::ceil(std::fabs(angle) / SegmentDegrees(angle, radius, climb, width_))));
    const float step = angle / static_cast<float>(segments);
    const float sign = angle > 0 ? 1.0f : -1.0f;
    const float chord = 2 * radius * std::sin(Rad(std::fabs(step)) / 2);
    const float rise = climb / static_cast<float>(segments);
    const PieceKind kind = climb != 0 ? PieceKind::Spiral : (bank != 0 ? PieceKind::Bank : PieceKind::Road);
    // A climbing turn's ends meet pieces that lie flat across: its bank eases in over as many
    // segments as keep each edge's lift within kBankStep, and out again the same way.
    const int easing = climb != 0 && bank != 0
                           ? static_cast<int>(std::ceil(width_ / 2 * std::sin(Rad(bank)) / kBankStep))
                           : 0;
    const auto bankOf = [&](int i) {
        if (easing == 0) return bank;
        const int fromEnd = std::min(i, segments - 1 - i);
        return bank * std::min(1.0f, static_cast<float>(fromEnd) / static_cast<float>(easing));
    };
    if (climb != 0) JoinRoadAt(pos_, rise / chord);
    const Vec3 start = pos_;
    std::size_t lastSegment = 0;
    for (int i = 0; i < segments; ++i) {
        const float heading = yaw_ + step / 2;
        const Vec3 from = pos_;
        const Vec3 to = pos_ + Heading(heading) * chord + Vec3{0, rise, 0};
        // Each segment reaches on past the joints with its neighbours far enough for their
        // outer corners to meet, so no dark wedge opens on the outside of the turn. On a climb
        // a segment rises on past the joint, standing proud of the next one on the outside of
        // the turn by about twice the reach times the slope, so there the reach alone closes
        // the joint, without the seam's overlap on top of it. A level bend's own two ends meet
        // straight pieces, or a ledge, and stay where they are; a climbing turn's, half a
        // segment's turn off the pieces before and after it, reach on to their edges, so no
        // wedge opens there when a crest trims the overlap at the joint away.
        const Vec3 along = (to - from).Normalized();
        const float corner = width_ / 2 * std::tan(Rad(std::fabs(step)) / 2);
        const Vec3 reach = along * (corner - (climb != 0 ? kSeamOverlap / 2 : 0.0f));
        const Vec3 end = climb != 0 ? along * corner : Vec3{};
        const Vec3 back = i > 0 ? reach : end, ahead = i + 1 < segments ? reach : end;
        lastSegment = layout_.pieces.size();
        // Raising the outer edge: a right turn tilts the surface down to the right.
        AddSlab(kind, from - back, to + ahead, heading, width_, -sign * bankOf(i), 1, layout_.look.road, "road");
        if (climb != 0) {
            // The fine segments share the road's markings, a run of them to each length of the
            // texture, instead of each squeezing all of it in.
            const int span = std::max(1, static_cast<int>(std::lround(kRoadMarkingsLength / chord)));
            Piece& segment = layout_.pieces[lastSegment];
            segment.uvScale = {1.0f / static_cast<float>(span), 1};
            segment.uvOffset = {static_cast<float>(i % span) / static_cast<float>(span), 0};
        }
        if (climb == 0) {
            AddEdgeFail(from, to, heading, width_);
            if (std::min(from.y, to.y) > kEmbankment) AddSupports(from, to, width_);
        }
        pos_ = to;
        yaw_ += step;
        AddLinePoint(pos_);
    }
    // A climbing turn's last segment joins the road after it as a straight piece would.
    lastRoad_.reset();
    if (climb != 0) lastRoad_ = RoadEnd{lastSegment, pos_, rise / chord};
    if (climb != 0 && std::fabs(angle) >= 300) {
        // A climbing spiral winds round a tower: supports under it would cut through the loop below.
        const Vec3 center = start + Heading(yaw_ - step * static_cast<float>(segments) + 90 * sign) * radius;
        const float diameter = 2 * (radius - width_ / 2 - 0.5f);
        const float top = std::max(start.y, pos_.y);
        if (diameter > 1) {
            AddPiece(PieceKind::Pillar, {center.x, top / 2, center.z}, {}, {diameter, top, diameter}, kPillar);
        }
    }
    lipAngle_.reset();
    AfterPiece();
}

void Track::Plank(float length, float width, std::optional<GapFloor> floor) {
    const Vec3 from = pos_;
    const Vec3 to = pos_ + Forward() * length;
    AddSlab(PieceKind::Plank, from, to, yaw_, width, 0, 0.4f, kPlank, "");
    const float top = std::max(1.0f, from.y - 1.5f);
    const Vec3 mid = Vec3::Lerp(from, to, 0.5f);
    const float across = width_ + 2 * kEdgeMargin;
    if (floor.value_or(GapFloor::Water) == GapFloor::Void) {
        AddFail({mid.x, -1, mid.z}, yaw_, {across, top + 1, length});
    } else {
        AddHole({mid.x, 0, mid.z}, across, length, top, floor != GapFloor::Pit);
    }
    EndPieceAt(to);
}

void Track::Slalom(float length, int count, float offset) {
    const Vec3 from = pos_;
    const Vec3 to = pos_ + Forward() * length;
    Road(length, 0, RoadStyle::Asphalt, {});
    // Road() has already put the line's end point; the weave goes in before it.
    auto& line = layout_.drivingLine;
    const Vec3 end = line.points.back();
    line.points.pop_back();
    line.speeds.pop_back();
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i + 1) / static_cast<float>(count + 1);
        // Pillars alternate right and left while the line passes on the opposite side at 80% of
        // the offset: with offset 2 the first pillar is at +2 and the line at -1.6.
        const float sign = i % 2 == 0 ? 1.0f : -1.0f;
        const Vec3 at = Vec3::Lerp(from, to, t);
        const Vec3 pillar = at + Right() * (sign * offset);
        AddPiece(PieceKind::Pillar, pillar + Vec3{0, 1.5f, 0}, {}, {1.2f, 3, 1.2f}, layout_.look.accent, "pillar_stripes");
        AddLinePoint(at - Right() * (sign * offset * 0.8f));
    }
    AddLinePoint(end);
}

// Upward steps become short 18 degree kickers, about 3.1 m long for a 1 m rise; zero or negative
// rises go through Drop. The level Road after a kicker clears its lip.
void Track::Stairs(int count, float rise, float step) {
    constexpr float kKickerAngle = 18.0f;
    for (int i = 0; i < count; ++i) {
        if (rise > 0) {
            Ramp(rise / std::tan(Rad(kKickerAngle)), kKickerAngle, false);
        } else {
            Drop(-rise);
        }
        Road(step, 0, RoadStyle::Deck, {});
    }
}

void Track::QuarterPipe(float radius) {
    constexpr int kSlabs = 7;
    constexpr float kTop = 84.0f;
    const Vec3 base = pos_;
    // Point on a circle whose centre is straight above the base, so the curve starts level and
    // steepens. The 7 slabs cover 12 degrees each and stop at 84, just short of vertical.
    auto arc = [&](float degrees) {
        return base + Forward() * (radius * std::sin(Rad(degrees))) + Vec3{0, radius * (1 - std::cos(Rad(degrees))), 0};
    };
    for (int i = 0; i < kSlabs; ++i) {
        const float a0 = kTop * static_cast<float>(i) / kSlabs, a1 = kTop * static_cast<float>(i + 1) / kSlabs;
        AddSlab(PieceKind::QuarterPipe, arc(a0), arc(a1), yaw_, width_, 0, 0.6f, Color::White(), "ramp_stripes");
    }
    const Vec3 back = arc(kTop) + Forward() * 1.5f;
    AddPiece(PieceKind::Road, {back.x, back.y / 2, back.z}, {0, yaw_, 0}, {width_, back.y, 2}, kDeck);
    // The cursor stays at the foot and no line point is added, so a piece laid next would start
    // there.
    lipAngle_.reset();
}

}  // namespace game::layout
