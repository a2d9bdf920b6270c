// The reference driver's mind, free of the engine: given where the vehicle is and how it
// moves, the inputs a player would give to follow a line. Steering is pure pursuit (aim the
// front wheel so the rear axle arcs through a point one look-ahead along the line, the
// look-ahead growing with speed); the speed comes from the line's own speeds and its
// curvature, braking early enough for what lies ahead; in the air it holds the bike straight
// and pitches it to the slope it will land on.
#pragma once

#include <vector>

#include "engine/Math.h"
#include "vehicle/VehicleController.h"
#include "vehicle/VehicleDefinition.h"

namespace vehicle {

struct VehicleState {
    engine::Vec3 position;  // centre of mass
    engine::Vec3 forward;
    engine::Vec3 up;
    float speed = 0;        // m/s along forward
    bool grounded = true;
    engine::Vec3 velocity;  // m/s
};

class PursuitDriver {
public:
    // `speeds` is empty or one target per point; a loop joins the last point to the first.
    PursuitDriver(std::vector<engine::Vec3> points, std::vector<float> speeds, bool loop, const VehicleDefinition& vehicle);

    bool usable() const { return points_.size() >= 2; }
    DriveInputs Drive(const VehicleState& state, float dt);

    float length() const { return total_; }
    float distanceAlong() const { return along_; }     // arc length of the nearest point of the line
    int lapsFinished() const { return laps_; }
    float lastLapSeconds() const { return lastLap_; }
    bool reachedEnd() const { return reachedEnd_; }    // an open line: within reach of its last point
    float LookAhead(float speed) const;
    float TargetSpeed() const { return targetSpeed_; }

private:
    int SegmentCount() const;
    int Next(int i) const { return (i + 1) % static_cast<int>(points_.size()); }
    // Where a distance along the line lies: its segment and how far into it (0 to 1); segment
    // -1 on a line of a single point.
    struct Span {
        int segment;
        float t;
    };
    Span SpanAt(float along) const;
    void Track(engine::Vec3 position);
    engine::Vec3 PointAt(float along) const;
    float LimitAt(float along) const;
    float Wrap(float along) const;
    void PlanSpeeds();

    std::vector<engine::Vec3> points_;
    std::vector<float> lineSpeeds_;
    bool loop_;
    VehicleDefinition vehicle_;
    std::vector<float> at_;     // arc length at each point
    std::vector<float> limit_;  // planned speed at each point
    float total_ = 0;
    int segment_ = -1;
    float along_ = 0;
    float travelled_ = 0;       // unwrapped progress since the start
    float lapStart_ = 0;
    float clock_ = 0;
    float lastLap_ = 0;
    int laps_ = 0;
    bool reachedEnd_ = false;
    float targetSpeed_ = 0;
};

}  // namespace vehicle
