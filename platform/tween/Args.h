// The named arguments of a tween, with the package defaults: time 1 s, delay 0, ease curve
// easeOutExpo, no loop, world space, callbacks on the tweened object.
//
//   tween::MoveFrom(button, tween::Axes().Y(1000),
//                   tween::Args().Time(0.25f).Delay(d).Ease(tween::Ease::easeOutCirc));
#pragma once

#include <optional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "tween/Ease.h"

namespace tween {

// Stored in scene data: never renumber.
enum class LoopType { none = 0, loop = 1, pingPong = 2 };

// Where move and rotate tweens read and write: the world, or the parent's space.
// Scale and punch tweens always act on the local scale.
enum class Space { world, local };

struct Args {
    float time = 1;                       // seconds; ignored when a speed is given
    std::optional<float> speed;           // units per second: duration = distance / speed
    float delay = 0;                      // seconds of game time before the tween starts
    tween::Ease ease = tween::Ease::easeOutExpo;
    LoopType loop = LoopType::none;
    tween::Space space = tween::Space::world;
    std::string onUpdate;                 // method called by name on every step
    std::string onComplete;               // method called by name when a non-looping tween ends
    engine::Handle<engine::GameObject> callbackTarget;  // null: the tweened object

    Args& Time(float seconds) { time = seconds; return *this; }
    Args& Speed(float unitsPerSecond) { speed = unitsPerSecond; return *this; }
    Args& Delay(float seconds) { delay = seconds; return *this; }
    Args& Ease(tween::Ease curve) { ease = curve; return *this; }
    Args& Loop(LoopType type) { loop = type; return *this; }
    Args& Space(tween::Space s) { space = s; return *this; }
    Args& Local() { space = tween::Space::local; return *this; }
    Args& OnUpdate(std::string method) { onUpdate = std::move(method); return *this; }
    Args& OnComplete(std::string method) { onComplete = std::move(method); return *this; }
    Args& CallbackTarget(engine::GameObject& target) { callbackTarget = &target; return *this; }
};

// The axes a move, scale or rotate tween drives; the others are left as they are.
// A Vec3 names all three.
struct Axes {
    std::optional<float> x, y, z;

    Axes() = default;
    Axes(engine::Vec3 all) : x(all.x), y(all.y), z(all.z) {}  // NOLINT: implicit on purpose
    Axes& X(float v) { x = v; return *this; }
    Axes& Y(float v) { y = v; return *this; }
    Axes& Z(float v) { z = v; return *this; }
};

}  // namespace tween
