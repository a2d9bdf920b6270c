// How long a bike has ridden off the road in one go: time on the ground beside the road
// counts, time on the road starts it again, and time in the air (a jump from the grass back
// onto the road) neither counts nor forgets.
#pragma once

namespace game {

enum class Surface { Road, OffRoad, Air };

class OffRoadTimer {
public:
    static constexpr float kLimit = 5;  // seconds off the road before the bike is put back

    // True once kLimit seconds off the road have gathered.
    bool Step(float dt, Surface surface);
    float seconds() const { return seconds_; }
    void Reset() { seconds_ = 0; }

private:
    float seconds_ = 0;
};

}  // namespace game
