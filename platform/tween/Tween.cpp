/*
 * Turns the public calls into TweenSystem::Add. Transform tweens hand over a target and a mask of
 * the named axes; value tweens hand over both ends and all axes. Nothing is kept here: the system
 * holds the running tweens.
 */
#include "tween/Tween.h"

#include "tween/TweenSystem.h"

namespace tween {
namespace {

using Kind = TweenSystem::Kind;
using Values = TweenSystem::Values;

TweenSystem& System() { return engine::Engine::Get().System<TweenSystem>(); }

// Bit 0 is x, bit 1 is y and bit 2 is z, so Axes().Y(1000) gives 2.
std::uint8_t MaskOf(const Axes& a) {
    return static_cast<std::uint8_t>((a.x ? 1 : 0) | (a.y ? 2 : 0) | (a.z ? 4 : 0));
}

// An unnamed axis becomes 0, the same as one named with 0; only the mask tells them apart.
Values ValuesOf(const Axes& a) { return {{a.x.value_or(0), a.y.value_or(0), a.z.value_or(0), 0}}; }

// The start values stay empty because the system reads them from the object once the delay is
// over.
void AddOnAxes(Kind kind, engine::GameObject& object, const Axes& axes, const Args& args) {
    System().Add(kind, object, args, {}, ValuesOf(axes), MaskOf(axes));
}

void AddValue(engine::GameObject& object, Values from, Values to, const Args& args, Kind kind) {
    System().Add(kind, object, args, from, to, TweenSystem::kAllAxes);
}

}  // namespace

void MoveTo(engine::GameObject& object, Axes position, Args args) { AddOnAxes(Kind::MoveTo, object, position, args); }
void MoveBy(engine::GameObject& object, Axes amount, Args args) { AddOnAxes(Kind::MoveBy, object, amount, args); }
void MoveFrom(engine::GameObject& object, Axes position, Args args) {
    AddOnAxes(Kind::MoveFrom, object, position, args);
}
void ScaleTo(engine::GameObject& object, Axes scale, Args args) { AddOnAxes(Kind::Scale, object, scale, args); }
void PunchScale(engine::GameObject& object, engine::Vec3 amount, Args args) {
    // Axes without an amount are left to whatever else scales the object.
    Axes shaken;
    // If all three are 0 the mask is empty: the tween scales nothing but still runs and sends its
    // callbacks.
    if (amount.x != 0) shaken.X(amount.x);
    if (amount.y != 0) shaken.Y(amount.y);
    if (amount.z != 0) shaken.Z(amount.z);
    AddOnAxes(Kind::Punch, object, shaken, args);
}
// The angles go in as given; the system turns them into the nearest equal angle at the start, so
// 350 to 10 runs up to 370.
void RotateTo(engine::GameObject& object, Axes eulerDegrees, Args args) {
    AddOnAxes(Kind::Rotate, object, eulerDegrees, args);
}

void ValueTo(engine::GameObject& object, float from, float to, Args args) {
    AddValue(object, {{from}}, {{to}}, args, Kind::Float);
}
void ValueTo(engine::GameObject& object, engine::Vec2 from, engine::Vec2 to, Args args) {
    AddValue(object, {{from.x, from.y}}, {{to.x, to.y}}, args, Kind::Vector2);
}
void ValueTo(engine::GameObject& object, engine::Vec3 from, engine::Vec3 to, Args args) {
    AddValue(object, {{from.x, from.y, from.z}}, {{to.x, to.y, to.z}}, args, Kind::Vector3);
}
void ValueTo(engine::GameObject& object, engine::Color from, engine::Color to, Args args) {
    AddValue(object, {{from.r, from.g, from.b, from.a}}, {{to.r, to.g, to.b, to.a}}, args, Kind::Colour);
}

void Stop(engine::GameObject& object) { System().Stop(object); }
bool IsTweening(const engine::GameObject& object) { return System().IsTweening(object); }

}  // namespace tween
