// The entrance every page and popup of the game plays when it is shown: its listed elements
// drop in from above, grow from nothing, rise from below, and come in from the left and the
// right, one after another on a running delay, so the page builds up in a fixed order.
// Leaving a page has no animation: disabling the component deactivates its object.
//
// The *_TweenUI components share this one scheme and differ only in the numbers of their
// EntranceNumbers and in which arrays they declare; each registers itself in its own static
// `_instance` when its start step runs.
#pragma once

#include <type_traits>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "tween/Ease.h"

namespace game {

using ObjectList = std::vector<engine::Handle<engine::GameObject>>;

struct EntranceNumbers {
    enum class StartStep { EachEnable, OnceWhenCreated };
    enum class AlphaObjs {
        None,           // the member has no such array
        ZeroAtStart,    // alpha 0 in the start step
        ZeroAtTweenIn,  // alpha 0 in every Call_TweenIn, once the scaled elements are shrunk
        OpaqueAtStart,  // alpha 1 in the start step
    };

    StartStep start = StartStep::EachEnable;
    bool hidesItself = false;  // the start step deactivates the page until Call_TweenIn
    AlphaObjs alpha = AlphaObjs::ZeroAtStart;
    float callDelay = 0;        // seconds from the start step to Call_TweenIn
    float startDelay = 0.15f;   // running delay of the first element
    float alphaStep = 0.01f;    // added per alpha entry before the dropping group...
    bool alphaStepAfterAbove = false;  // ...or after it
    float scaleTime = 0.25f;
    tween::Ease scaleEase = tween::Ease::linear;
    float scaleStep = 0.1f;     // per scaled entry; 0: they all grow together
    bool scaleOnOwnDelay = false;  // scaled entries use the member's own scale delay field
    float sideDistance = 4000;  // the left group starts at x = -D, the right one at x = D
    bool leftWithoutDelay = false;  // the left group starts at once, while d still grows
    float rightStep = 0.05f;
    bool tweenOutOnDisable = true;
};

// The member's arrays and delay fields; null where the member has none.
struct EntranceGroups {
    ObjectList* scale = nullptr;
    ObjectList* above = nullptr;
    ObjectList* below = nullptr;
    ObjectList* right = nullptr;
    ObjectList* left = nullptr;
    ObjectList* alpha = nullptr;
    float* runningDelay = nullptr;  // d lives in this field (set to startDelay by the start step)
    float* scaleDelay = nullptr;    // with scaleOnOwnDelay: grows by scaleStep, never reset
};

class PageEntrance : public engine::Component {
public:
    // Activates the page and starts every element's tween in this frame; delays order them.
    void Call_TweenIn();
    // Deactivates the page object.
    void Call_TweenOut();

    const engine::MethodTable& Methods() const override;

protected:
    explicit PageEntrance(const EntranceNumbers& numbers) : numbers_(numbers) {}

    virtual EntranceGroups Groups() = 0;
    virtual void Register() = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void RunStartStep();
    void SetAlpha(float alpha);

    const EntranceNumbers& numbers_;
};

// Gives each member its own `_instance`: the member of that class whose start step ran last.
template <typename Self>
class PageEntranceOf : public PageEntrance {
public:
    static inline engine::Handle<Self> _instance;

protected:
    explicit PageEntranceOf(const EntranceNumbers& numbers) : PageEntrance(numbers) {}
    void Register() override { _instance = static_cast<Self*>(this); }
};

// The element arrays a member lists in the scene.
struct EntranceArrays {
    ObjectList ScaleObj;           // grow from zero scale
    ObjectList MoveObj;            // come in from world y = 1000
    ObjectList MoveObj_FromDown;   // come in from world y = -1000
    ObjectList MoveObj_FromRight;  // come in from the right
    ObjectList MoveObj_FromLeft;   // come in from the left
};
struct EntranceArraysWithAlpha : EntranceArrays {
    ObjectList AlphaObjs;  // images whose alpha the entrance sets
};

// A member with its arrays: every member but the two with a delay field of their own is just this.
template <typename Self, typename Arrays = EntranceArraysWithAlpha>
class ListedEntrance : public PageEntranceOf<Self>, public Arrays {
protected:
    explicit ListedEntrance(const EntranceNumbers& numbers) : PageEntranceOf<Self>(numbers) {}

    EntranceGroups Groups() override {
        EntranceGroups groups{
            .scale = &this->ScaleObj,
            .above = &this->MoveObj,
            .below = &this->MoveObj_FromDown,
            .right = &this->MoveObj_FromRight,
            .left = &this->MoveObj_FromLeft,
        };
        if constexpr (std::is_base_of_v<EntranceArraysWithAlpha, Arrays>) groups.alpha = &this->AlphaObjs;
        return groups;
    }
};

}  // namespace game
