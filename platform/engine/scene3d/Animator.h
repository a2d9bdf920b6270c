// Plays procedural clips on a figure built from shapes: each clip moves named limb objects
// below the animator's object (local rotation and position, relative to the pose they had when
// the animator first ran) over one repeating cycle on scaled game time.
//
// Which clip plays is chosen by parameters (integers, floats and bools by name) through a table
// the owner of the figure sets up: PlayWhen("anim", 2, "run") plays "run" while "anim" is 2.
// A blend state mixes two clips by a float parameter ("speed" from walk to run). A change of
// state cross-fades from the pose the figure had into the new one over crossFadeSeconds.
// Disabling the component freezes the figure in its current pose. A limb a clip names but the
// figure lacks is skipped, so figures that differ (with a cape or without) share clips.
//
// A figure farther than fullRateDistance from the camera that renders is posed only every
// kFarFrameStride-th frame (with the time of the frames between), the figures taking turns; at
// twice that distance every 2 x kFarFrameStride-th frame, and at four times and beyond every
// kFarthestFrameStride-th. The stride grows with the distance as the figure shrinks on screen,
// so a limb moves about the same pixel or two from one pose to the next at every distance, and a
// crowd across a large free-roam town costs a small part of its full rate.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine {

// How one limb moves during a clip: a fixed offset from its rest pose plus a swing that follows
// a sine over the clip's cycle.
struct LimbMotion {
    std::string limb;     // name of an object anywhere below the animator's object
    Vec3 angles{};        // degrees added to the rest rotation (Euler: Z, then X, then Y)
    Vec3 swing{};         // degrees added at the sine's peak (and taken away at its trough)
    Vec3 offset{};        // metres added to the rest position, in the parent's space
    Vec3 bob{};           // metres added at the sine's peak
    float phase = 0;      // where in the cycle the sine starts, in cycles
    float rate = 1;       // sine periods per cycle: 2 bobs the hips once per step of a stride
    bool bounce = false;  // follow |sin|, so the swing or bob goes one way only (a hop)
};

struct AnimationClip {
    std::string name;
    float cyclesPerSecond = 1;
    std::vector<LimbMotion> motions;
};

class Animator : public Component {
public:
    static constexpr int kFarFrameStride = 4;
    static constexpr int kFarthestFrameStride = 4 * kFarFrameStride;
    float crossFadeSeconds = 0.2f;  // scaled seconds from one state's pose into the next
    float fullRateDistance = 40;    // metres from the camera within which every frame is posed

    void AddClip(AnimationClip clip);
    // A state that mixes two clips by a float parameter: all `from` at or below fromValue, all
    // `to` at or above toValue, in proportion between. Both clips must have been added.
    void AddBlend(std::string state, std::string parameter, std::string from, float fromValue, std::string to,
                  float toValue);
    // Plays `state` while the integer parameter equals value, or while the bool parameter is
    // true. Rules are tried in the order added; when none holds, the default state plays (the
    // first clip added unless SetDefaultState names another). An unknown state is refused.
    void PlayWhen(std::string parameter, int value, std::string state);
    void PlayWhile(std::string boolParameter, std::string state);
    void SetDefaultState(std::string state);

    // Parameters never set read as 0 and false.
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;

    // The state playing (or fading in); empty before the first frame or with no clips.
    const std::string& currentState() const { return current_; }
    bool HasState(std::string_view state) const;

    // False when this frame's Update leaves the figure as it is (or has left it), being far from
    // the camera and not its turn; true otherwise, and while the animator is not running. What
    // moves the whole figure (a stroll) can move it on the same frames, so the figure's world
    // values go stale once for both.
    bool PosesThisFrame() const;

    // Puts the limbs in the chosen state's pose now, without moving time on; also done at
    // every enabling. Frames do it on their own: this is for a figure set up mid-frame.
    void PoseNow();

protected:
    void OnEnable() override;
    void Update() override;

private:
    struct Limb {
        std::string name;
        Handle<GameObject> object;
        Vec3 restPosition;
        Quat restRotation;
    };
    struct Pose {
        Vec3 position;
        Quat rotation;
    };
    struct Blend {
        std::string parameter, from, to;
        float fromValue = 0, toValue = 1;
    };
    struct Rule {
        std::string parameter;
        bool isBool = false;
        int value = 0;
        std::string state;
    };

    void Advance(float dt);
    // Every how many frames the figure is posed, from its distance to the camera: 1 when near.
    int FrameStride() const;
    // Whether this frame is the figure's turn in its stride.
    bool TurnThisFrame() const;
    const std::string& ChooseState() const;
    int LimbIndex(const std::string& name) const;
    void BindLimbs();
    float BlendWeight(const Blend& blend) const;
    float CyclesPerSecond(const std::string& state) const;
    void ApplyClip(std::size_t clipIndex, std::vector<Pose>& pose) const;
    void PoseState(const std::string& state);  // into pose_

    std::vector<AnimationClip> clips_;
    std::map<std::string, Blend, std::less<>> blends_;
    std::vector<Rule> rules_;
    std::string default_;
    std::map<std::string, int, std::less<>> integers_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, bool, std::less<>> bools_;

    std::vector<Limb> limbs_;  // bound when first needed, in the order clips name them
    std::vector<std::vector<int>> clipLimbs_;  // per clip, per motion: its limb in limbs_ (-1: none)
    bool bound_ = false;
    std::string current_;
    double phase_ = 0;  // cycles into the current state
    std::vector<Pose> pose_;     // this frame's pose, kept to spare an allocation a frame
    std::vector<Pose> blendTo_;
    std::vector<Pose> fadeFrom_;
    float fadeElapsed_ = 0;
    int farTurn_ = 0;        // where in every stride this figure's turn falls
    float farPending_ = 0;   // their time, handed to the next pose
    std::int64_t updatedFrame_ = -1;  // the frame of the last Update, and whether it posed
    bool posedThen_ = false;
};

}  // namespace engine
