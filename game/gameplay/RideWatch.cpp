/*
 * Runs the ride as a small state machine driven by Update: riding, crashed, sinking, or waiting
 * for a counted fall to be resolved. While riding, the water test comes first, then landings, roll
 * and time off the road; a crash or a sinking takes the controls and schedules CountFall by name.
 * The flags then hold off further checks until the body goes from kinematic to free, which
 * BackOnTheBike treats as a fresh start. Water makes the body kinematic itself, so that same
 * release also ends a sinking.
 */
#include "gameplay/RideWatch.h"

#include <cmath>
#include <string_view>

#include "engine/MethodTable.h"
#include "engine/Time.h"
#include "gameplay/InGameManager.h"
#include "gameplay/RideFeedback.h"
#include "gameplay/RiderTumble.h"
#include "physics/PhysicsWorld.h"
#include "physics/Rigidbody.h"
#include "progress/RunChoice.h"
#include "vehicle/VehicleController.h"

namespace game {
namespace {

using engine::Vec3;

// Matched against the start of the hit object's name, so renaming those tiles would make them
// count as road.
constexpr std::string_view kGroundPrefix = "Ground";  // the layouts' ground tiles beside the road
constexpr int kRaysPastSelf = 3;

const engine::GameObject& BodyObject(const physics::RaycastHit& hit) {
    // A collider on a child object resolves to the object holding its rigidbody, which lets the
    // vehicle's own parts be recognised as the vehicle.
    const physics::Rigidbody* body = hit.rigidbody();
    return body ? body->gameObject() : hit.gameObject();
}

bool InLevels() {
    return RunChoice::mode == ModeType::Levels || RunChoice::mode == ModeType::specialEvent;
}

}  // namespace

const engine::MethodTable& RideWatch::Methods() const {
    // Crash and Water schedule CountFall by this string.
    static const engine::MethodTable table{{engine::Method("CountFall", &RideWatch::CountFall)}};
    return table;
}

void RideWatch::Awake() { instance = this; }

Surface RideWatch::SurfaceBelow(Vec3 from, const engine::GameObject& self, float reach) {
    physics::PhysicsWorld& world = physics::PhysicsWorld::Get();
    Vec3 origin = from;
    for (int ray = 0; ray < kRaysPastSelf; ++ray) {
        // What remains of the reach, measured from the start point and not from the moved origin.
        // Starting at height 1 with a reach of 2.5, a restart at 0.58 leaves 2.08.
        const float left = reach - (from.y - origin.y);
        if (left <= 0) break;
        auto hit = world.Raycast(origin, {0, -1, 0}, left);
        if (!hit) break;
        if (&BodyObject(*hit) == &self) {
            // Restart 2 cm below the vehicle's own surface so that the next ray doesn't hit the
            // same point.
            origin = hit->point - Vec3{0, 0.02f, 0};
            continue;
        }
        return hit->gameObject().name().starts_with(kGroundPrefix) ? Surface::OffRoad : Surface::Road;
    }
    // Also the answer when all the rays were spent on the vehicle itself.
    return Surface::Air;
}

float RideWatch::RollDegrees(engine::Quat rotation) {
    const Vec3 right = rotation * Vec3::Right();
    const Vec3 up = rotation * Vec3::Up();
    // Pitch scales both heights by the same cosine, which cancels out in the angle. Pitched 60 and
    // rolled 30 degrees, they are 0.25 and 0.433, which still gives 30.
    return std::atan2(right.y, up.y) * engine::kRadToDeg;
}

bool RideWatch::Live() const {
    const InGameManager* manager = InGameManager::instance.get();
    // A stopped time scale counts as not live, as does a run that is already failing.
    if (!manager || manager->isPreLf || engine::Time::timeScale() <= 0) return false;
    if (InLevels()) return manager->isStartLevelTimer;
    if (RunChoice::mode == ModeType::freeRoam) {
        // Free roam stays live until its result popup is active.
        return !(manager->prelevelComplete && manager->prelevelComplete->activeSelf());
    }
    return false;
}

void RideWatch::Update() {
    const InGameManager* manager = InGameManager::instance.get();
    vehicle_ = manager ? manager->myPlayerCar : nullptr;
    if (!vehicle_ || !vehicle_->activeInHierarchy()) return;
    auto* body = vehicle_->GetComponent<physics::Rigidbody>();
    if (!body) return;
    const float dt = engine::Time::deltaTime();
    // Checked before the kinematic test, because a sinking bike is held kinematic and would
    // otherwise be taken for one the game has placed.
    if (sinking_) {
        Sink(*vehicle_, dt);
        return;
    }
    const bool placed = body->isKinematic();
    // Let go after the game placed it: a new start for the ride.
    if (!placed && wasKinematic_) BackOnTheBike(*vehicle_);
    // Updated before the early returns below, so the release is still noticed after a crash or a
    // counted fall.
    wasKinematic_ = placed;
    if (placed || crashed_ || fallCounted_) return;
    if (Water(*vehicle_)) return;
    Watch(*vehicle_, dt);
}

void RideWatch::Watch(engine::GameObject& vehicle, float dt) {
    auto* controller = vehicle.GetComponent<vehicle::VehicleController>();
    auto* body = vehicle.GetComponent<physics::Rigidbody>();
    if (!controller || !body) return;
    RideFeedback* feedback = RideFeedback::instance.get();
    if (feedback) feedback->Watch(vehicle, dt);

    const bool grounded = controller->grounded();
    if (!grounded) {
        flight_ += dt;
        // Kept from the last airborne frame, since ground contact may already have changed the
        // body's velocity by the time the touchdown is seen.
        airVelocity_ = body->velocity();
    } else if (flight_ >= kMinFlight) {
        // Cleared before measuring, so one flight gives one landing.
        flight_ = 0;
        if (std::optional<Touchdown> touchdown = MeasureTouchdown(vehicle)) {
                    if (feedback) feedback->Landed(*touchdown, vehicle.transform().position());
            if (Live() && CrashRule::IsCrashLanding(*touchdown)) {
                Crash(vehicle);
                return;
            }
        }
    } else {
        // A hop shorter than kMinFlight is dropped, so bumps don't add up to a landing.
        flight_ = 0;
    }
    if (!Live()) {
        // Time gathered before a pause or the start of the timer must not count once the run is
        // live again.
        side_.Reset();
        offRoad_.Reset();
        return;
    }
    if (side_.Step(dt, RollDegrees(vehicle.transform().rotation()))) {
        Crash(vehicle);
        return;
    }
    if (!InLevels()) return;
    // In the air no ray is cast; the off-road time simply holds.
    const Surface surface = grounded ? SurfaceBelow(vehicle.transform().position(), vehicle) : Surface::Air;
    if (offRoad_.Step(dt, surface)) {
        // Counts at once, with the rider still seated and the controls untouched. The flag stops
        // the next frame from counting it again.
        fallCounted_ = true;
        CountFall();
    }
}

std::optional<Touchdown> RideWatch::MeasureTouchdown(engine::GameObject& vehicle) const {
    const Vec3 at = vehicle.transform().position();
    // Flat ground is assumed when no ray finds a surface.
    Vec3 normal = Vec3::Up();
    physics::PhysicsWorld& world = physics::PhysicsWorld::Get();
    Vec3 origin = at;
    for (int ray = 0; ray < kRaysPastSelf; ++ray) {
        auto hit = world.Raycast(origin, {0, -1, 0}, 3);
        if (!hit) break;
        if (&BodyObject(*hit) == &vehicle) {
            origin = hit->point - Vec3{0, 0.02f, 0};
            continue;
        }
        normal = hit->normal;
        break;
    }
    const Vec3 forward = vehicle.transform().forward();
    Touchdown touchdown;
    // The angle is taken against the ground, not the horizon: on level ground a nose 30 degrees up
    // gives a dot product of 0.5 and so 30. The clamp keeps rounding past 1 from making asin
    // return NaN.
    touchdown.pitchDegrees = std::asin(std::clamp(Vec3::Dot(forward, normal), -1.0f, 1.0f)) * engine::kRadToDeg;
    // Speed straight into the surface: falling at 6 m/s while riding at 15 m/s over flat ground
    // gives 6. Moving away from the surface gives 0.
    touchdown.impactSpeed = std::max(0.0f, -Vec3::Dot(airVelocity_, normal));
    return touchdown;
}

bool RideWatch::Water(engine::GameObject& vehicle) {
    const InGameManager* manager = InGameManager::instance.get();
    if (!manager || !manager->currentLevelObj) return false;
    // The water is searched for again only when the level object changes, not every frame.
    if (waterOf_.get() != manager->currentLevelObj.get()) {
        waterOf_ = manager->currentLevelObj;
        water_.Find(*waterOf_);
    }
    const Vec3 at = vehicle.transform().position();
    const std::optional<float> surface = water_.SurfaceUnder(at);
    // With the surface at 10, a bike centre at 10.8 or lower is in the water, and it then sinks
    // towards 8.6.
    if (!surface || at.y > *surface + kWaterReach) return false;
    sinking_ = true;
    sinkTo_ = *surface - kSinkDepth;
    sunkAt_ = at;
    TakeControl(vehicle);
    // Held by the game from here: the water's floor is not the road's ground.
    vehicle.GetComponent<physics::Rigidbody>()->SetKinematic(true);
    // Recorded here because Update returns early while sinking; the later release is then
    // recognised even if no frame saw the body held.
    wasKinematic_ = true;
    if (RideFeedback* feedback = RideFeedback::instance.get()) feedback->Splashed({at.x, *surface, at.z});
    Invoke("CountFall", kSinkSeconds);
    return true;
}

void RideWatch::Sink(engine::GameObject& vehicle, float dt) {
    const Vec3 at = vehicle.transform().position();
    // Moved from where it sank to: the game placed it (a second chance, free roam), and it
    // rides on once the game lets go.
    if (Vec3::Distance(at, sunkAt_) > kPlacedDistance) {
        sinking_ = false;
        return;
    }
    if (at.y > sinkTo_) vehicle.transform().SetPosition({at.x, std::max(sinkTo_, at.y - kSinkSpeed * dt), at.z});
    // Follows the sinking itself, so the distance test above measures only movement made elsewhere
    // since the last frame.
    sunkAt_ = vehicle.transform().position();
}

void RideWatch::TakeControl(engine::GameObject& vehicle) {
    tookControl_ = true;
    if (auto* controller = vehicle.GetComponent<vehicle::VehicleController>()) controller->canControl = false;
}

void RideWatch::Crash(engine::GameObject& vehicle) {
    crashed_ = true;
    TakeControl(vehicle);
    // Relies on Watch having checked that the body exists.
    const Vec3 velocity = vehicle.GetComponent<physics::Rigidbody>()->velocity();
    if (RiderTumble* rider = RiderTumble::instance.get()) rider->Throw(velocity);
    if (RideFeedback* feedback = RideFeedback::instance.get()) feedback->Crashed(vehicle.transform().position());
    Invoke("CountFall", kCrashSeconds);
}

void RideWatch::CountFall() {
    // Set even when the manager is absent or the run has already failed, so the ride waits for a
    // new placement either way.
    fallCounted_ = true;
    InGameManager* manager = InGameManager::instance.get();
    // A fail volume the bike met on its way down may have counted this fall already.
    if (manager && !manager->isPreLf) manager->CountFall();
}

void RideWatch::BackOnTheBike(engine::GameObject& vehicle) {
    // Controls are given back only if they were taken here; a release after an ordinary placement
    // leaves canControl as it was.
    if (tookControl_) {
        if (auto* controller = vehicle.GetComponent<vehicle::VehicleController>()) controller->canControl = true;
    }
    // Has to be read before the flags are cleared below: the rider was thrown in a crash alone,
    // not in water.
    if (crashed_) {
        engine::Transform* seat = vehicle.transform().Find("Model/RiderSeat");
        if (RiderTumble* rider = RiderTumble::instance.get(); rider && seat) rider->Remount(*seat);
    }
    tookControl_ = false;
    crashed_ = false;
    sinking_ = false;
    fallCounted_ = false;
    flight_ = 0;
    side_.Reset();
    offRoad_.Reset();
}

}  // namespace game
