/*
 * Forwards a component's calls to the engine's shared services: enabling to the World, delayed
 * calls to the invoker and coroutines to the scheduler. The component passes itself along as the
 * owner when it starts one.
 */
#include "engine/Component.h"

#include "engine/Engine.h"
#include "engine/Invoker.h"
#include "engine/RoutineScheduler.h"
#include "engine/World.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform(); }

void Component::SetEnabled(bool enabled) {
    // Setting the same value again does not notify the World.
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    World::Current().OnEnabledChanged(*this);
}

const MethodTable& Component::Methods() const {
    // One empty table serves every component that does not override this.
    static const MethodTable none;
    return none;
}

void Component::Invoke(std::string_view method, float delaySeconds, Arg arg) {
    // The negative repeat interval marks a single call; InvokeRepeating passes a real one.
    Engine::Get().invoker().Schedule(*this, method, delaySeconds, -1.0f, std::move(arg));
}

void Component::InvokeRepeating(std::string_view method, float delaySeconds, float repeatSeconds) {
    Engine::Get().invoker().Schedule(*this, method, delaySeconds, repeatSeconds, {});
}

RoutineId Component::StartCoroutine(Routine routine) {
    return Engine::Get().routines().Start(*this, std::move(routine));
}

void Component::StopCoroutine(RoutineId id) { Engine::Get().routines().Stop(id); }

void Component::StopAllCoroutines() { Engine::Get().routines().StopAll(*this); }

}  // namespace engine
