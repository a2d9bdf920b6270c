// Starting tweens. Each call returns at once; the tween advances on scaled game time from the
// next frame on, starts after its delay and runs for its time (or distance / speed).
//
// Move, move-from, scale and rotate tweens read their start from the object when they start,
// so a tween started mid-motion of another begins where the object is. Starting one replaces
// the tween of the same kind (move, scale, rotate) running on the object. Value and punch
// tweens run beside everything. Callbacks go by method name to the callback target (the
// tweened object unless Args names another): onUpdate on every step (a value tween passes its
// value; the others pass nothing), onComplete once when a non-looping tween ends.
#pragma once

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "tween/Args.h"

namespace tween {

// To a position (in args.space), on the named axes.
void MoveTo(engine::GameObject& object, Axes position, Args args = {});
// By an offset from where the object is when the tween starts.
void MoveBy(engine::GameObject& object, Axes amount, Args args = {});
// Puts the named axes at `position` now, then travels back to where the object rests in its
// parent: its place now, or where a move-from still under way on it was taking it, so a parent
// that moves or grows meanwhile still receives it there. The jump stops the move tween running
// on the object at once.
void MoveFrom(engine::GameObject& object, Axes position, Args args = {});
// The local scale, on the named axes.
void ScaleTo(engine::GameObject& object, Axes scale, Args args = {});
// Shakes the local scale by `amount` on the axes where it is not 0 (a damped swing; args.ease
// is not used) and ends exactly at the scale it started from.
void PunchScale(engine::GameObject& object, engine::Vec3 amount, Args args = {});
// Euler angles in degrees (in args.space), on the named axes, each the short way round.
void RotateTo(engine::GameObject& object, Axes eulerDegrees, Args args = {});

// From `from` to `to`, handing every step's value to args.onUpdate.
void ValueTo(engine::GameObject& object, float from, float to, Args args);
void ValueTo(engine::GameObject& object, engine::Vec2 from, engine::Vec2 to, Args args);
void ValueTo(engine::GameObject& object, engine::Vec3 from, engine::Vec3 to, Args args);
void ValueTo(engine::GameObject& object, engine::Color from, engine::Color to, Args args);

// Drops every tween on the object, those still in their delay included, and leaves the object
// where they had put it; no update or completion method is called. Tweens started afterwards,
// even in the same frame, run as usual.
void Stop(engine::GameObject& object);

// Whether any tween is on the object: from the moment it is created (its delay counts, as does
// a pause while the object is inactive) until it ends, is replaced or stopped, or its object is
// destroyed.
bool IsTweening(const engine::GameObject& object);

}  // namespace tween
