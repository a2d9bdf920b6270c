// What a run came to, for bug reports and scripted checks: the distance the player's vehicle
// rode, its top speed, its falls (on its side or upside down for a second, or out of the world)
// and, while a level or free-roam run is loaded, the seconds left on its clock. Fed once a frame;
// the session logs it as one line at the end of every run:
//     run summary: distance 412.5 m, top speed 21.3 m/s, falls 0, clock 31.2 s
#pragma once

#include <optional>
#include <string>

#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
}

namespace app {

class RunSummary {
public:
    // Reads the player's vehicle (the object tagged "Player") after a frame of `dt` seconds.
    void Step(float dt);
    std::string Line() const;

    double distance() const { return distance_; }
    float topSpeed() const { return topSpeed_; }
    int falls() const { return falls_; }

private:
    engine::Handle<engine::GameObject> vehicle_;
    std::optional<engine::Vec3> last_;
    double distance_ = 0;
    float topSpeed_ = 0;
    int falls_ = 0;
    float tippedFor_ = 0;
    bool fallen_ = false;
};

}  // namespace app
