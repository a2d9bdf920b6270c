/*
 * Checks the per-element tween component by itself and then under a page that drives it. Enabling
 * a handler records the element's resting state and puts it in its start state; Call_Anim brings
 * it in and Reverse_Anim takes it out, each test stepping to just before and just after the
 * expected end. The page tests leave those calls to PageAnimHandler, which gathers the handlers
 * below it and starts them about a second after the page shows. Fields must be set before the
 * first enable, since that is when the start state is derived from them.
 */
#include <gtest/gtest.h>

#include "UiAnimFixture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "uianim/PageAnimHandler.h"
#include "uianim/TweenHandler.h"

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using game::e_EffectType;
using game::e_SlideFrom;
using game::TweenHandler;

namespace {

struct TweenHandlers : uianimtest::UiAnimFixture {
    // An element configured before its first enable, as a scene would have it.
    template <typename Configure>
    TweenHandler& Element(Configure configure, GameObject* parent = nullptr) {
        // The object is switched off before the handler is added, so its enable logic waits until
        // configure has run. Under an inactive parent it waits longer, until that parent is shown.
        // The defaults are set before configure, which can therefore override them.
        GameObject& go = Make("Element", parent);
        go.SetActive(false);
        go.AddComponent<engine::RectTransform>();
        auto& handler = go.AddComponent<TweenHandler>();
        handler.mf_Time = 0.5f;
        handler.effectType = tween::Ease::linear;
        configure(go, handler);
        go.SetActive(true);
        return handler;
    }
    static Vec2 Anchored(TweenHandler& h) { return h.GetComponent<engine::RectTransform>()->anchoredPosition; }
    // Dereferences without a check, so it may only be used on elements whose configure step added
    // an Image.
    static engine::Image& ImageOf(TweenHandler& h) { return *h.GetComponent<engine::Image>(); }
};

TEST_F(TweenHandlers, SlideInFromEachSideAndBackOut) {
    struct Row {
        e_SlideFrom side;
        Vec2 rest, offScreen;
    };
    // The off-screen place replaces one coordinate with 1500 or -1500 and keeps the other from the
    // resting place. With None the two places are the same, so the element never moves.
    const Row rows[] = {
        {e_SlideFrom::Left, {120, -40}, {-1500, -40}},
        {e_SlideFrom::Right, {120, -40}, {1500, -40}},
        {e_SlideFrom::Up, {0, 300}, {0, 1500}},
        {e_SlideFrom::Down, {70, 300}, {70, -1500}},
        {e_SlideFrom::None, {70, 300}, {70, 300}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.side));
        auto& h = Element([&](GameObject& go, TweenHandler& t) {
            go.GetComponent<engine::RectTransform>()->anchoredPosition = row.rest;
            t.m_SlideFrom = row.side;
            t.mf_Delay = 0.2f;
        });
        EXPECT_EQ(h.mv_PosVec, row.rest);
        EXPECT_EQ(Anchored(h), row.offScreen);
        h.Call_Anim();
        Run(0.19);
        EXPECT_EQ(Anchored(h), row.offScreen) << "waits for its delay";
        // Reaches at least 0.74 s in total, past the end at 0.2 delay + 0.5 duration = 0.7 s.
        Run(0.55);
        EXPECT_EQ(Anchored(h), row.rest);
        h.Reverse_Anim();
        Run(0.45);
        // For None the resting and off-screen places are equal, so the inequality could not hold.
        if (row.side != e_SlideFrom::None) {
            EXPECT_NE(Anchored(h), row.offScreen) << "no delay, over mf_Time";
        }
        Run(0.1);
        EXPECT_EQ(Anchored(h), row.offScreen);
    }
}

// With mf_Time at 0.5 the fade takes 0.5 - 0.1 = 0.4 s. It ends at mf_AlphaVal, here 1, and not at
// the text's own alpha of 0.9, which survives only in mc_Originalcolor.
TEST_F(TweenHandlers, TextFadesInOverItsTimeLessATenth) {
    auto& h = Element([](GameObject& go, TweenHandler& t) {
        go.AddComponent<engine::Text>().color = engine::Color(1, 0.5f, 0, 0.9f);
        t.m_EffectType = e_EffectType::AlphaFade;
        t.mb_IsText = true;
        t.mf_AlphaVal = 1;
    });
    auto& text = *h.GetComponent<engine::Text>();
    EXPECT_EQ(text.color, engine::Color(1, 0.5f, 0, 0));
    EXPECT_EQ(h.mc_Originalcolor, engine::Color(1, 0.5f, 0, 0.9f));
    h.Call_Anim();
    Run(0.35);
    // After 0.35 of 0.4 s a linear fade stands near 0.875. A fade over the full 0.5 s would still
    // be running at the 0.42 s check below.
    EXPECT_GT(text.color.a, 0.5f);
    EXPECT_LT(text.color.a, 1.0f);
    Run(0.07);
    EXPECT_EQ(text.color, engine::Color(1, 0.5f, 0, 1)) << "done after 0.4 s";
}

TEST_F(TweenHandlers, ScaleOutIsAlwaysATenthOfASecondAndLinear) {
    auto& h = Element([](GameObject& go, TweenHandler& t) {
        go.transform().SetLocalScale({1, 1, 0.5f});
        t.m_EffectType = e_EffectType::Scale;
        t.mf_Time = 2;
        t.effectType = tween::Ease::easeOutBounce;
    });
    EXPECT_EQ(h.transform().localScale(), (Vec3{0, 0, 0}));
    // Enabling has shrunk the element to zero, so its full size is put back by hand to give the
    // tween-out something to shrink without playing a tween-in first.
    h.transform().SetLocalScale({1, 1, 0.5f});
    h.Reverse_Anim();
    // Three frames are 0.05 s, half of the fixed 0.1 s, so a linear shrink stands at 0.5. With the
    // configured 2 s and bounce easing it would be elsewhere. The z scale is not animated and
    // stays 0.5.
    Step(3);
    EXPECT_NEAR(h.transform().localScale().x, 0.5f, 1e-4f);
    EXPECT_EQ(h.transform().localScale().z, 0.5f);
    Step(3);
    EXPECT_EQ(h.transform().localScale(), (Vec3{0, 0, 0.5f}));
}

TEST_F(TweenHandlers, AnImageFadesOutTowardItsEnableAlphaThenTurnsClear) {
    auto& h = Element([](GameObject& go, TweenHandler& t) {
        go.AddComponent<engine::Image>();
        t.m_EffectType = e_EffectType::AlphaFade;
        t.mf_AlphaVal = 1;
        t.mf_RevDelay = 0.3f;
    });
    h.Call_Anim();
    Run(0.5);
    ASSERT_EQ(ImageOf(h).color.a, 1);
    h.Reverse_Anim();
    // The tween-out waits 0.3 s and runs 0.5 s, ending at 0.8 s. At 0.75 s the alpha has not
    // moved, because the tween's target equals the value it starts from; the drop to 0 comes in
    // one go at the end.
    Run(0.75);
    EXPECT_EQ(ImageOf(h).color.a, 1) << "held at its enable alpha of 1";
    Run(0.1);
    EXPECT_EQ(ImageOf(h).color.a, 0);
}

TEST_F(TweenHandlers, ImageFillsToItsValueAndEmptiesAgain) {
    auto& h = Element([](GameObject& go, TweenHandler& t) {
        go.AddComponent<engine::Image>().type = engine::Image::Type::Filled;
        t.m_EffectType = e_EffectType::ImageFill;
        t.mf_FillVal = 0.75f;
    });
    EXPECT_EQ(ImageOf(h).fillAmount, 0);
    h.Call_Anim();
    Run(0.25);
    // Half of the 0.5 s has passed, so the linear fill is at half of 0.75. The tolerance leaves
    // room for a slight difference in frame timing.
    EXPECT_NEAR(ImageOf(h).fillAmount, 0.375f, 0.02f);
    Run(0.3);
    EXPECT_EQ(ImageOf(h).fillAmount, 0.75f);
    h.Reverse_Anim();
    Run(0.55);
    EXPECT_EQ(ImageOf(h).fillAmount, 0);
}

TEST_F(TweenHandlers, TheImageFadeRunsBesideTheSlide) {
    auto& h = Element([](GameObject& go, TweenHandler& t) {
        go.GetComponent<engine::RectTransform>()->anchoredPosition = {120, -40};
        go.AddComponent<engine::Image>().color = engine::Color(0.3f, 0.3f, 0.3f, 1);
        t.m_SlideFrom = e_SlideFrom::Left;
        t.mb_WithAlphaFade = true;
        // Differs from the image's own alpha of 1, so the final check shows that the fade aims at
        // this field and not at the original colour.
        t.mf_AlphaVal = 0.8f;
    });
    EXPECT_EQ(ImageOf(h).color.a, 0);
    h.Call_Anim();
    Run(0.3);
    EXPECT_GT(Anchored(h).x, -1500);
    EXPECT_GT(ImageOf(h).color.a, 0);
    Run(0.25);
    EXPECT_EQ(Anchored(h), (Vec2{120, -40}));
    EXPECT_EQ(ImageOf(h).color, engine::Color(0.3f, 0.3f, 0.3f, 0.8f));
}

// Closing an element early must also stop the entrance that is still waiting or running; otherwise
// that entrance would finish later and bring the element back.
TEST_F(TweenHandlers, ATweenOutDuringTheTweenInLeavesTheElementOut) {
    using Configure = void (*)(GameObject&, TweenHandler&);
    // How far the element is from its out state: 0 once off-screen, shrunk, clear or empty.
    using Shown = float (*)(TweenHandler&);
    struct Row {
        const char* effect;
        Configure configure;
        Shown shown;
    };
    const Row rows[] = {
        {"slide", [](GameObject& go, TweenHandler& t) {
             go.GetComponent<engine::RectTransform>()->anchoredPosition = {120, -40};
             t.m_SlideFrom = e_SlideFrom::Left;
         }, [](TweenHandler& h) { return (Anchored(h) - Vec2{-1500, -40}).Length(); }},
        {"scale", [](GameObject&, TweenHandler& t) { t.m_EffectType = e_EffectType::Scale; },
         [](TweenHandler& h) { return h.transform().localScale().x + h.transform().localScale().y; }},
        {"fill", [](GameObject& go, TweenHandler& t) {
             go.AddComponent<engine::Image>();
             t.m_EffectType = e_EffectType::ImageFill;
             t.mf_FillVal = 1;
         }, [](TweenHandler& h) { return ImageOf(h).fillAmount; }},
        {"text fade", [](GameObject& go, TweenHandler& t) {
             go.AddComponent<engine::Text>();
             t.m_EffectType = e_EffectType::AlphaFade;
             t.mb_IsText = true;
             t.mf_AlphaVal = 1;
         }, [](TweenHandler& h) { return h.GetComponent<engine::Text>()->color.a; }},
        {"image fade beside a slide", [](GameObject& go, TweenHandler& t) {
             go.AddComponent<engine::Image>();
             // No slide side is set in this row, so the alpha alone decides whether the element
             // counts as shown.
             t.mb_WithAlphaFade = true;
             t.mf_AlphaVal = 1;
         }, [](TweenHandler& h) { return ImageOf(h).color.a; }},
    };
    for (const Row& row : rows) {
        // The entrance waits 0.5 s and moves for another 0.5 s, so 0.1 falls in the wait and 0.7
        // is 0.2 s into the motion.
        for (double closedAfter : {0.1, 0.7}) {  // in the entrance's delay, then mid-motion
            SCOPED_TRACE(std::string(row.effect) + " closed after " + std::to_string(closedAfter));
            auto& h = Element([&](GameObject& go, TweenHandler& t) {
                row.configure(go, t);
                t.mf_Delay = 0.5f;
            });
            h.Call_Anim();
            Run(closedAfter);
            h.Reverse_Anim();
            // Runs far past 1.0 s, the time at which an entrance left alive would have ended, so
            // its effect would be visible in the check.
            Run(2);
            EXPECT_EQ(row.shown(h), 0);
            // Each round builds its own element. The reference h must not be used after this.
            GameObject::Destroy(&h.gameObject());
            Step();
        }
    }
}

struct Pages : TweenHandlers {
    GameObject& page = Make("Page");
    // Keeps the page inactive while a test adds children and the page handler, so that they first
    // become active together when the test shows the page.
    Pages() { page.SetActive(false); }
    TweenHandler& Grower(GameObject* parent) {
        return Element([](GameObject&, TweenHandler& t) { t.m_EffectType = e_EffectType::Scale; }, parent);
    }
};

TEST_F(Pages, ABackgroundShowsWhenTheTweenInStartsAndHidesAtTheTweenOut) {
    auto& bg = Element(
        [](GameObject& go, TweenHandler& t) {
            go.AddComponent<engine::Image>();
            t.m_EffectType = e_EffectType::Scale;
            t.mb_isBG = true;
            t.mf_Delay = 0.5f;
        },
        &page);
    auto& pageAnim = page.AddComponent<game::PageAnimHandler>();
    page.SetActive(true);
    EXPECT_FALSE(ImageOf(bg).enabled());
    // The page's tween-in begins 1 s after it is shown; the two checks sit on either side of that
    // moment.
    Run(0.98);
    EXPECT_FALSE(ImageOf(bg).enabled());
    Run(0.04);
    EXPECT_TRUE(ImageOf(bg).enabled()) << "at the tween-in, not after its delay";
    // The image is visible by now, but the scale tween still has its own 0.5 s delay to wait, so
    // the size is zero.
    EXPECT_EQ(bg.transform().localScale(), (Vec3{0, 0, 0}));
    pageAnim.Call_TweenOut();
    EXPECT_FALSE(ImageOf(bg).enabled());
}

TEST_F(Pages, OnlyHandlersActiveAtCreationTweenInAndDestroyedOnesAreSkipped) {
    auto& shown = Grower(&page);
    GameObject& hiddenChild = Make("Hidden", &page);
    hiddenChild.SetActive(false);
    // This handler's own object is active, but its parent is not. It is therefore inactive in the
    // hierarchy and missing from the two entries counted below.
    auto& hidden = Grower(&hiddenChild);
    auto& doomed = Grower(&page);
    auto& pageAnim = page.AddComponent<game::PageAnimHandler>();
    page.SetActive(true);
    EXPECT_EQ(pageAnim.Tween_Objs.size(), 2u);
    // Destroyed after the page handler has listed it and before the tween-in begins, so the
    // handler has to get past a dead entry.
    GameObject::Destroy(&doomed.gameObject());
    // Covers the 1 s wait of the page and the 0.5 s tween of the element.
    Run(1.6);
    EXPECT_EQ(shown.transform().localScale(), (Vec3{1, 1, 0})) << "z is left at the start state's 0";
    // Showing the child enables its handler for the first time, which shrinks it to its start
    // state. The page handler never listed it, so nothing plays its tween-in.
    hiddenChild.SetActive(true);
    Run(1.6);
    EXPECT_EQ(hidden.transform().localScale(), (Vec3{0, 0, 0})) << "in its start state for good";
}

}  // namespace
