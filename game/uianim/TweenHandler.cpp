/*
 * Puts a UI element into its start state, then tweens it to its shown look and back out.
 * Set_InitialPos has to run first, because it records the rectangle, position and colour that
 * Call_Anim and Reverse_Anim read later. Value tweens don't touch the element themselves: each
 * step comes back by method name to a small setter, which looks up its target and skips the step
 * when there is none.
 */
#include "uianim/TweenHandler.h"

#include "engine/GameObject.h"
#include "tween/Tween.h"

namespace game {
namespace {
constexpr float kOffScreen = 1500;
constexpr float kFadeShorterBy = 0.1f;  // so a fade ends before the motion it goes with
}  // namespace

// A callback name given to OnUpdate or OnComplete below has to match an entry here exactly, since
// the tweens know the methods only as strings. The table is built on the first call and shared by
// all handlers.
const engine::MethodTable& TweenHandler::Methods() const {
    static const engine::MethodTable table{{
        engine::Method("MoveToObj", &TweenHandler::MoveToObj),
        engine::Method("ChangeVal", &TweenHandler::ChangeVal),
        engine::Method("TextFade", &TweenHandler::TextFade),
        engine::Method("SpriteFade", &TweenHandler::SpriteFade),
        engine::Method("OnTextFadeComplete", &TweenHandler::OnTextFadeComplete),
        engine::Method("OnSpriteFadeComplete", &TweenHandler::OnSpriteFadeComplete),
        engine::Method("OnTextFadeReverseComplete", &TweenHandler::OnTextFadeReverseComplete),
        engine::Method("OnSpriteFadeReverseComplete", &TweenHandler::OnSpriteFadeReverseComplete),
    }};
    return table;
}

// The casts give both branches one common pointer type. The result is null when the element lacks
// the chosen component, so callers test it.
engine::Graphic* TweenHandler::faded() const {
    return mb_IsText ? static_cast<engine::Graphic*>(text()) : static_cast<engine::Graphic*>(image());
}

// Replaces only the coordinate on the slide's axis: Left turns {200, 50} into {-1500, 50}. None
// returns the position unchanged, so the element stays in place.
engine::Vec2 TweenHandler::OffScreen(engine::Vec2 current) const {
    switch (m_SlideFrom) {
        case e_SlideFrom::Left: return {-kOffScreen, current.y};
        case e_SlideFrom::Right: return {kOffScreen, current.y};
        case e_SlideFrom::Up: return {current.x, kOffScreen};
        case e_SlideFrom::Down: return {current.x, -kOffScreen};
        case e_SlideFrom::None: break;
    }
    return current;
}

// Carries the loop type, which Fade leaves out: a looping handler repeats its motion but not its
// fades.
tween::Args TweenHandler::Motion(float delay) const {
    return tween::Args().Time(mf_Time).Delay(delay).Ease(effectType).Loop(loopType);
}

tween::Args TweenHandler::Fade(float time, float delay, const char* update, const char* complete) const {
    return tween::Args().Time(time).Delay(delay).Ease(effectType).OnUpdate(update).OnComplete(complete);
}

void TweenHandler::Set_InitialPos() {
    m_rect = GetComponent<engine::RectTransform>();
    switch (m_EffectType) {
        case e_EffectType::Slide:
            if (auto* rect = m_rect.get()) {
                // The position must be saved before the next line overwrites it, because Call_Anim
                // slides to the saved value.
                mv_PosVec = rect->anchoredPosition;
                rect->anchoredPosition = OffScreen(rect->anchoredPosition);
            }
            break;
        case e_EffectType::Scale: transform().SetLocalScale({0, 0, 0}); break;
        case e_EffectType::AlphaFade:
            if (auto* graphic = faded()) {
                mc_Originalcolor = graphic->color;
                graphic->color = graphic->color.WithAlpha(0);
            }
            break;
        case e_EffectType::ImageFill:
            if (auto* img = image()) img->fillAmount = 0;
            break;
    }
    auto* img = image();
    if (mb_WithAlphaFade && img) {
        mc_Originalcolor = img->color;
        img->color = img->color.WithAlpha(0);
    }
    // Disables just the image component; the object stays active, so this handler can still be
    // told to play.
    if (mb_isBG && img) img->SetEnabled(false);
}

// Slides and fades start from the values the element has now, while a fill starts from 0. Run it
// after Set_InitialPos, or the slide target is still the default position.
void TweenHandler::Call_Anim() {
    engine::GameObject& self = gameObject();
    auto* img = image();
    switch (m_EffectType) {
        case e_EffectType::Slide:
            // With None the start and the target are the same point, so no tween is needed.
            if (auto* rect = m_rect.get(); rect && m_SlideFrom != e_SlideFrom::None) {
                tween::ValueTo(self, rect->anchoredPosition, mv_PosVec, Motion(mf_Delay).OnUpdate("MoveToObj"));
            }
            break;
        case e_EffectType::Scale: tween::ScaleTo(self, tween::Axes().X(1).Y(1), Motion(mf_Delay)); break;
        case e_EffectType::AlphaFade:
            if (auto* graphic = faded()) {
                tween::ValueTo(self, graphic->color.a, mf_AlphaVal,
                               mb_IsText ? Fade(mf_Time - kFadeShorterBy, mf_Delay, "TextFade", "OnTextFadeComplete")
                                         : Fade(mf_Time - kFadeShorterBy, mf_Delay, "SpriteFade", "OnSpriteFadeComplete"));
            }
            break;
        case e_EffectType::ImageFill:
            // Needs no image test, because ChangeVal drops the values when there is no image.
            tween::ValueTo(self, 0.0f, mf_FillVal, Motion(mf_Delay).OnUpdate("ChangeVal"));
            break;
    }
    // Shares the main effect's delay but ends 0.1 s sooner: with mf_Time 0.5 and mf_Delay 0.2 the
    // fade ends at 0.6 s and one pass of the motion at 0.7 s.
    if (mb_WithAlphaFade && img) {
        tween::ValueTo(self, img->color.a, mf_AlphaVal,
                       Fade(mf_Time - kFadeShorterBy, mf_Delay, "SpriteFade", "OnSpriteFadeComplete"));
    }
    // At once, not after the delay: the background is there while its elements come in.
    if (mb_isBG && img) img->SetEnabled(true);
}

// Plays the element out from its start-state partner Call_Anim. The AlphaFade effect alone waits
// for mf_RevDelay; everything else begins at once. Fades last the full mf_Time here, without the
// 0.1 s cut of the tween-in.
void TweenHandler::Reverse_Anim() {
    engine::GameObject& self = gameObject();
    // A tween-in still waiting out its delay would otherwise start later and bring the element back.
    tween::Stop(self);
    auto* img = image();
    switch (m_EffectType) {
        case e_EffectType::Slide:
            if (auto* rect = m_rect.get(); rect && m_SlideFrom != e_SlideFrom::None) {
                // The target is worked out from the current position, so a slide-in stopped at x
                // 600 with Right goes back to 1500 at the same height.
                tween::ValueTo(self, rect->anchoredPosition, OffScreen(rect->anchoredPosition),
                               Motion(0).OnUpdate("MoveToObj"));
            }
            break;
        case e_EffectType::Scale:
            // Always a quick, linear shrink, whatever the handler's own time and curve.
            tween::ScaleTo(self, tween::Axes().X(0).Y(0),
                           tween::Args().Time(0.1f).Ease(tween::Ease::linear).Loop(loopType));
            break;
        case e_EffectType::AlphaFade:
            if (mb_IsText) {
                if (auto* txt = text()) {
                    tween::ValueTo(self, txt->color.a, 0.0f,
                                   Fade(mf_Time, mf_RevDelay, "TextFade", "OnTextFadeReverseComplete"));
                }
            } else if (img) {
                // Toward the alpha the image had when enabled; it turns transparent only at the end.
                tween::ValueTo(self, img->color.a, mc_Originalcolor.a,
                               Fade(mf_Time, mf_RevDelay, "SpriteFade", "OnSpriteFadeReverseComplete"));
            }
            break;
        case e_EffectType::ImageFill:
            tween::ValueTo(self, mf_FillVal, 0.0f, Motion(0).OnUpdate("ChangeVal"));
            break;
    }
    if (mb_WithAlphaFade && img) {
        tween::ValueTo(self, img->color.a, mc_Originalcolor.a,
                       Fade(mf_Time, 0, "SpriteFade", "OnSpriteFadeReverseComplete"));
    }
    // The background disappears at once instead of waiting for the tween-out to finish.
    if (mb_isBG && img) img->SetEnabled(false);
}

// Uses the rectangle taken at the last enable, so a slide step costs no component lookup.
void TweenHandler::MoveToObj(engine::Vec2 pos) {
    if (auto* rect = m_rect.get()) rect->anchoredPosition = pos;
}

void TweenHandler::ChangeVal(float newVal) {
    if (auto* img = image()) img->fillAmount = newVal;
}

// Replaces the alpha alone, so a text recoloured during the fade keeps its new red, green and
// blue.
void TweenHandler::TextFade(float value) {
    if (auto* txt = text()) txt->color = txt->color.WithAlpha(value);
}

void TweenHandler::SpriteFade(float value) {
    if (auto* img = image()) img->color = img->color.WithAlpha(value);
}

// These four write the end alpha outright, whatever the last update left. That matters most for
// the image's fade-out: with mf_AlphaVal and the saved alpha both 1, its tween runs from 1 to 1
// and the final 0 comes from OnSpriteFadeReverseComplete.
void TweenHandler::OnTextFadeComplete() { TextFade(mf_AlphaVal); }
void TweenHandler::OnSpriteFadeComplete() { SpriteFade(mf_AlphaVal); }
void TweenHandler::OnTextFadeReverseComplete() { TextFade(0); }
void TweenHandler::OnSpriteFadeReverseComplete() { SpriteFade(0); }

}  // namespace game
