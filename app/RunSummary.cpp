#include "RunSummary.h"

#include <cmath>
#include <cstdio>

#include "engine/GameObject.h"
#include "gameplay/InGameManager.h"
#include "pages/ModeSelectManager.h"
#include "physics/Rigidbody.h"
#include "vehicle/VehicleController.h"

namespace app {
namespace {

// A move this long in one frame is the game placing the vehicle, not a ride.
constexpr float kPlacement = 10;
constexpr float kTippedSeconds = 1;
constexpr const char* kPlayerTag = "Player";

// The run's clock, while a level or free-roam run is loaded.
std::optional<float> ClockLeft() {
    const game::InGameManager* run = game::InGameManager::instance.get();
    if (!run) return std::nullopt;
    if (game::ModeSelectManager::modetype == game::ModeType::freeRoam) return run->seconds;
    if (run->myLevelData) return run->totalTime;
    return std::nullopt;
}

}  // namespace

void RunSummary::Step(float dt) {
    // The vehicle found last while it is still the player's in play: a search walks every object.
    const bool kept = vehicle_ && vehicle_->activeInHierarchy() && !vehicle_->IsDestroyQueued() &&
                      vehicle_->CompareTag(kPlayerTag);
    engine::GameObject* player = kept ? vehicle_.get() : engine::GameObject::FindWithTag(kPlayerTag);
    if (player != vehicle_.get()) {
        vehicle_ = player;
        last_.reset();
        fallen_ = false;
        tippedFor_ = 0;
    }
    if (!player) return;
    const engine::Vec3 at = player->transform().position();
    if (last_) {
        const float step = (at - *last_).Length();
        if (step < kPlacement) distance_ += step;
    }
    last_ = at;
    if (const auto* controller = player->GetComponent<vehicle::VehicleController>()) {
        topSpeed_ = std::max(topSpeed_, std::abs(controller->speed()));
    }
    tippedFor_ = (player->transform().rotation() * engine::Vec3::Up()).y < 0.3f ? tippedFor_ + dt : 0.0f;
    const auto* body = player->GetComponent<physics::Rigidbody>();
    const bool down = tippedFor_ >= kTippedSeconds || (body && body->fellOutOfWorld());
    if (down && !fallen_) ++falls_;
    fallen_ = down;
}

std::string RunSummary::Line() const {
    char text[160];
    int n = std::snprintf(text, sizeof text, "run summary: distance %.1f m, top speed %.1f m/s, falls %d", distance_,
                          static_cast<double>(topSpeed_), falls_);
    if (const std::optional<float> clock = ClockLeft()) {
        std::snprintf(text + n, sizeof text - static_cast<std::size_t>(n), ", clock %.1f s",
                      static_cast<double>(std::max(*clock, 0.0f)));
    }
    return text;
}

}  // namespace app
