/*
 * Walks the road elements in order and turns them into scene pieces and a driving line.
 * ReadTrackLayout reads the header attributes into a Turtle, and each element then adds its
 * pieces, points and speeds at the turtle's place before moving it on. An element whose required
 * attribute is missing or bad adds an error and nothing else, so a layout comes back even from a
 * faulty document. Gap points carry NaN as their height until FillGapHeights runs, which needs the
 * whole line. The last step compares the end with the start to decide between laps and a single
 * run.
 */
#include "scenes/ProvingGroundLayout.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <pugixml.hpp>

namespace game::scenes {
namespace {

using engine::Color;
using engine::PrimitiveMesh;
using engine::Vec3;

constexpr Color kRoadColor{0.32f, 0.33f, 0.36f};
constexpr Color kRampColor{0.95f, 0.55f, 0.12f};
constexpr Color kBumpColor{0.95f, 0.8f, 0.2f};
constexpr Color kLandingColor{0.2f, 0.55f, 0.9f};
// Upper limits in metres: Points rounds the count up, so a 12 m straight gets 3 points 4 m apart.
constexpr float kLinePointSpacing = 5;
constexpr float kSlopePointSpacing = 2;
constexpr float kMaxTurnStep = 7.5f;  // degrees of turn per road piece

// Marks a height still to be filled in. NaN is unequal even to itself, so test for it with
// std::isnan.
constexpr float kNoHeight = std::numeric_limits<float>::quiet_NaN();

// `at` is the centre of the road surface where the next element begins. Road, Wedge and Points
// only build from it; Turn and Advance move it. Movement is horizontal, so the turtle is back at
// road level after a ramp.
class Turtle {
public:
    // Keeps a reference to `out` and a view of `file`, so both must outlive the turtle.
    Turtle(TrackLayout& out, std::string_view file) : out_(out), file_(file) {}

    float width = 9, depth = 3, speed = 16;
    Vec3 at;
    float heading = 0;

    Vec3 Direction() const { return {std::sin(heading * engine::kDegToRad), 0, std::cos(heading * engine::kDegToRad)}; }

    void Error(const pugi::xml_node& node, const std::string& problem) {
        out_.errors.push_back(std::string(file_) + ": <" + node.name() + "> (element " + std::to_string(index_) + "): " +
                              problem);
    }

    // A number attribute inside [min, max] into `out`; a missing optional one leaves `out` as it is.
    bool Number(const pugi::xml_node& node, const char* name, float min, float max, float& out, bool required = true) {
        pugi::xml_attribute a = node.attribute(name);
        if (!a) {
            if (required) Error(node, std::string(name) + " is missing");
            return !required;
        }
        std::string_view text = a.value();
        float value = 0;
        auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        // from_chars stops at the first character it can't use, so "12m" would pass as 12 without
        // the end check. It also accepts "inf" and "nan", and a NaN would slip through both range
        // comparisons below.
        if (ec != std::errc() || ptr != text.data() + text.size() || !std::isfinite(value)) {
            Error(node, std::string(name) + " \"" + std::string(text.substr(0, 40)) + "\" is not a number");
            return false;
        }
        if (value < min || value > max) {
            Error(node, std::string(name) + " " + std::string(text) + " is out of range");
            return false;
        }
        // Written only after every check, so a failure leaves the caller's default in place.
        out = value;
        return true;
    }

    // Called for unknown and skipped elements too, so the number in an error matches the element's
    // place in the road.
    void Next() { ++index_; }

    // The centre lies half the depth down, which puts the top face at road level. The extra 0.05 m
    // pushes each end 2.5 cm into its neighbour, so no seam opens.
    void Road(float length, const char* name) {
        const Vec3 dir = Direction();
        Piece(name, PrimitiveMesh::Box, at + dir * (length / 2) + Vec3{0, -depth / 2, 0}, heading, {width, depth, length + 0.05f},
              kRoadColor);
    }

    // A wedge on the road rising `height` over `length` (falling, when `falling`).
    void Wedge(const char* name, float startOffset, float length, float height, bool falling, Color color) {
        const Vec3 dir = Direction();
        // Raised by half its height, the wedge stands on the road; a falling one is the same mesh
        // turned half a circle.
        Piece(name, PrimitiveMesh::Ramp, at + dir * (startOffset + length / 2) + Vec3{0, height / 2, 0},
              falling ? heading + 180 : heading, {width, height, length}, color);
    }

    // Samples the start and the inside of an element but not its end, where the next element puts
    // its own first point. With length 12 and spacing 5, t is 0, 1/3 and 2/3.
    void Points(float length, float spacing, float pointSpeed, float (*heightAt)(float t, float h), float h) {
        const Vec3 dir = Direction();
        const int n = std::max(1, static_cast<int>(std::ceil(length / spacing)));
        for (int i = 0; i < n; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(n);
            Vec3 p = at + dir * (length * t);
            p.y = heightAt ? heightAt(t, h) : 0.0f;
            Point(p, pointSpeed);
        }
    }

    // Adds to both lists at once, because speeds[i] belongs to line[i].
    void Point(Vec3 p, float pointSpeed) {
        out_.line.push_back(p);
        out_.speeds.push_back(pointSpeed);
    }

    // Call it last for an element: pieces and points are placed from its starting position.
    void Advance(float length) { at = at + Direction() * length; }

    // Replaces the arc by equal chords. For 90 degrees at radius 25 that is 12 steps of 7.5
    // degrees, each about 3.27 m long. Turning half a step before and half after each chord keeps
    // the corners on the arc and ends at the start heading plus `angle`.
    void Turn(float angle, float radius, float pointSpeed) {
        const int steps = std::max(1, static_cast<int>(std::ceil(std::abs(angle) / kMaxTurnStep)));
        const float step = angle / static_cast<float>(steps);
        const float chord = 2 * radius * std::sin(std::abs(step) * 0.5f * engine::kDegToRad);
        for (int i = 0; i < steps; ++i) {
            Point(at, pointSpeed);
            heading += step / 2;
            // Longer than the chord, so the outer edges of neighbouring pieces meet.
            const float overlap = width * std::tan(std::abs(step) * 0.5f * engine::kDegToRad) + 0.1f;
            const Vec3 dir = Direction();
            Piece("Road", PrimitiveMesh::Box, at + dir * (chord / 2) + Vec3{0, -depth / 2, 0}, heading,
                  {width, depth, chord + overlap}, kRoadColor);
            at = at + dir * chord;
            heading += step / 2;
        }
    }

    void Piece(const char* name, PrimitiveMesh mesh, Vec3 position, float yaw, Vec3 scale, Color color) {
        out_.pieces.push_back({name, mesh, position, yaw, scale, color});
    }

private:
    TrackLayout& out_;
    std::string_view file_;
    int index_ = 1;
};

// Height profiles for Points: t is the fraction of the element already covered, h its full height.
float Flat(float, float) { return 0; }
float Rising(float t, float h) { return t * h; }
float Falling(float t, float h) { return (1 - t) * h; }
float Hump(float t, float h) { return t < 0.5f ? 2 * t * h : 2 * (1 - t) * h; }

// Points over a gap have no road under them: they run straight from the ramp's lip to the
// landing's top, which is where the driver should be flying.
void FillGapHeights(TrackLayout& out) {
    const int n = static_cast<int>(out.line.size());
    for (int i = 0; i < n; ++i) {
        if (!std::isnan(out.line[i].y)) continue;
        // `a` is the last known point before the run of NaNs, or -1 if the line opens with a gap;
        // `b` becomes the first known point after it.
        int a = i - 1, b = i;
        while (b < n && std::isnan(out.line[b].y)) ++b;
        // A gap with nothing before it starts from 0, and one with nothing after it stays level.
        const float from = a >= 0 ? out.line[a].y : 0.0f, to = b < n ? out.line[b].y : from;
        for (int k = i; k < b; ++k) {
            // Counted from `a`, so the known ends are t 0 and 1: three points between heights 2
            // and 1.6 get 1.9, 1.8 and 1.7.
            const float t = static_cast<float>(k - a) / static_cast<float>(b - a);
            out.line[k].y = engine::Lerp(from, to, t);
        }
        i = b;
    }
}

}  // namespace

TrackLayout ReadTrackLayout(std::string_view xml, std::string_view fileName) {
    TrackLayout out;
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
    pugi::xml_node root = doc.child("provingGround");
    pugi::xml_node road = root.child("road");
    // Looking up a child of an empty pugixml node gives another empty node, so all three can be
    // tested together.
    if (!parsed || !root || !road) {
        out.errors.push_back(std::string(fileName) + ": " +
                             (!parsed ? std::string("not readable XML: ") + parsed.description()
                                      : std::string(root ? "no <road> element" : "no <provingGround> element")));
        return out;
    }
    Turtle t(out, fileName);
    float vehicle = 0;
    // An absent attribute also returns true and gives 0. Fractions are cut off, so 2.7 selects
    // vehicle 2.
    if (t.Number(root, "vehicle", 0, 14, vehicle, false)) out.vehicle = static_cast<int>(vehicle);
    t.Number(road, "width", 3, 40, t.width, false);
    t.Number(road, "depth", 0.5f, 20, t.depth, false);
    t.Number(road, "speed", 1, 100, t.speed, false);
    t.Number(road, "x", -10000, 10000, t.at.x, false);
    t.Number(road, "z", -10000, 10000, t.at.z, false);
    t.Number(road, "heading", -360, 360, t.heading, false);
    // Taken before the walk moves the turtle; the lap test at the end needs the original place and
    // heading.
    out.start = t.at;
    out.startYawDegrees = t.heading;
    // Road tops are at 0, so the ground meets the undersides of the road boxes.
    out.groundHeight = -t.depth;

    for (pugi::xml_node e : road.children()) {
        if (e.type() != pugi::node_element) continue;
        const std::string_view kind = e.name();
        float speed = t.speed;
        // A bad speed is reported, but the element is still built with the road's speed.
        t.Number(e, "speed", 1, 100, speed, false);
        float length = 0, height = 0, angle = 0, radius = 0;
        if (kind == "straight") {
            if (t.Number(e, "length", 0.5f, 2000, length)) {
                t.Road(length, "Road");
                t.Points(length, kLinePointSpacing, speed, Flat, 0);
                t.Advance(length);
            }
        } else if (kind == "turn") {
            if (t.Number(e, "angle", -360, 360, angle) && t.Number(e, "radius", 3, 1000, radius)) t.Turn(angle, radius, speed);
        } else if (kind == "bump" || kind == "ramp" || kind == "landing") {
            if (t.Number(e, "length", 0.5f, 200, length) && t.Number(e, "height", 0.05f, 30, height)) {
                t.Road(length, "Road");
                if (kind == "bump") {
                    // Two wedges back to back. A bump 4 m long and 0.3 high gets points at heights
                    // 0, 0.15, 0.3 and 0.15.
                    t.Wedge("BumpUp", 0, length / 2, height, false, kBumpColor);
                    t.Wedge("BumpDown", length / 2, length / 2, height, true, kBumpColor);
                    t.Points(length, 1, speed, Hump, height);
                } else if (kind == "ramp") {
                    t.Wedge("Ramp", 0, length, height, false, kRampColor);
                    t.Points(length, kSlopePointSpacing, speed, Rising, height);
                    // Points leaves out the end, so the lip is added here; a gap that follows
                    // takes its starting height from it.
                    t.Point(t.at + t.Direction() * length + Vec3{0, height, 0}, speed);
                } else {
                    t.Wedge("Landing", 0, length, height, true, kLandingColor);
                    t.Points(length, kSlopePointSpacing, speed, Falling, height);
                }
                t.Advance(length);
            }
        } else if (kind == "gap") {
            if (t.Number(e, "length", 0.5f, 100, length)) {
                const Vec3 dir = t.Direction();
                const int n = std::max(1, static_cast<int>(std::ceil(length / kSlopePointSpacing)));
                // Starts at 1 because the previous element's end is at 0. An 8 m gap gets 3
                // points, one of 2 m or less gets none.
                for (int i = 1; i < n; ++i) {
                    Vec3 p = t.at + dir * (length * static_cast<float>(i) / static_cast<float>(n));
                    p.y = kNoHeight;
                    t.Point(p, speed);
                }
                t.Advance(length);
            }
        } else {
            t.Error(e, "is not a road element (straight, turn, bump, ramp, gap, landing)");
        }
        t.Next();
    }
    FillGapHeights(out);

    // A road that comes back to where it began, facing the same way, is driven in laps.
    const float miss = Vec3::Distance(Vec3{t.at.x, 0, t.at.z}, Vec3{out.start.x, 0, out.start.z});
    // Full circles fold to 0, but rounding can leave a value just under 360, so the test below
    // accepts both ends.
    const float turnedBy = std::fmod(std::abs(t.heading - out.startYawDegrees), 360.0f);
    out.loop = out.line.size() >= 3 && miss < 1.0f && (turnedBy < 1.0f || turnedBy > 359.0f);
    if (!out.loop && !out.line.empty()) {
        out.errors.push_back(std::string(fileName) + ": the road ends " + std::to_string(static_cast<int>(miss + 0.5f)) +
                             " m from its start; it is driven once, not in laps");
        // An open road has no next element to supply its final point, so it is added here with its
        // speed.
        out.line.push_back(t.at);
        out.speeds.push_back(t.speed);
    }
    return out;
}

}  // namespace game::scenes
