// Animates one UI element of a page in and out: slides it in from far outside the screen, grows
// it from nothing, fades its text or image in, or fills its image; optionally fades its image
// in alongside. Every enable puts the element in its start state; the page's PageAnimHandler
// plays the tween-in and tween-out. The tweens call back the methods below by name.
//
// An element that lacks the image, text or rectangle an effect needs simply skips that part.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "tween/Args.h"

namespace game {

// Stored in scene data: never renumber.
enum class e_EffectType { Slide = 0, Scale = 1, AlphaFade = 2, ImageFill = 3 };
// The side a slide comes from and goes back to; the start points are fixed anchored-position
// units (±1500), whatever the screen size.
enum class e_SlideFrom { None = 0, Left = 1, Right = 2, Up = 3, Down = 4 };

class TweenHandler : public engine::Component {
public:
    e_EffectType m_EffectType = e_EffectType::Slide;
    bool mb_WithAlphaFade = false;  // also fade the element's image in and out
    bool mb_isBG = false;           // the image is a background, hidden until the tween-in
    e_SlideFrom m_SlideFrom = e_SlideFrom::None;
    tween::Ease effectType = tween::Ease::easeInQuad;  // not used by the scale tween-out
    tween::LoopType loopType = tween::LoopType::none;  // slide, scale and fill tweens
    float mf_AlphaVal = 0;   // alpha a fade-in reaches
    float mf_Time = 0;       // seconds; fades take 0.1 s less (a fade of 0 s or less is instant)
    float mf_Delay = 0;      // seconds before the tween-in
    float mf_RevDelay = 0;   // seconds before an AlphaFade tween-out
    float mf_FillVal = 0;    // fill amount ImageFill reaches
    bool mb_IsText = false;  // AlphaFade fades the text, not the image
    engine::Color mc_Originalcolor = engine::Color::White();  // of the faded graphic, at the last enable
    engine::Handle<engine::RectTransform> m_rect;             // taken at every enable
    engine::Vec2 mv_PosVec{};                                 // resting anchored position, at every enable

    void Set_InitialPos();
    void Call_Anim();
    void Reverse_Anim();

    void MoveToObj(engine::Vec2 pos);
    void ChangeVal(float newVal);
    void TextFade(float value);
    void SpriteFade(float value);
    void OnTextFadeComplete();
    void OnSpriteFadeComplete();
    void OnTextFadeReverseComplete();
    void OnSpriteFadeReverseComplete();

    const engine::MethodTable& Methods() const override;

protected:
    void OnEnable() override { Set_InitialPos(); }

private:
    engine::Image* image() const { return GetComponent<engine::Image>(); }
    engine::Text* text() const { return GetComponent<engine::Text>(); }
    engine::Graphic* faded() const;  // the AlphaFade target
    // Where a slide starts and where its tween-out ends, from the current coordinates.
    engine::Vec2 OffScreen(engine::Vec2 current) const;
    tween::Args Motion(float delay) const;
    tween::Args Fade(float time, float delay, const char* update, const char* complete) const;
};

}  // namespace game
