/*
 * Creates particles in Emit and moves, ages and removes them in Simulate; both work on particles_,
 * and a particle keeps no link to the object after its burst.
 */
#include "engine/scene3d/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"

namespace engine {

void ParticleSystem::Start() {
    if (playOnAwake) Play();
}

void ParticleSystem::Update() { Simulate(Time::deltaTime()); }

void ParticleSystem::Emit(int count) {
    const Vec3 origin = transform().position();
    const Quat rotation = transform().rotation();
    for (int i = 0; i < count; ++i) {
        // A direction inside the cone around local up, then turned into world space.
        const float tilt = Random::Range(0.0f, coneAngle) * kDegToRad;
        const float around = Random::Range(0.0f, 360.0f) * kDegToRad;
        // A tilt of 0 gives (0, 1, 0), straight along the up axis; around then turns the tilted
        // direction about it.
        const Vec3 local{std::sin(tilt) * std::cos(around), std::cos(tilt), std::sin(tilt) * std::sin(around)};
        Particle p;
        p.position = origin;
        p.velocity = rotation * local * (startSpeed * Random::Range(0.7f, 1.3f));
        p.color = colors.empty() ? Color::White() : colors[static_cast<std::size_t>(Random::Range(0, static_cast<int>(colors.size())))];
        p.size = startSize;
        p.lifetime = lifetime * Random::Range(0.8f, 1.0f);
        particles_.push_back(p);
    }
}

void ParticleSystem::Simulate(float dt) {
    for (Particle& p : particles_) {
        p.age += dt;
        // Velocity changes before position, so a particle already moves at this step's new speed.
        p.velocity.y -= gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

}  // namespace engine
