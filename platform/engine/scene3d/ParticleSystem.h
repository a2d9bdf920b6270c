// Simple particle bursts (the finish-line confetti): Play() throws burstCount particles out of
// the object's position in a cone around its up axis; they fall under gravity and vanish at
// the end of their lifetime. Simulated on scaled game time, in world space, without the GPU.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

struct Particle {
    Vec3 position;
    Vec3 velocity;
    Color color;
    float size = 0;      // metres, edge of the square
    float age = 0;       // seconds
    float lifetime = 0;  // seconds
};

class ParticleSystem : public Component {
public:
    std::type_index ListedAs() const override { return typeid(ParticleSystem); }
    int burstCount = 80;
    float startSpeed = 8;            // metres per second, varied by +-30%
    float coneAngle = 35;            // degrees from the up axis
    float lifetime = 2.5f;           // seconds
    float startSize = 0.18f;         // metres
    float gravity = 9.81f;           // metres per second squared, downwards in world space
    bool playOnAwake = false;
    std::vector<Color> colors{{1, 0.25f, 0.3f}, {1, 0.85f, 0.2f}, {0.25f, 0.8f, 1}, {0.4f, 1, 0.45f}};

    void Play() { Emit(burstCount); }
    void Emit(int count);
    void Clear() { particles_.clear(); }
    bool isPlaying() const { return !particles_.empty(); }
    const std::vector<Particle>& particles() const { return particles_; }

    // Advances every particle by dt seconds; Update calls it with the frame's delta time.
    void Simulate(float dt);

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override { Clear(); }

private:
    std::vector<Particle> particles_;
};

}  // namespace engine
