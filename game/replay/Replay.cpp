/*
 * Packs a run into one byte string and unpacks it again, refusing bytes that do not fit the
 * layout. EncodeReplay writes header, checkpoints, step stream, poses and checksum through Writer;
 * DecodeReplay reads the same fields in the same order through Reader, so a change on one side
 * needs its match on the other and a new format version. Steps are coded against the step before,
 * so EncodeSteps and DecodeSteps each carry a previous step, and both must start from the same
 * default StepInputs. No state outlives a call.
 */
#include "replay/Replay.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/Digest.h"

namespace game::replay {
namespace {

// Eight chars with no terminating zero, so sizeof gives exactly the bytes that are written and
// compared.
constexpr char kMagic[8] = {'R', 'A', 'M', 'P', 'R', 'U', 'N', '\x1a'};
// Levels count from 1 up to and including kLevels, while vehicles, riders and themes count from 0
// and stay below their limits.
constexpr int kLevels = 15;
constexpr int kVehicles = 15;
constexpr int kRiders = 6;
// Stands in the theme byte for a negative theme, so it has to stay outside 0 to kThemes - 1.
constexpr std::uint8_t kNoTheme = 0xff;
constexpr int kThemes = 8;
constexpr float kFarthest = 1e5f;  // metres from the origin a held pose may be

// A step's first byte: a run of repeats, or which fields follow.
constexpr std::uint8_t kRepeat = 0x80;      // low 7 bits: repeats - 1
// Bits 0 to 4 of the head say which of gas, brake, steer, handbrake and boost follow as floats.
// This bit holds the flag itself instead, so it is set in each full step that is held, whether or
// not that changed.
constexpr std::uint8_t kHeld = 1u << 5;     // the held flag's value
constexpr std::uint8_t kExtra = 1u << 6;    // an extra byte follows the fields
constexpr std::uint8_t kExtraReset = 1u << 0;
constexpr std::uint8_t kExtraPose = 1u << 1;
constexpr int kRepeatMax = 128;

// Appends values by shifting out their bytes, so the result is the same whatever the machine's own
// byte order.
class Writer {
public:
    void Bytes(const void* data, std::size_t size) { out_.append(static_cast<const char*>(data), size); }
    void U8(std::uint8_t v) { out_.push_back(static_cast<char>(v)); }
    void U16(std::uint16_t v) { Le(v, 2); }
    void U32(std::uint32_t v) { Le(v, 4); }
    void U64(std::uint64_t v) { Le(v, 8); }
    void I16(std::int16_t v) { U16(static_cast<std::uint16_t>(v)); }
    void F32(float v) { U32(std::bit_cast<std::uint32_t>(v)); }
    // One length byte, then the text; a longer string is cut to max bytes, not refused. The limit
    // must stay at 255 or below for the length to fit its byte.
    void Text(const std::string& s, std::size_t max) {
        const std::size_t n = std::min(s.size(), max);
        U8(static_cast<std::uint8_t>(n));
        out_.append(s, 0, n);
    }
    std::string& out() { return out_; }

private:
    void Le(std::uint64_t v, int bytes) {
        // Lowest byte first: Le(0x1234, 2) appends 0x34 and then 0x12.
        for (int i = 0; i < bytes; ++i) U8(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    std::string out_;
};

// Reads little-endian values; the first read past the end (or past a limit) sets the problem
// and every later read yields zero.
class Reader {
public:
    explicit Reader(std::string_view in) : in_(in) {}
    bool ok() const { return problem_.empty(); }
    const std::string& problem() const { return problem_; }
    std::size_t left() const { return in_.size() - at_; }
    void Fail(std::string why) {
        if (problem_.empty()) problem_ = std::move(why);
    }
    // Only checks that n bytes remain; the caller moves at_ afterwards. Because each move follows
    // such a check, at_ never passes the end and left() cannot wrap.
    bool Take(std::size_t n, const char* what) {
        if (!ok()) return false;
        if (n > left()) {
            Fail(std::string("truncated: the file ends in its ") + what);
            return false;
        }
        return true;
    }
    std::uint64_t Le(int bytes, const char* what) {
        if (!Take(static_cast<std::size_t>(bytes), what)) return 0;
        std::uint64_t v = 0;
        // Through unsigned char first, or a byte of 0x80 and up could be sign-extended and set all
        // the bits above it.
        for (int i = 0; i < bytes; ++i) v |= std::uint64_t{static_cast<unsigned char>(in_[at_ + i])} << (8 * i);
        at_ += static_cast<std::size_t>(bytes);
        return v;
    }
    std::uint8_t U8(const char* what) { return static_cast<std::uint8_t>(Le(1, what)); }
    std::uint16_t U16(const char* what) { return static_cast<std::uint16_t>(Le(2, what)); }
    std::uint32_t U32(const char* what) { return static_cast<std::uint32_t>(Le(4, what)); }
    std::uint64_t U64(const char* what) { return Le(8, what); }
    std::int16_t I16(const char* what) { return static_cast<std::int16_t>(U16(what)); }
    // Accepts NaN and infinity like other bit patterns, so the range has to be checked after the
    // read.
    float F32(const char* what) { return std::bit_cast<float>(U32(what)); }
    // If the length byte cannot be read it counts as zero, and Take then fails as well, so the
    // result is empty. Bytes of 0x80 and above pass the control character test, which lets UTF-8
    // text through.
    std::string Text(std::size_t max, const char* what) {
        const std::size_t n = U8(what);
        if (n > max) {
            Fail(std::string(what) + " is longer than " + std::to_string(max) + " characters");
            return {};
        }
        if (!Take(n, what)) return {};
        std::string s(in_.substr(at_, n));
        at_ += n;
        for (char c : s) {
            if (static_cast<unsigned char>(c) < 0x20) {
                Fail(std::string(what) + " holds a control character");
                return {};
            }
        }
        return s;
    }
    // Returns a view into the caller's bytes, not a copy, so it lasts only as long as they do.
    std::string_view Slice(std::size_t n, const char* what) {
        if (!Take(n, what)) return {};
        std::string_view s = in_.substr(at_, n);
        at_ += n;
        return s;
    }

private:
    std::string_view in_;
    std::size_t at_ = 0;
    std::string problem_;
};

// Leaves out reset and the held pose, which belong to a single step; Plain tests for those.
bool SameInputs(const StepInputs& a, const StepInputs& b) {
    return a.gas == b.gas && a.brake == b.brake && a.steer == b.steer && a.handbrake == b.handbrake &&
           a.boost == b.boost && a.held == b.held;
}

bool Plain(const StepInputs& s) { return !s.reset && !s.heldPosition && !s.heldRotation; }

// A step becomes either part of a repeat byte or a head byte with its changed fields behind it.
// From the default state, 300 untouched steps take three bytes: 0xff and 0xff for 128 each, then
// 0xab for the last 44. If gas then goes to 1, that step takes a head of 0x01 and the four bytes
// of the float.
void EncodeSteps(const std::vector<StepInputs>& steps, Writer& w) {
    StepInputs previous;
    std::size_t i = 0;
    while (i < steps.size()) {
        const StepInputs& s = steps[i];
        // A step with a reset or a pose cannot join a run even when its inputs are unchanged,
        // because a repeat byte has no room for either and DecodeSteps clears both.
        if (Plain(s) && SameInputs(s, previous)) {
            int run = 1;
            while (run < kRepeatMax && i + run < steps.size() && Plain(steps[i + run]) &&
                   SameInputs(steps[i + run], previous)) {
                ++run;
            }
            // run is 1 to 128, so run - 1 fits the low seven bits. previous needs no update, as
            // the repeated steps compare equal to it.
            w.U8(static_cast<std::uint8_t>(kRepeat | (run - 1)));
            i += static_cast<std::size_t>(run);
            continue;
        }
        const float now[5] = {s.gas, s.brake, s.steer, s.handbrake, s.boost};
        const float before[5] = {previous.gas, previous.brake, previous.steer, previous.handbrake, previous.boost};
        std::uint8_t head = s.held ? kHeld : 0;
        for (int f = 0; f < 5; ++f) {
            if (std::bit_cast<std::uint32_t>(now[f]) != std::bit_cast<std::uint32_t>(before[f])) head |= 1u << f;
        }
        // One flag covers position and rotation together, so a pose is written only when both are
        // set.
        const bool pose = s.heldPosition && s.heldRotation;
        const std::uint8_t extra = (s.reset ? kExtraReset : 0) | (pose ? kExtraPose : 0);
        if (extra) head |= kExtra;
        w.U8(head);
        if (extra) w.U8(extra);
        for (int f = 0; f < 5; ++f) {
            if (head & (1u << f)) w.F32(now[f]);
        }
        if (pose) {
            for (float c : {s.heldPosition->x, s.heldPosition->y, s.heldPosition->z}) w.F32(c);
            for (float c : {s.heldRotation->x, s.heldRotation->y, s.heldRotation->z, s.heldRotation->w}) w.F32(c);
        }
        previous = s;
        ++i;
    }
}

// Both bounds are included, and NaN gives false.
bool InRange(float v, float lo, float hi) { return std::isfinite(v) && v >= lo && v <= hi; }

engine::Quat Normalised(engine::Quat q) {
    const float n = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    // The negated test also catches a NaN length, and a near-zero one never reaches the division.
    // Either way the result is a default Quat.
    if (!(n > 1e-6f) || !std::isfinite(n)) return {};
    return {q.x / n, q.y / n, q.z / n, q.w / n};
}

// Undoes EncodeSteps, and succeeds only when exactly count steps end on the stream's last byte. On
// failure problem is set and steps may hold those decoded so far. The caller must have limited
// count already, since room for it is reserved before a byte is read.
bool DecodeSteps(std::string_view stream, std::uint32_t count, std::vector<StepInputs>& steps, std::string& problem) {
    Reader r(stream);
    StepInputs previous;
    steps.reserve(count);
    while (steps.size() < count) {
        if (r.left() == 0) {
            problem = "step count beyond the file: it holds " + std::to_string(steps.size()) + " of its " +
                      std::to_string(count) + " steps";
            return false;
        }
        const std::uint8_t head = r.U8("steps");
        if (head & kRepeat) {
            const std::size_t run = (head & 0x7fu) + 1u;
            // Tested before inserting, so a repeat cannot carry the list past count: with 10 steps
            // promised and 8 read, a repeat of 3 is refused.
            if (steps.size() + run > count) {
                problem = "more steps than its count of " + std::to_string(count);
                return false;
            }
            // Inputs carry over, but a reset and a pose are for one step only; left in, a single
            // reset would happen again at each repeated step. No range check is needed, as
            // previous is either the default or a step that has passed it.
            StepInputs repeat = previous;
            repeat.reset = false;
            repeat.heldPosition.reset();
            repeat.heldRotation.reset();
            steps.insert(steps.end(), run, repeat);
            continue;
        }
        StepInputs s = previous;
        s.reset = false;
        s.heldPosition.reset();
        s.heldRotation.reset();
        s.held = (head & kHeld) != 0;
        const std::uint8_t extra = (head & kExtra) ? r.U8("steps") : 0;
        // Unknown bits are refused rather than skipped, because any bytes they announced could not
        // be told from the next step.
        if (extra & ~(kExtraReset | kExtraPose)) {
            problem = "step " + std::to_string(steps.size()) + " has unknown flags";
            return false;
        }
        float* fields[5] = {&s.gas, &s.brake, &s.steer, &s.handbrake, &s.boost};
        for (int f = 0; f < 5; ++f) {
            if (head & (1u << f)) *fields[f] = r.F32("steps");
        }
        s.reset = (extra & kExtraReset) != 0;
        if (extra & kExtraPose) {
            // List initialisation in braces evaluates left to right, so the components are read in
            // stream order. The arguments of an ordinary call have no such guarantee.
            engine::Vec3 p{r.F32("steps"), r.F32("steps"), r.F32("steps")};
            engine::Quat q{r.F32("steps"), r.F32("steps"), r.F32("steps"), r.F32("steps")};
            // Kept bit for bit (the physics must be given what the run was), so only checked.
            const float norm = q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w;
            // norm is the squared length, so 0.98 to 1.02 allows a length of about 0.99 to 1.01. A
            // NaN component fails here too.
            if (!InRange(p.x, -kFarthest, kFarthest) || !InRange(p.y, -kFarthest, kFarthest) ||
                !InRange(p.z, -kFarthest, kFarthest) || !InRange(norm, 0.98f, 1.02f)) {
                problem = "step " + std::to_string(steps.size()) + " holds the vehicle at an impossible pose";
                return false;
            }
            s.heldPosition = p;
            s.heldRotation = q;
        }
        // Reads past the end yield zeros that could look like real inputs, so this has to be
        // tested before the step is stored.
        if (!r.ok()) {
            problem = "step count beyond the file: it ends inside step " + std::to_string(steps.size()) + " of " +
                      std::to_string(count);
            return false;
        }
        if (!InRange(s.gas, 0, 1) || !InRange(s.brake, 0, 1) || !InRange(s.steer, -1, 1) ||
            !InRange(s.handbrake, 0, 1) || !InRange(s.boost, 1, 2.5f)) {
            problem = "step " + std::to_string(steps.size()) + " has an input out of its range";
            return false;
        }
        steps.push_back(s);
        previous = s;
    }
    if (r.left() != 0) {
        problem = "the steps hold " + std::to_string(r.left()) + " bytes after the last of its " +
                  std::to_string(count) + " steps";
        return false;
    }
    return true;
}

// One pose for each started group of kPoseEvery steps: 0 steps need none, 1 to 5 need one, 6 need
// two.
std::uint32_t PoseCount(std::size_t steps) {
    return static_cast<std::uint32_t>((steps + Replay::kPoseEvery - 1) / Replay::kPoseEvery);
}

// The clamp keeps a component slightly over 1 from overflowing 16 bits. 0.5 becomes 16384 and
// reads back as about 0.50002.
std::int16_t QuatComponent(float v) {
    return static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
}

}  // namespace

// The product wraps at 32 bits, which is well defined for unsigned values. Empty input returns the
// starting value.
std::uint32_t ReplayChecksum(std::string_view bytes) {
    std::uint32_t hash = 2166136261u;
    for (char c : bytes) {
        // Without the cast, a byte of 0x80 and up would be sign-extended where char is signed, and
        // the sum would differ between platforms.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

std::uint64_t ContentDigest(std::string_view bytes) { return engine::Digest(bytes); }

std::string DigestHex(std::uint64_t digest) { return engine::DigestHex(digest); }

// The caller must supply ids in the ranges DecodeReplay accepts, as level, vehicle and rider are
// narrowed to a byte as they stand. Texts and checkpoints beyond the default limits are cut.
std::string EncodeReplay(const Replay& replay) {
    const ReplayLimits limits;
    Writer w;
    w.Bytes(kMagic, sizeof kMagic);
    w.U16(Replay::kFormatVersion);
    w.U8(static_cast<std::uint8_t>(replay.kind));
    w.U8(static_cast<std::uint8_t>(replay.level));
    w.U8(static_cast<std::uint8_t>(replay.vehicle));
    w.U8(static_cast<std::uint8_t>(replay.rider));
    w.U8(replay.theme < 0 ? kNoTheme : static_cast<std::uint8_t>(replay.theme));
    w.Text(replay.gameVersion, limits.maxText);
    w.Text(replay.riderName, limits.maxText);
    w.U64(replay.levelDigest);
    w.U64(replay.runDigest);
    w.U32(replay.stepMicroseconds);
    w.U32(static_cast<std::uint32_t>(replay.steps.size()));
    w.U32(replay.finishStep);
    w.U32(replay.clockStartStep);
    // Count and loop use the same limit, so the count always matches the entries behind it.
    w.U8(static_cast<std::uint8_t>(std::min<std::size_t>(replay.checkpointSteps.size(), limits.maxCheckpoints)));
    for (std::size_t i = 0; i < replay.checkpointSteps.size() && i < limits.maxCheckpoints; ++i) {
        w.U32(replay.checkpointSteps[i]);
    }
    // The steps get a writer of their own because their size in bytes goes in front of them and is
    // known only once they are coded.
    Writer steps;
    EncodeSteps(replay.steps, steps);
    w.U32(static_cast<std::uint32_t>(steps.out().size()));
    w.Bytes(steps.out().data(), steps.out().size());
    const std::uint32_t poses = PoseCount(replay.steps.size());
    w.U32(poses);
    for (std::uint32_t i = 0; i < poses; ++i) {
        // The number of poses follows from the steps, not from replay.poses: missing ones are
        // filled with a default and surplus ones dropped, so the count is the one DecodeReplay
        // demands.
        const PoseSample p = i < replay.poses.size() ? replay.poses[i] : PoseSample{};
        w.F32(p.position.x);
        w.F32(p.position.y);
        w.F32(p.position.z);
        for (float c : {p.rotation.x, p.rotation.y, p.rotation.z, p.rotation.w}) w.I16(QuatComponent(c));
    }
    // The sum is worked out before its own four bytes are appended.
    w.U32(ReplayChecksum(w.out()));
    // out() returns a reference, so without the move the whole string would be copied.
    return std::move(w.out());
}

// Returns either a replay or a problem, never both. The replay is built in a local and moved into
// the result at the very end, so a refusal on the way hands out nothing half read.
ReplayRead DecodeReplay(std::string_view bytes, const ReplayLimits& limits) {
    ReplayRead read;
    auto refuse = [&read](std::string why) {
        read.problem = std::move(why);
        return read;
    };
    if (bytes.size() > limits.maxBytes) {
        return refuse("too large: " + std::to_string(bytes.size()) + " bytes, a replay is at most " +
                      std::to_string(limits.maxBytes));
    }
    if (bytes.size() < sizeof kMagic || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) {
        return refuse("not a replay file (wrong magic)");
    }
    Reader r(bytes.substr(sizeof kMagic));
    // Read and judged ahead of the rest, because the layout of what follows depends on it.
    const std::uint16_t version = r.U16("header");
    if (r.ok() && version != Replay::kFormatVersion) {
        return refuse("format version " + std::to_string(version) + " is not one this game reads (it reads " +
                      std::to_string(Replay::kFormatVersion) + ")");
    }
    // Eight bytes of magic, two of version and four of checksum; with fewer than these 14, the
    // last four bytes would overlap the version.
    if (bytes.size() < sizeof kMagic + 6) return refuse("truncated: the file ends in its header");
    const std::string_view body = bytes.substr(0, bytes.size() - 4);
    Reader tail(bytes.substr(bytes.size() - 4));
    const std::uint32_t stored = tail.U32("checksum");

    Replay replay;
    // kind and theme stay raw bytes until they are checked. The reads need no tests of their own,
    // since the single ok() after the header catches a failure in any of them.
    const std::uint8_t kind = r.U8("header");
    replay.level = r.U8("header");
    replay.vehicle = r.U8("header");
    replay.rider = r.U8("header");
    const std::uint8_t theme = r.U8("header");
    replay.gameVersion = r.Text(limits.maxText, "the game version");
    replay.riderName = r.Text(limits.maxText, "the rider's name");
    replay.levelDigest = r.U64("header");
    replay.runDigest = r.U64("header");
    replay.stepMicroseconds = r.U32("header");
    const std::uint32_t stepCount = r.U32("header");
    replay.finishStep = r.U32("header");
    replay.clockStartStep = r.U32("header");
    const std::uint8_t checkpoints = r.U8("header");
    if (!r.ok()) return refuse(r.problem());
    if (kind > static_cast<std::uint8_t>(RunKind::GhostRace)) return refuse("an unknown kind of run " + std::to_string(kind));
    replay.kind = static_cast<RunKind>(kind);
    if (replay.level < 1 || replay.level > kLevels) return refuse("no level " + std::to_string(replay.level));
    if (replay.vehicle >= kVehicles) return refuse("no vehicle " + std::to_string(replay.vehicle));
    if (replay.rider >= kRiders) return refuse("no rider " + std::to_string(replay.rider));
    if (theme != kNoTheme && theme >= kThemes) return refuse("no theme " + std::to_string(theme));
    replay.theme = theme == kNoTheme ? -1 : theme;
    if (replay.stepMicroseconds != 20000) {
        return refuse("steps of " + std::to_string(replay.stepMicroseconds) + " us, this game steps 20000 us");
    }
    // Has to come before DecodeSteps, which reserves room for this many steps.
    if (stepCount > limits.maxSteps) {
        return refuse("too long: " + std::to_string(stepCount) + " steps, at most " + std::to_string(limits.maxSteps));
    }
    // finishStep counts steps taken, so a finish on the very last step equals stepCount and is
    // accepted.
    if (replay.finished() && replay.finishStep > stepCount) return refuse("its finish lies after its last step");
    // finishSeconds subtracts these as unsigned numbers, so a start after the finish would wrap to
    // a huge time. A finish at 2213 with a start at 150 is 2063 steps of 0.02 s, or 41.26 s.
    if (replay.clockStartStep > stepCount || (replay.finished() && replay.clockStartStep > replay.finishStep)) {
        return refuse("its clock starts after its finish or its last step");
    }
    if (checkpoints > limits.maxCheckpoints) return refuse("too many checkpoints (" + std::to_string(checkpoints) + ")");
    for (int i = 0; i < checkpoints; ++i) {
        const std::uint32_t at = r.U32("checkpoints");
        // A failed read gives zero, which would look out of order, so ok() comes first and the
        // truncation is reported after the loop. Two checkpoints at the same step are accepted.
        if (r.ok() && (at > stepCount || (!replay.checkpointSteps.empty() && at < replay.checkpointSteps.back()))) {
            return refuse("its checkpoint times are out of order");
        }
        replay.checkpointSteps.push_back(at);
    }
    const std::uint32_t streamBytes = r.U32("steps");
    if (!r.ok()) return refuse(r.problem());
    if (streamBytes > r.left()) {
        return refuse("truncated: its steps need " + std::to_string(streamBytes) + " bytes, " +
                      std::to_string(r.left()) + " follow");
    }
    // DecodeSteps sees only this slice, so a wrong step count cannot make it run on into the
    // poses.
    const std::string_view stream = r.Slice(streamBytes, "steps");
    std::string problem;
    if (!DecodeSteps(stream, stepCount, replay.steps, problem)) return refuse(problem);
    const std::uint32_t poses = r.U32("poses");
    if (!r.ok()) return refuse(r.problem());
    if (poses != PoseCount(stepCount)) {
        return refuse("it has " + std::to_string(poses) + " poses for " + std::to_string(stepCount) + " steps");
    }
    constexpr std::size_t kPoseBytes = 3 * 4 + 4 * 2;
    // The 4 is the checksum, which r still has ahead of it. This test and the next together demand
    // an exact fit, so the reads in the loop cannot run out.
    if (std::size_t{poses} * kPoseBytes + 4 > r.left()) return refuse("truncated: the file ends in its poses");
    if (std::size_t{poses} * kPoseBytes + 4 < r.left()) return refuse("it holds bytes after its poses");
    replay.poses.reserve(poses);
    for (std::uint32_t i = 0; i < poses; ++i) {
        PoseSample p;
        p.position = {r.F32("poses"), r.F32("poses"), r.F32("poses")};
        // Declarators are evaluated in order, so the components are read as x, y, z, w, the order
        // EncodeReplay wrote them in.
        const float qx = r.I16("poses") / 32767.0f, qy = r.I16("poses") / 32767.0f;
        const float qz = r.I16("poses") / 32767.0f, qw = r.I16("poses") / 32767.0f;
        // Rounding to 16 bits leaves the length slightly off 1, so it is restored here.
        p.rotation = Normalised({qx, qy, qz, qw});
        if (!InRange(p.position.x, -kFarthest, kFarthest) || !InRange(p.position.y, -kFarthest, kFarthest) ||
            !InRange(p.position.z, -kFarthest, kFarthest)) {
            return refuse("pose " + std::to_string(i) + " lies outside the world");
        }
        replay.poses.push_back(p);
    }
    if (!r.ok()) return refuse(r.problem());
    // Last, so a file cut short or laid out wrongly is named for that, and one whose layout
    // holds but whose bytes changed for this.
    if (ReplayChecksum(body) != stored) return refuse("damaged: its checksum does not match its contents");
    read.replay = std::move(replay);
    return read;
}

}  // namespace game::replay
