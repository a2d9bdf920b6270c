/*
 * Poses a jointed figure by code: clips describe sine-wave motions of named limbs, and rules over
 * int and bool parameters pick which state, a clip or a blend of two, plays. Clips must be added
 * before the blends, rules or default that name them. Setters just store values; the next Advance
 * chooses the state, binds limbs if clips were added, moves the phase on, builds a pose from rest,
 * cross-fades it and writes it to the transforms. Update calls Advance less often for figures far
 * from the camera, handing over the time that was skipped.
 */
#include "engine/scene3d/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/scene3d/Camera.h"

namespace engine {
namespace {

constexpr float kTwoPi = 6.28318530718f;

// Depth-first, so a child's whole subtree is searched before its next sibling; the root itself is
// never matched. A limb queued for destruction is passed over, which lets a replacement of the
// same name be found.
Transform* FindBelow(const Transform& root, std::string_view name) {
    for (Transform* child : root.children()) {
        if (child->gameObject().name() == name && !child->gameObject().IsDestroyQueued()) return child;
        if (Transform* deeper = FindBelow(*child, name)) return deeper;
    }
    return nullptr;
}

// Normalised linear interpolation: close enough to a slerp for the small arcs of a cross-fade,
// and it takes the short way round.
Quat Mix(Quat a, Quat b, float t) {
    const float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // q and -q are the same rotation, so flipping b when the dot product is negative picks the
    // nearer of its two forms.
    const float sign = dot < 0 ? -1.0f : 1.0f;
    Quat q{Lerp(a.x, sign * b.x, t), Lerp(a.y, sign * b.y, t), Lerp(a.z, sign * b.z, t), Lerp(a.w, sign * b.w, t)};
    const float length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    // Interpolating shortens the quaternion, so it is scaled back to unit length; a zero length
    // would divide by zero and yields a instead.
    return length > 0 ? Quat{q.x / length, q.y / length, q.z / length, q.w / length} : a;
}

}  // namespace

void Animator::AddClip(AnimationClip clip) {
    if (HasState(clip.name)) {
        Log::Error("Animator on ", gameObject().name(), ": a state named ", clip.name, " exists already");
        return;
    }
    // The first clip added is the default until SetDefaultState names another.
    if (default_.empty()) default_ = clip.name;
    clips_.push_back(std::move(clip));
    // Makes the next Advance call BindLimbs again, since clipLimbs_ must have one entry per clip
    // before ApplyClip indexes it.
    bound_ = false;
}

// Both ends must be clips already added, not other blends. fromValue must be strictly below
// toValue, because BlendWeight divides by their difference.
void Animator::AddBlend(std::string state, std::string parameter, std::string from, float fromValue, std::string to,
                        float toValue) {
    auto isClip = [&](const std::string& name) {
        return std::ranges::any_of(clips_, [&](const AnimationClip& c) { return c.name == name; });
    };
    if (HasState(state) || !isClip(from) || !isClip(to) || fromValue >= toValue) {
        Log::Error("Animator on ", gameObject().name(), ": cannot blend ", state, " from ", from, " to ", to);
        return;
    }
    blends_[std::move(state)] = Blend{std::move(parameter), std::move(from), std::move(to), fromValue, toValue};
}

// Rules are tried in the order they were added, so an earlier one takes priority. A parameter
// never set reads as 0, so a rule for value 0 holds from the start.
void Animator::PlayWhen(std::string parameter, int value, std::string state) {
    if (!HasState(state)) {
        Log::Error("Animator on ", gameObject().name(), ": no state named ", state);
        return;
    }
    rules_.push_back({std::move(parameter), false, value, std::move(state)});
}

void Animator::PlayWhile(std::string boolParameter, std::string state) {
    if (!HasState(state)) {
        Log::Error("Animator on ", gameObject().name(), ": no state named ", state);
        return;
    }
    rules_.push_back({std::move(boolParameter), true, 0, std::move(state)});
}

void Animator::SetDefaultState(std::string state) {
    if (!HasState(state)) {
        Log::Error("Animator on ", gameObject().name(), ": no state named ", state);
        return;
    }
    default_ = std::move(state);
}

bool Animator::HasState(std::string_view state) const {
    return blends_.contains(state) ||
           std::ranges::any_of(clips_, [&](const AnimationClip& c) { return c.name == state; });
}

void Animator::SetInteger(std::string_view name, int value) { integers_.insert_or_assign(std::string(name), value); }
void Animator::SetFloat(std::string_view name, float value) { floats_.insert_or_assign(std::string(name), value); }
void Animator::SetBool(std::string_view name, bool value) { bools_.insert_or_assign(std::string(name), value); }

int Animator::GetInteger(std::string_view name) const {
    auto it = integers_.find(name);
    return it == integers_.end() ? 0 : it->second;
}

float Animator::GetFloat(std::string_view name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.0f : it->second;
}

bool Animator::GetBool(std::string_view name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

const std::string& Animator::ChooseState() const {
    for (const Rule& rule : rules_) {
        const bool holds = rule.isBool ? GetBool(rule.parameter) : GetInteger(rule.parameter) == rule.value;
        if (holds) return rule.state;
    }
    return default_;
}

int Animator::LimbIndex(const std::string& name) const {
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
        if (limbs_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

// Works in two passes: the first adds newly named limbs to limbs_, the second rebuilds the table
// from each clip's motions to limb indices. Entries in limbs_ are only appended, so indices stay
// valid across a rebind. A limb that was not found keeps its entry with a null object and is not
// searched for again.
void Animator::BindLimbs() {
    // Limbs bound earlier keep the rest pose they had then: by now they are posed by a clip.
    for (const AnimationClip& clip : clips_) {
        for (const LimbMotion& motion : clip.motions) {
            if (LimbIndex(motion.limb) >= 0) continue;
            Transform* limb = FindBelow(transform(), motion.limb);
            if (!limb) {
                // Clips are shared by figures that differ: one without a cape skips its motion.
                limbs_.push_back({motion.limb, nullptr, {}, {}});
                continue;
            }
            limbs_.push_back({motion.limb, &limb->gameObject(), limb->localPosition(), limb->localRotation()});
        }
    }
    clipLimbs_.clear();
    for (const AnimationClip& clip : clips_) {
        std::vector<int>& limbOf = clipLimbs_.emplace_back();
        for (const LimbMotion& motion : clip.motions) limbOf.push_back(LimbIndex(motion.limb));
    }
    bound_ = true;
}

// With fromValue 1 and toValue 5, a parameter of 2 gives 0.25; values outside the range clamp to 0
// or 1.
float Animator::BlendWeight(const Blend& blend) const {
    return Clamp01((GetFloat(blend.parameter) - blend.fromValue) / (blend.toValue - blend.fromValue));
}

float Animator::CyclesPerSecond(const std::string& state) const {
    auto rate = [&](const std::string& clip) {
        auto it = std::ranges::find(clips_, clip, &AnimationClip::name);
        return it == clips_.end() ? 0.0f : it->cyclesPerSecond;
    };
    if (auto blend = blends_.find(state); blend != blends_.end()) {
        // The blend's cycle rate is mixed by the same weight as its pose: clips at 1 and 2 cycles
        // per second with weight 0.25 run at 1.25.
        return Lerp(rate(blend->second.from), rate(blend->second.to), BlendWeight(blend->second));
    }
    return rate(state);
}

void Animator::ApplyClip(std::size_t clipIndex, std::vector<Pose>& pose) const {
    const AnimationClip& clip = clips_[clipIndex];
    const std::vector<int>& limbOf = clipLimbs_[clipIndex];
    for (std::size_t m = 0; m < clip.motions.size(); ++m) {
        const int index = limbOf[m];
        if (index < 0) continue;
        const LimbMotion& motion = clip.motions[m];
        // Phases are counted in cycles, not radians: a motion.phase of 0.25 with phase_ at 0
        // starts at the crest, sin(pi/2) = 1.
        float wave = std::sin(kTwoPi * static_cast<float>(phase_ * motion.rate + motion.phase));
        // Folding the negative half upwards gives two rises per cycle, both to the same side.
        if (motion.bounce) wave = std::fabs(wave);
        const Limb& limb = limbs_[index];
        // Replaces the entry rather than adding to it, always measured from the rest pose, so
        // errors don't build up from frame to frame.
        pose[index] = {limb.restPosition + motion.offset + motion.bob * wave,
                       limb.restRotation * Quat::Euler(motion.angles + motion.swing * wave)};
    }
}

void Animator::PoseState(const std::string& state) {
    // Starting from rest each time returns limbs the new state doesn't move to their rest pose,
    // instead of leaving them where the last state put them.
    pose_.clear();
    for (const Limb& limb : limbs_) pose_.push_back({limb.restPosition, limb.restRotation});
    // Yields clips_.size() for an unknown name. The blend branch uses the index unchecked, relying
    // on AddBlend having verified both clips.
    auto clip = [&](const std::string& name) {
        return static_cast<std::size_t>(std::ranges::find(clips_, name, &AnimationClip::name) - clips_.begin());
    };
    if (auto blend = blends_.find(state); blend != blends_.end()) {
        // Both clips at the same point of their cycle, so strides stay in step while they mix.
        blendTo_ = pose_;
        ApplyClip(clip(blend->second.from), pose_);
        ApplyClip(clip(blend->second.to), blendTo_);
        const float w = BlendWeight(blend->second);
        for (std::size_t i = 0; i < pose_.size(); ++i) {
            pose_[i].position = Vec3::Lerp(pose_[i].position, blendTo_[i].position, w);
            pose_[i].rotation = Mix(pose_[i].rotation, blendTo_[i].rotation, w);
        }
    } else if (std::size_t index = clip(state); index < clips_.size()) {
        ApplyClip(index, pose_);
    }
}

int Animator::FrameStride() const {
    const Camera* camera = Camera::active();
    if (!camera) return 1;
    const Vec3 offset = transform().position() - camera->transform().position();
    const float distanceSquared = Vec3::Dot(offset, offset);
    int stride = 1;
    // Each doubling of the distance doubles the stride. With fullRateDistance 10, a figure 35 away
    // passes 10 and 20 but not 40, so it gets twice kFarFrameStride, if the cap allows. Comparing
    // squares avoids a square root.
    for (float reach = fullRateDistance; stride < kFarthestFrameStride && distanceSquared > reach * reach; reach *= 2) {
        stride = stride == 1 ? kFarFrameStride : stride * 2;
    }
    return stride;
}

void Animator::Update() {
    // Time gathers over the skipped frames, so a distant figure moves in coarser steps but at the
    // same speed: four frames of 0.016 s become one Advance of 0.064 s.
    farPending_ += Time::deltaTime();
    updatedFrame_ = Time::frameCount();
    posedThen_ = TurnThisFrame();
    if (!posedThen_) return;
    Advance(farPending_);
    farPending_ = 0;
}

bool Animator::TurnThisFrame() const {
    const int stride = FrameStride();
    // farTurn_ shifts the frame on which a figure is posed: with stride 4 and farTurn_ 1, it is
    // posed on frames 3, 7 and 11.
    return stride == 1 || (Time::frameCount() + farTurn_) % stride == 0;
}

bool Animator::PosesThisFrame() const {
    if (!isActiveAndEnabled()) return true;
    // Once Update has run this frame, its recorded decision is the answer, as the camera may have
    // moved since; before that, the turn is worked out from the present distance.
    if (updatedFrame_ == Time::frameCount()) return posedThen_;
    return TurnThisFrame();
}

// A figure shown or built in the middle of a frame is posed at once, not drawn once standing
// at rest (a rider on a bike, with its legs through the seat).
void Animator::OnEnable() {
    // Far figures take turns: each is posed at another point of every stride.
    static int nextTurn = 0;
    // The counter is shared by all animators, so figures enabled one after another get successive
    // turns and their work is spread over frames.
    farTurn_ = nextTurn++ % kFarthestFrameStride;
    farPending_ = 0;
    Advance(0);
}

// Applies the current parameters without moving time on. Useful when clips are added after
// OnEnable, whose own Advance returns early while there are none.
void Animator::PoseNow() { Advance(0); }

void Animator::Advance(float dt) {
    if (clips_.empty()) return;
    if (!bound_) BindLimbs();
    const std::string& chosen = ChooseState();
    if (chosen != current_) {
        // The very first state has nothing to fade from, so it is shown in full at once.
        const bool first = current_.empty();
        current_ = chosen;
        phase_ = 0;
        fadeFrom_.clear();
        if (!first) {
            // The fade starts from the transforms as they stand, not from the old state's pose, so
            // a change in the middle of a fade carries on from what is on screen without a jump.
            for (const Limb& limb : limbs_) {
                const GameObject* object = limb.object.get();
                fadeFrom_.push_back(object ? Pose{object->transform().localPosition(), object->transform().localRotation()}
                                           : Pose{limb.restPosition, limb.restRotation});
            }
        }
        fadeElapsed_ = 0;
    } else {
        // Runs only while the state stays the same; in the frame of a change dt is dropped, so the
        // new state starts at phase 0 and the fade at 0.
        phase_ += static_cast<double>(dt * CyclesPerSecond(current_));
        fadeElapsed_ += dt;
    }
    PoseState(current_);
    if (!fadeFrom_.empty()) {
        // With crossFadeSeconds at 0.2, 0.05 s into the fade gives 0.25. A zero or negative
        // duration switches at once and avoids the division.
        const float t = crossFadeSeconds > 0 ? Clamp01(fadeElapsed_ / crossFadeSeconds) : 1.0f;
        // fadeFrom_ can be shorter than pose_ when a clip added during the fade brought new limbs;
        // those take the new pose directly.
        for (std::size_t i = 0; i < pose_.size() && i < fadeFrom_.size(); ++i) {
            pose_[i].position = Vec3::Lerp(fadeFrom_[i].position, pose_[i].position, t);
            pose_[i].rotation = Mix(fadeFrom_[i].rotation, pose_[i].rotation, t);
        }
        if (t >= 1) fadeFrom_.clear();
    }
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
        GameObject* object = limbs_[i].object.get();
        // Limbs this figure lacks are still computed in pose_ to keep the indices aligned, and are
        // dropped here.
        if (!object) continue;
        object->transform().SetLocalPosition(pose_[i].position);
        object->transform().SetLocalRotation(pose_[i].rotation);
    }
}

}  // namespace engine
