/*
 * Runs a page's entrance in two stages. Awake or OnEnable, as the numbers choose, runs the start
 * step, which prepares the page and schedules Call_TweenIn. That call walks the groups in a fixed
 * order and starts all tweens at once, each with a delay taken from a running total. The subclass
 * provides the element lists through Groups and records itself through Register.
 */
#include "uianim/PageEntrance.h"

#include "engine/ui/Graphic.h"
#include "tween/Tween.h"

namespace game {
namespace {

constexpr float kMoveTime = 0.25f;
constexpr tween::Ease kMoveEase = tween::Ease::easeOutCirc;
constexpr float kHeight = 1000;     // world y the dropping and rising groups start from
constexpr float kAboveStep = 0.2f;
constexpr float kBelowStep = 0.1f;
constexpr float kLeftStep = 0.1f;

tween::Args MoveArgs(float delay) { return tween::Args().Time(kMoveTime).Delay(delay).Ease(kMoveEase); }

// Calls fn on every entry that still exists.
template <typename Fn>
void ForEach(ObjectList* list, Fn fn) {
    if (!list) return;
    for (const auto& entry : *list) {
        if (engine::GameObject* go = entry.get()) fn(*go);
    }
}

}  // namespace

const engine::MethodTable& PageEntrance::Methods() const {
    static const engine::MethodTable table{{
        engine::Method("Call_TweenIn", &PageEntrance::Call_TweenIn),
        engine::Method("Call_TweenOut", &PageEntrance::Call_TweenOut),
    }};
    return table;
}

void PageEntrance::Awake() {
    if (numbers_.start == EntranceNumbers::StartStep::OnceWhenCreated) RunStartStep();
}

void PageEntrance::OnEnable() {
    if (numbers_.start == EntranceNumbers::StartStep::EachEnable) RunStartStep();
}

void PageEntrance::OnDisable() {
    if (numbers_.tweenOutOnDisable) Call_TweenOut();
}

void PageEntrance::RunStartStep() {
    // Use hidesItself with OnceWhenCreated: under EachEnable, the reactivation in Call_TweenIn
    // would enable the page again and repeat this step.
    if (numbers_.hidesItself) gameObject().SetActive(false);
    Register();
    if (numbers_.alpha == EntranceNumbers::AlphaObjs::ZeroAtStart) SetAlpha(0);
    if (numbers_.alpha == EntranceNumbers::AlphaObjs::OpaqueAtStart) SetAlpha(1);
    const EntranceGroups groups = Groups();
    if (groups.runningDelay) *groups.runningDelay = numbers_.startDelay;
    // A delayed call still runs on the page it has just hidden, and shows it again.
    Invoke("Call_TweenIn", numbers_.callDelay);
}

void PageEntrance::SetAlpha(float alpha) {
    ForEach(Groups().alpha, [alpha](engine::GameObject& go) {
        // An entry without an Image is left as it is, but still adds its alphaStep to the delay.
        if (auto* image = go.GetComponent<engine::Image>()) image->color = image->color.WithAlpha(alpha);
    });
}

void PageEntrance::Call_TweenIn() {
    gameObject().SetActive(true);
    const EntranceGroups g = Groups();
    const EntranceNumbers& n = numbers_;
    // All are shrunk before any tween starts, so elements still waiting out their delay stay
    // unseen.
    ForEach(g.scale, [](engine::GameObject& go) { go.transform().SetLocalScale({0, 0, 0}); });
    if (n.alpha == EntranceNumbers::AlphaObjs::ZeroAtTweenIn) SetAlpha(0);

    // With the default numbers, two alpha, two dropping and one scaled entry, the drops start at
    // 0.17 and 0.37 s, the scaling at 0.57 s and the rising group at 0.67 s.
    float d = g.runningDelay ? *g.runningDelay : n.startDelay;
    // Alpha entries get no tween here; they only lengthen the wait of whatever follows.
    const auto alphaSteps = [&] { ForEach(g.alpha, [&](engine::GameObject&) { d += n.alphaStep; }); };
    if (!n.alphaStepAfterAbove) alphaSteps();
    ForEach(g.above, [&](engine::GameObject& go) {
        tween::MoveFrom(go, tween::Axes().Y(kHeight), MoveArgs(d));
        d += kAboveStep;
    });
    if (n.alphaStepAfterAbove) alphaSteps();
    ForEach(g.scale, [&](engine::GameObject& go) {
        // A reference, so the step below is added to the counter in use; with its own counter,
        // scaling doesn't hold back the later groups.
        float& delay = n.scaleOnOwnDelay && g.scaleDelay ? *g.scaleDelay : d;
        tween::ScaleTo(go, engine::Vec3{1, 1, 1}, tween::Args().Time(n.scaleTime).Delay(delay).Ease(n.scaleEase));
        delay += n.scaleStep;
    });
    ForEach(g.below, [&](engine::GameObject& go) {
        tween::MoveFrom(go, tween::Axes().Y(-kHeight), MoveArgs(d));
        d += kBelowStep;
    });
    ForEach(g.left, [&](engine::GameObject& go) {
        tween::MoveFrom(go, tween::Axes().X(-n.sideDistance), MoveArgs(n.leftWithoutDelay ? 0 : d));
        d += kLeftStep;
    });
    ForEach(g.right, [&](engine::GameObject& go) {
        tween::MoveFrom(go, tween::Axes().X(n.sideDistance), MoveArgs(d));
        d += n.rightStep;
    });
    // Stored for pages that keep the delay in a field: another Call_TweenIn without a start step
    // continues from this total.
    if (g.runningDelay) *g.runningDelay = d;
}

void PageEntrance::Call_TweenOut() { gameObject().SetActive(false); }

}  // namespace game
