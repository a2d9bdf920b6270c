/*
 * Follows a polyline in two stages: construction measures arc lengths and plans a speed limit for
 * each point, then each Drive call projects the vehicle onto the line and turns the point and
 * limits ahead into steering, gas, brake and boost. Places on the line are passed around as arc
 * length, which SpanAt converts to a segment and a fraction. Drive calls must follow one another
 * in time, because the segment search, progress and lap clock continue from the previous call.
 */
#include "vehicle/PursuitDriver.h"

#include <algorithm>
#include <cmath>

#include "vehicle/VehicleDynamics.h"

namespace vehicle {
namespace {

using engine::Vec3;

constexpr float kGravity = 9.81f;
constexpr float kBrakingDecel = 4.5f;    // m/s^2 the plan counts on, well inside the brakes
constexpr float kCornerGripShare = 0.55f;  // of the tyres' grip a corner may use

Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }

// Curvature (1/m) of the circle through three points, seen from above.
float Curvature(Vec3 a, Vec3 b, Vec3 c) {
    a = Flat(a), b = Flat(b), c = Flat(c);
    const float ab = (b - a).Length(), bc = (c - b).Length(), ca = (a - c).Length();
    // Coincident points would divide by zero, so they count as straight.
    if (ab < 1e-3f || bc < 1e-3f || ca < 1e-3f) return 0;
    const float twiceArea = std::abs(Vec3::Cross(b - a, c - a).y);
    // Four times the triangle's area over the product of its sides is 1/radius: (-10, 0), (0, 10),
    // (10, 0) give 2 * 200 / 4000 = 0.1, a 10 m radius.
    return 2 * twiceArea / (ab * bc * ca);
}

}  // namespace

PursuitDriver::PursuitDriver(std::vector<Vec3> points, std::vector<float> speeds, bool loop, const VehicleDefinition& vehicle)
    : points_(std::move(points)), lineSpeeds_(std::move(speeds)), loop_(loop), vehicle_(vehicle) {
    // A speed list of the wrong length is dropped whole, and PlanSpeeds falls back to 92% of top
    // speed.
    if (lineSpeeds_.size() != points_.size()) lineSpeeds_.clear();
    at_.assign(points_.size(), 0);
    for (std::size_t i = 1; i < points_.size(); ++i) at_[i] = at_[i - 1] + Vec3::Distance(points_[i - 1], points_[i]);
    total_ = points_.empty() ? 0 : at_.back();
    // The closing segment is counted only in total_; at_ has no entry for its end, so SpanAt uses
    // total_ there.
    if (loop_ && points_.size() >= 2) total_ += Vec3::Distance(points_.back(), points_.front());
    PlanSpeeds();
}

int PursuitDriver::SegmentCount() const {
    const int n = static_cast<int>(points_.size());
    return loop_ ? n : n - 1;
}

// An open line clamps, so looking past its end keeps aiming at the last point. On a 100 m loop, -3
// becomes 97, since fmod keeps the sign.
float PursuitDriver::Wrap(float along) const {
    if (!loop_) return std::clamp(along, 0.0f, total_);
    along = std::fmod(along, total_);
    return along < 0 ? along + total_ : along;
}

void PursuitDriver::PlanSpeeds() {
    const int n = static_cast<int>(points_.size());
    // A line's own speeds may ask for more than the top speed: the driver boosts for them.
    limit_.assign(points_.size(), vehicle_.topSpeed * 0.92f);
    if (!lineSpeeds_.empty()) limit_ = lineSpeeds_;
    if (n < 3) return;
    for (int i = 0; i < n; ++i) {
        const bool ends = !loop_ && (i == 0 || i == n - 1);
        if (ends) continue;
        const float k = Curvature(points_[(i + n - 1) % n], points_[i], points_[(i + 1) % n]);
        // The fastest speed at which v^2 * k stays within the grip share: with grip 1 and a 20 m
        // radius, sqrt(0.55 * 9.81 * 20) is about 10.4 m/s.
        if (k > 1e-4f) limit_[i] = std::min(limit_[i], std::sqrt(kCornerGripShare * vehicle_.grip * kGravity / k));
    }
    // Backwards from every slow point, so the brakes come on in time (twice round a loop).
    const int passes = loop_ ? 2 : 1;
    // The first pass reads point 0's limit at the seam before that limit is lowered; the second
    // carries the lowered value back across it.
    for (int pass = 0; pass < passes; ++pass) {
        for (int i = n - 2 + (loop_ ? 1 : 0); i >= 0; --i) {
            const int j = (i + 1) % n;
            const float d = Vec3::Distance(points_[i], points_[j]);
            // From v^2 = v0^2 + 2ad: 20 m before a 10 m/s point the limit is sqrt(100 + 180),
            // about 16.7 m/s.
            limit_[i] = std::min(limit_[i], std::sqrt(limit_[j] * limit_[j] + 2 * kBrakingDecel * d));
        }
    }
}

// Finds the nearest place on the line, searching around the last segment first, and adds the
// movement since the previous call to travelled_.
void PursuitDriver::Track(Vec3 position) {
    const int segments = SegmentCount();
    auto distanceTo = [&](int s, float& t) {
        Vec3 a = points_[s], b = points_[Next(s)];
        Vec3 ab = b - a;
        const float len2 = Vec3::Dot(ab, ab);
        t = len2 > 0 ? std::clamp(Vec3::Dot(position - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
        return Vec3::Distance(position, a + ab * t);
    };
    int first = 0, count = segments;
    if (segment_ >= 0) {
        // Near where it was: a line that passes close to itself (a loop's start and end, a
        // road under a jump) must not make the driver skip ahead or back.
        first = segment_ - 2;
        count = 12;
    }
    float best = 1e30f, bestT = 0;
    int bestSegment = std::max(segment_, 0);
    auto search = [&](int from, int n) {
        for (int k = 0; k < n; ++k) {
            int s = from + k;
            if (loop_) {
                // The second modulo handles negative indices: -2 of 10 segments becomes 8.
                s = ((s % segments) + segments) % segments;
            } else if (s < 0 || s >= segments) {
                continue;
            }
            float t = 0;
            const float d = distanceTo(s, t);
            if (d < best) {
                best = d;
                bestT = t;
                bestSegment = s;
            }
        }
    };
    search(first, count);
    // Far from the line near its last place (moved back to a checkpoint): look everywhere.
    constexpr float kLost = 12.0f;
    const bool relocated = segment_ >= 0 && best > kLost;
    if (relocated) search(0, segments);
    const float previous = along_;
    segment_ = bestSegment;
    const float segmentLength = Vec3::Distance(points_[segment_], points_[Next(segment_)]);
    along_ = at_[static_cast<std::size_t>(segment_)] + bestT * segmentLength;
    float step = relocated ? 0.0f : along_ - previous;
    // Crossing the seam of a 100 m loop from 99 to 1 reads as -98; adding the length makes it +2.
    if (loop_) {
        if (step > total_ / 2) step -= total_;
        if (step < -total_ / 2) step += total_;
    }
    travelled_ += step;
}

PursuitDriver::Span PursuitDriver::SpanAt(float along) const {
    along = Wrap(along);
    const int segments = SegmentCount();
    for (int s = 0; s < segments; ++s) {
        const float start = at_[static_cast<std::size_t>(s)];
        const float end = s + 1 < static_cast<int>(at_.size()) ? at_[static_cast<std::size_t>(s + 1)] : total_;
        // The last segment also takes whatever rounding leaves beyond its end.
        if (along <= end || s == segments - 1) {
            return {s, end > start ? std::clamp((along - start) / (end - start), 0.0f, 1.0f) : 0.0f};
        }
    }
    return {-1, 0};
}

Vec3 PursuitDriver::PointAt(float along) const {
    const Span span = SpanAt(along);
    if (span.segment < 0) return points_.back();
    return Vec3::Lerp(points_[span.segment], points_[Next(span.segment)], span.t);
}

float PursuitDriver::LimitAt(float along) const {
    const Span span = SpanAt(along);
    if (span.segment < 0) return limit_.back();
    return engine::Lerp(limit_[span.segment], limit_[Next(span.segment)], span.t);
}

float PursuitDriver::LookAhead(float speed) const {
    // At 10 m/s this is 7 m; the lower bound holds below about 3.3 m/s and the upper above about
    // 43 m/s.
    return std::clamp(2.5f + 0.45f * std::abs(speed), 4.0f, 22.0f);
}

DriveInputs PursuitDriver::Drive(const VehicleState& state, float dt) {
    DriveInputs in;
    if (!usable()) return in;
    clock_ += dt;
    Track(state.position);
    if (loop_ && travelled_ - lapStart_ >= total_) {
        // Advancing by exactly one length, not to travelled_, keeps the overshoot as progress in
        // the next lap.
        lapStart_ += total_;
        lastLap_ = clock_;
        clock_ = 0;
        ++laps_;
    }
    if (!loop_ && total_ - along_ < 2.0f) reachedEnd_ = true;

    const float speed = state.speed;
    if (!state.grounded) {
        // Line the bike up with the slope a little way ahead, where the wheels will come down.
        const float ahead = along_ + std::max(speed, 0.0f) * 0.45f + 1.0f;
        // The slope is taken over 2 m. Beyond the end of an open line both points clamp to the
        // last one and the pitch is 0.
        const Vec3 slope = PointAt(ahead + 1.0f) - PointAt(ahead - 1.0f);
        const float slopePitch = std::atan2(slope.y, Flat(slope).Length());
        const float reach = std::min(VehicleDynamics::kAirPitchReach * std::max(vehicle_.airControl, 0.1f),
                                     VehicleDynamics::kMaxAirPitchReach);
        // The pitch error as a share of reach: half the reach asks for half input, positive on the
        // gas, negative on the brake. Steering keeps its default.
        const float input = std::clamp((slopePitch - VehicleDynamics::FlightPitch(state.velocity)) / reach, -1.0f, 1.0f);
        in.gas = std::max(input, 0.0f);
        in.brake = std::max(-input, 0.0f);
        targetSpeed_ = LimitAt(along_);
        return in;
    }

    // Pure pursuit from the rear axle.
    const Vec3 forward = Flat(state.forward).Normalized();
    const Vec3 right = Vec3::Cross(Vec3::Up(), forward);
    const Vec3 rear = state.position - forward * (vehicle_.wheelbase * 0.5f);
    const Vec3 target = PointAt(along_ + LookAhead(speed));
    const Vec3 toTarget = Flat(target - rear);
    const float x = Vec3::Dot(toTarget, right), z = Vec3::Dot(toTarget, forward);
    const float d2 = std::max(x * x + z * z, 1e-3f);
    float steerDegrees;
    // A target straight behind has x near 0, which the arc formula would read as straight on, so
    // anything level with or behind the axle asks for a hard turn.
    if (z <= 0) {
        steerDegrees = x >= 0 ? 90.0f : -90.0f;
    } else {
        // The arc through the rear axle and the target: 2 m right and 10 m ahead gives 4 / 104, or
        // about 3.3 degrees with a 1.5 m wheelbase.
        const float curvature = 2 * x / d2;
        steerDegrees = std::atan(curvature * vehicle_.wheelbase) * engine::kRadToDeg;
    }
    const float reach = VehicleDynamics::SteerLimitDegrees(vehicle_, speed);
    in.steer = std::clamp(steerDegrees / reach, -1.0f, 1.0f);

    // The lower of the limit here and 0.3 s ahead, so slowing starts before the slow point is
    // reached.
    targetSpeed_ = std::min(LimitAt(along_), LimitAt(along_ + std::max(speed, 0.0f) * 0.3f));
    const float error = targetSpeed_ - speed;
    // A quarter gas holds the target speed and 1.25 m/s too slow gives full gas. Between 0.3 and
    // 1.2 m/s too fast, neither pedal is pressed.
    if (error > -0.3f) in.gas = std::clamp(0.25f + error * 0.6f, 0.0f, 1.0f);
    if (error < -1.2f && speed > 2) in.brake = std::clamp(-error * 0.3f, 0.0f, 1.0f);
    if (targetSpeed_ > vehicle_.topSpeed * 0.95f) {
        // Boost grows from 1 at 95% of top speed: a target of 110% gives 1.5, up to the
        // controller's maximum.
        in.boost = std::clamp(1 + (targetSpeed_ / vehicle_.topSpeed - 0.95f) / 0.3f, 1.0f, VehicleController::kMaxBoost);
    }
    return in;
}

}  // namespace vehicle
