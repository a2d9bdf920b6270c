// A ghost: a translucent bike and rider that ride a recorded run (replay/Replay.h) beside the
// player, pose by pose, on the player's own step count, so both start together. It has no
// collider and nothing reacts to it. Its label (the rider's name and the run's time) floats
// above it on the driving canvas while it is in view.
//
// The gap readout compares the player's time at each checkpoint with the ghost's there:
// "-1.20 s" ahead (green), "+0.84 s" behind (red), shown for a few seconds.
//
// Ghosts are on by default; "ghosts.shown" (settings) switches them off.
#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Scene.h"
#include "engine/ui/Graphic.h"
#include "replay/Replay.h"

namespace game {

class InGameManager;

class GhostRider : public engine::Component {
public:
    static constexpr const char* kShownKey = "ghosts.shown";
    static bool Shown();
    static bool SetShown(bool shown);

    // Builds the figure of a ghost (a vehicle's model and a rider, see-through, no collider):
    // set by the scene table, which owns the models.
    static inline std::function<engine::GameObject&(engine::Scene&, int vehicle, int rider, engine::Color tint)>
        buildFigure;

    replay::Replay run;
    engine::Handle<engine::GameObject> label;  // on the driving canvas; hidden when out of view
    int stack = 0;                             // the ghost's place among those of the run

    // Where the ghost is after `steps` steps (and a fraction of the next).
    void PlaceAt(double steps);

protected:
    void LateUpdate() override;

private:
    void PlaceLabel();
};

// The readout of the gap to the ghost at each checkpoint passed.
class GhostGap : public engine::Component {
public:
    static constexpr float kShowSeconds = 3;
    engine::Handle<engine::Text> text;
    replay::Replay rival;  // the run the player is measured against

    // "-1.20 s" or "+0.84 s": the player's time at a gate minus the ghost's there.
    static std::string GapText(double seconds);

protected:
    void Update() override;

private:
    std::size_t gatesSeen_ = 0;
    bool finishSeen_ = false;
    float shownFor_ = 0;
};

// The ghosts of a run: in the levels modes the level's best run; in a ghost race up to three
// shared runs of the level (replays/shared/). A replay of another version of the level's file
// is left out. Called by the manager when its run starts.
void AddGhosts(InGameManager& manager);

}  // namespace game
