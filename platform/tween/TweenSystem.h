// The frame-loop side of the tweening package: owns every tween and advances them once a
// frame, after the routines, by the frame's scaled delta time. Game code starts tweens through
// tween/Tween.h; this class is public only because the engine creates it by type.
//
// A tween created during frame N first advances in frame N+1, so its delay and duration count
// from the game time it was created at. A tween waits (and keeps its delay) while its object is
// inactive in the hierarchy, and is dropped without callbacks once its object is destroyed.
//
// Move, scale and rotate tweens each claim their object's channel when they start (after their
// delay): the move tween that started last is the one that drives the position, and the older
// one stops where it is. Of several starting in the same frame, the one created last wins. A
// move-from takes the channel already when it is created, since its jump moves the object then.
// Punch and value tweens claim nothing and run beside everything; the newest camera fade owns
// the overlay from the moment it is created.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "tween/Args.h"

namespace tween {

class TweenSystem : public engine::EngineSystem {
public:
    enum class Kind : std::uint8_t { MoveTo, MoveBy, MoveFrom, Scale, Punch, Rotate, Float, Vector2, Vector3, Colour, Fade };

    // Up to four numbers: a position, scale, Euler angles, value or alpha, axis by axis.
    struct Values {
        float v[4] = {0, 0, 0, 0};
    };
    static constexpr std::uint8_t kAllAxes = 0b1111;

    ~TweenSystem() override;

    // `to` holds the target (MoveTo, MoveFrom's start point, Scale, Rotate), the offset (MoveBy)
    // or the amount (Punch) on the axes in `axes` (bit 0 = x); `from` is used by value and fade
    // tweens only, the others start from their object's state when they start.
    void Add(Kind kind, engine::GameObject& object, const Args& args, Values from, Values to, std::uint8_t axes);
    bool IsTweening(const engine::GameObject& object) const;
    // Retires every tween of the object without callbacks; safe from within a tween's callback.
    void Stop(const engine::GameObject& object);

    void AfterRoutines() override;

private:
    enum Channel : std::uint8_t { kMove, kScale, kRotate, kChannels, kNoChannel = kChannels };

    // What the tweens of one object share: how many there are, and which tween drives each
    // channel. Keyed by the object's lifetime token, so a new object at a freed address never
    // inherits a record.
    struct ObjectRecord {
        int count = 0;
        std::uint64_t owner[kChannels] = {0, 0, 0};
    };
    using RecordMap = std::map<std::weak_ptr<char>, ObjectRecord, std::owner_less<std::weak_ptr<char>>>;

    struct Tween {
        std::uint64_t id = 0;
        engine::Handle<engine::GameObject> object;
        engine::Handle<engine::GameObject> callbackTarget;
        RecordMap::iterator record;
        std::string onUpdate;
        std::string onComplete;
        std::int64_t createdFrame = 0;
        float delay = 0;
        float time = 0;     // duration of one pass, known once started when a speed is given
        float speed = -1;   // < 0: none
        float elapsed = 0;  // delay time until started, then time into the motion (the rest of
                            // the delay frame on the frame it starts)
        Values from, to;  // a move-from's `to` is its rest in the parent's space
        Kind kind = Kind::Float;
        Ease ease = Ease::linear;
        LoopType loop = LoopType::none;
        tween::Space space = tween::Space::world;
        std::uint8_t axes = kAllAxes;
        bool started = false;
        bool justStarted = false;
        bool done = false;
    };

    static Channel ChannelOf(Kind kind);
    void Begin(Tween& t, engine::GameObject& object);
    bool Superseded(const Tween& t) const;
    void Advance(Tween& t, engine::GameObject& object, float dt);
    void Apply(Tween& t, engine::GameObject& object, float eased, bool finished);
    void Retire(Tween& t);
    // Where earlier move-from tweens still under way will leave the object in its parent, axis
    // by axis.
    void TakePendingRest(RecordMap::iterator record, Values& rest) const;
    // Where the tween is heading, in its space: a move-from's rest is kept in the parent's space.
    static Values Target(const Tween& t, const engine::Transform& tr);

    std::vector<Tween> tweens_;    // in creation order
    std::vector<Tween> incoming_;  // created since the last step
    RecordMap records_;
    std::uint64_t nextId_ = 1;
    std::uint64_t fadeOwner_ = 0;  // the camera fade that drives the overlay
};

}  // namespace tween
