#include "tween/TweenSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/scene3d/FadeOverlay.h"

namespace tween {
namespace {

using Values = TweenSystem::Values;
using Kind = TweenSystem::Kind;

int Dimensions(Kind kind) {
    switch (kind) {
        case Kind::Float:
        case Kind::Fade: return 1;
        case Kind::Vector2: return 2;
        case Kind::Colour: return 4;
        default: return 3;
    }
}

bool HasAxis(std::uint8_t axes, int i) { return (axes >> i) & 1; }

Values FromVec3(engine::Vec3 v) { return {{v.x, v.y, v.z, 0}}; }

engine::Vec3 Position(const engine::Transform& t, Space space) {
    return space == Space::local ? t.localPosition() : t.position();
}

engine::Vec3 EulerAngles(const engine::Transform& t, Space space) {
    return space == Space::local ? t.localEulerAngles() : t.eulerAngles();
}

// Overwrites the named axes of `current` with `v`.
engine::Vec3 Merge(engine::Vec3 current, const Values& v, std::uint8_t axes) {
    if (HasAxis(axes, 0)) current.x = v.v[0];
    if (HasAxis(axes, 1)) current.y = v.v[1];
    if (HasAxis(axes, 2)) current.z = v.v[2];
    return current;
}

float Distance(const Values& a, const Values& b, int dims, std::uint8_t axes) {
    float sum = 0;
    for (int i = 0; i < dims; ++i) {
        if (HasAxis(axes, i)) sum += (b.v[i] - a.v[i]) * (b.v[i] - a.v[i]);
    }
    return std::sqrt(sum);
}

// The same angle as `to`, within half a turn of `from`, so a rotation takes the short way.
float NearestAngle(float from, float to) {
    float delta = std::fmod(to - from, 360.0f);
    if (delta > 180) delta -= 360;
    if (delta < -180) delta += 360;
    return from + delta;
}

}  // namespace

// The overlay belongs to this engine's tweens; a later engine starts without one.
TweenSystem::~TweenSystem() { engine::FadeOverlay::Set({}); }

TweenSystem::Channel TweenSystem::ChannelOf(Kind kind) {
    switch (kind) {
        case Kind::MoveTo:
        case Kind::MoveBy:
        case Kind::MoveFrom: return kMove;
        case Kind::Scale: return kScale;
        case Kind::Rotate: return kRotate;
        default: return kNoChannel;
    }
}

void TweenSystem::Add(Kind kind, engine::GameObject& object, const Args& args, Values from, Values to,
                      std::uint8_t axes) {
    auto [record, inserted] = records_.try_emplace(object.GetLifetime().Watch());
    ++record->second.count;

    Tween t;
    t.id = nextId_++;
    t.object = &object;
    t.callbackTarget = args.callbackTarget ? args.callbackTarget : engine::Handle<engine::GameObject>(&object);
    t.record = record;
    t.onUpdate = args.onUpdate;
    t.onComplete = args.onComplete;
    t.createdFrame = engine::Time::frameCount();
    t.delay = std::max(args.delay, 0.0f);
    t.time = args.time;
    t.speed = args.speed ? std::max(*args.speed, 0.0f) : -1.0f;
    t.from = from;
    t.to = to;
    t.kind = kind;
    t.ease = args.ease;
    t.loop = args.loop;
    t.space = args.space;
    t.axes = axes;

    if (kind == Kind::MoveFrom) {
        // Jump now; the way back leads to where the object rests in its parent, which is where an
        // earlier move-from still under way (a page shown again mid-entrance) would have put it.
        // Kept in the parent's space, so a parent that moves or grows meanwhile (a panel of the
        // same entrance) still receives it at its place.
        engine::Transform& tr = object.transform();
        Values rest = FromVec3(tr.localPosition());
        if (!inserted) TakePendingRest(record, rest);
        const engine::Vec3 jump = Merge(Position(tr, t.space), to, axes);
        if (t.space == Space::local) tr.SetLocalPosition(jump); else tr.SetPosition(jump);
        t.to = rest;
        // The jump already took over the position: an older move tween must not undo it.
        record->second.owner[kMove] = t.id;
    }
    // The newest fade owns the overlay from the moment it put it up.
    if (kind == Kind::Fade) fadeOwner_ = t.id;
    incoming_.push_back(std::move(t));
}

void TweenSystem::TakePendingRest(RecordMap::iterator record, Values& rest) const {
    for (const auto* list : {&tweens_, &incoming_}) {
        for (const Tween& other : *list) {
            if (other.done || other.record != record || other.kind != Kind::MoveFrom) continue;
            for (int i = 0; i < 3; ++i) {
                if (HasAxis(other.axes, i)) rest.v[i] = other.to.v[i];
            }
        }
    }
}

bool TweenSystem::IsTweening(const engine::GameObject& object) const {
    auto it = records_.find(object.GetLifetime().Watch());
    return it != records_.end() && it->second.count > 0;
}

void TweenSystem::Stop(const engine::GameObject& object) {
    const auto record = records_.find(object.GetLifetime().Watch());
    if (record == records_.end()) return;
    // Retiring the last one erases the record, so the search ends there. tweens_ may be mid-step:
    // its retired entries wait for the step's sweep.
    int remaining = record->second.count;
    for (auto* list : {&tweens_, &incoming_}) {
        for (Tween& t : *list) {
            if (remaining == 0) break;
            if (t.done || t.record != record) continue;
            --remaining;
            Retire(t);
        }
    }
    std::erase_if(incoming_, [](const Tween& t) { return t.done; });
}

void TweenSystem::Begin(Tween& t, engine::GameObject& object) {
    const engine::Transform& tr = object.transform();
    switch (t.kind) {
        case Kind::MoveTo:
        case Kind::MoveFrom: t.from = FromVec3(Position(tr, t.space)); break;
        case Kind::MoveBy:
            t.from = FromVec3(Position(tr, t.space));
            for (int i = 0; i < 3; ++i) t.to.v[i] += t.from.v[i];
            break;
        case Kind::Scale: t.from = FromVec3(tr.localScale()); break;
        case Kind::Punch: t.from = FromVec3(tr.localScale()); break;
        case Kind::Rotate:
            t.from = FromVec3(EulerAngles(tr, t.space));
            for (int i = 0; i < 3; ++i) t.to.v[i] = NearestAngle(t.from.v[i], t.to.v[i]);
            break;
        default: break;
    }
    // Axes a tween leaves alone keep their start value, so they add nothing to its distance (a
    // move-from's rest is in another space, and Distance skips those axes anyway).
    if (t.kind != Kind::Punch && t.kind != Kind::MoveFrom) {
        for (int i = 0; i < 4; ++i) {
            if (!HasAxis(t.axes, i)) t.to.v[i] = t.from.v[i];
        }
    }
    if (const Channel channel = ChannelOf(t.kind); channel != kNoChannel) t.record->second.owner[channel] = t.id;
    if (t.speed >= 0) {
        const float distance = t.kind == Kind::Punch ? Distance({}, t.to, 3, t.axes)
                                                     : Distance(t.from, Target(t, tr), Dimensions(t.kind), t.axes);
        // A speed of 0 never gets there (an endless tween); no distance takes no time.
        t.time = distance == 0 ? 0 : distance / t.speed;
    }
}

void TweenSystem::AfterRoutines() {
    const float dt = engine::Time::deltaTime();
    const std::int64_t frame = engine::Time::frameCount();

    // Tweens created in an earlier frame join; those of this frame wait for the next.
    auto joining = std::find_if(incoming_.begin(), incoming_.end(),
                                [frame](const Tween& t) { return t.createdFrame >= frame; });
    tweens_.insert(tweens_.end(), std::make_move_iterator(incoming_.begin()), std::make_move_iterator(joining));
    incoming_.erase(incoming_.begin(), joining);

    // Index loops: callbacks may start tweens, which go to incoming_, never to tweens_.
    // 1. Tweens already under way move by the whole frame.
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        Tween& t = tweens_[i];
        if (t.done || !t.started) continue;
        engine::GameObject* object = t.object.get();
        if (!object || Superseded(t)) {
            Retire(t);
        } else if (object->activeInHierarchy()) {
            Advance(t, *object, dt);
        }
    }
    // 2. Tweens whose delay ends this frame take their start state, all before any of them moves,
    //    so tweens started together start from the same state; the last one to claim a channel
    //    replaces the tween that drove it.
    for (Tween& t : tweens_) {
        if (t.done || t.started) continue;
        engine::GameObject* object = t.object.get();
        if (!object) {
            Retire(t);
            continue;
        }
        if (!object->activeInHierarchy()) continue;
        t.elapsed += dt;
        if (t.elapsed < t.delay) continue;
        t.elapsed -= t.delay;
        t.started = t.justStarted = true;
        Begin(t, *object);
    }
    // 3. The replaced ones stop where they are; the new ones move by what is left of the frame.
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        Tween& t = tweens_[i];
        if (t.done) continue;
        if (Superseded(t)) {
            Retire(t);
        } else if (t.justStarted) {
            t.justStarted = false;
            if (engine::GameObject* object = t.object.get()) Advance(t, *object, 0);
        }
    }

    std::erase_if(tweens_, [](const Tween& t) { return t.done; });
}

bool TweenSystem::Superseded(const Tween& t) const {
    if (t.kind == Kind::Fade) return fadeOwner_ != t.id;
    const Channel channel = ChannelOf(t.kind);
    return channel != kNoChannel && t.started && t.record->second.owner[channel] != t.id;
}

void TweenSystem::Advance(Tween& t, engine::GameObject& object, float dt) {
    t.elapsed += dt;
    const float T = t.time;
    float progress = 0;
    bool finished = false;
    if (T <= 0) {
        // No time to spend: straight to the end. A looped tween stays there, for a loop never
        // completes (a pulse whose target is where it already is must go on counting as running).
        progress = 1;
        finished = t.loop == LoopType::none;
    } else if (t.loop == LoopType::none) {
        finished = t.elapsed >= T;
        progress = t.elapsed / T;
    } else if (t.loop == LoopType::loop) {
        t.elapsed = std::fmod(t.elapsed, T);
        progress = t.elapsed / T;
    } else {
        t.elapsed = std::fmod(t.elapsed, 2 * T);
        progress = t.elapsed < T ? t.elapsed / T : (2 * T - t.elapsed) / T;
    }
    const Ease ease = t.kind == Kind::Punch ? Ease::punch : t.ease;
    Apply(t, object, Evaluate(ease, progress), finished);
    if (!finished || t.done) return;  // done: its update method stopped it
    if (engine::GameObject* target = t.callbackTarget.get(); target && !t.onComplete.empty()) {
        target->SendMessage(t.onComplete);
    }
    Retire(t);
}

Values TweenSystem::Target(const Tween& t, const engine::Transform& tr) {
    if (t.kind != Kind::MoveFrom || t.space == Space::local || !tr.parent()) return t.to;
    return FromVec3(tr.parent()->TransformPoint({t.to.v[0], t.to.v[1], t.to.v[2]}));
}

void TweenSystem::Apply(Tween& t, engine::GameObject& object, float eased, bool finished) {
    engine::Transform& tr = object.transform();
    Values rest;
    const Values* to = &t.to;
    if (t.kind == Kind::MoveFrom && t.space == Space::world && tr.parent()) {
        rest = Target(t, tr);
        to = &rest;
    }
    Values v;
    if (t.kind == Kind::Punch) {
        // The punch curve swings around 0, so the start scale is where it settles exactly.
        for (int i = 0; i < 3; ++i) v.v[i] = finished ? t.from.v[i] : t.from.v[i] + t.to.v[i] * eased;
    } else if (finished) {
        v = *to;
    } else {
        for (int i = 0; i < 4; ++i) v.v[i] = t.from.v[i] + (to->v[i] - t.from.v[i]) * eased;
    }

    engine::Arg arg;
    switch (t.kind) {
        case Kind::MoveTo:
        case Kind::MoveBy:
        case Kind::MoveFrom: {
            const engine::Vec3 p = Merge(Position(tr, t.space), v, t.axes);
            if (t.space == Space::local) tr.SetLocalPosition(p); else tr.SetPosition(p);
            break;
        }
        case Kind::Scale:
        case Kind::Punch: tr.SetLocalScale(Merge(tr.localScale(), v, t.axes)); break;
        case Kind::Rotate: {
            const engine::Vec3 e{v.v[0], v.v[1], v.v[2]};
            if (t.space == Space::local) tr.SetLocalEulerAngles(e); else tr.SetEulerAngles(e);
            break;
        }
        case Kind::Float: arg = v.v[0]; break;
        case Kind::Vector2: arg = engine::Vec2{v.v[0], v.v[1]}; break;
        case Kind::Vector3: arg = engine::Vec3{v.v[0], v.v[1], v.v[2]}; break;
        case Kind::Colour: arg = engine::Color{v.v[0], v.v[1], v.v[2], v.v[3]}; break;
        case Kind::Fade: engine::FadeOverlay::SetAlpha(v.v[0]); break;
    }
    engine::GameObject* target = t.callbackTarget.get();
    if (!target || t.onUpdate.empty()) return;
    // A name nobody answers is reported once, not on every frame.
    if (!target->SendMessage(t.onUpdate, arg)) t.onUpdate.clear();
}

void TweenSystem::Retire(Tween& t) {
    if (t.done) return;  // a completion method may already have stopped it
    t.done = true;
    ObjectRecord& record = t.record->second;
    if (const Channel channel = ChannelOf(t.kind); channel != kNoChannel && record.owner[channel] == t.id) {
        record.owner[channel] = 0;
    }
    if (t.kind == Kind::Fade && fadeOwner_ == t.id) {
        fadeOwner_ = 0;
        engine::FadeOverlay::Set({false, 0, engine::FadeOverlay::Current().color});
    }
    if (--record.count == 0) records_.erase(t.record);
}

}  // namespace tween
