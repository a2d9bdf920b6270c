// Pointer presses from the mouse and from touch, as SDL delivers them, reaching the engine's
// input and the button on top.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <vector>

#include "desktop/DesktopInput.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/EngineConfig.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::GameObject;

// Preferences stay closed and the random seed is fixed, so runs do not depend on saved state. The
// screen size is set once the engine exists.
std::unique_ptr<engine::Engine> EngineOnScreen(int width, int height) {
    engine::EngineConfig config;
    config.openPreferences = false;
    config.randomSeed = 1;
    auto result = std::make_unique<engine::Engine>(std::move(config));
    engine::Screen::SetSize(width, height);
    return result;
}

// A centred 300x100 button on the canvas that counts its clicks.
void CountingButton(GameObject& canvas, const char* name, int& clicks) {
    GameObject& go = GameObject::Create(name, &canvas);
    auto& rect = go.AddComponent<engine::RectTransform>();
    // Buttons made here share the same rectangle in the middle of the canvas, so which one gets a
    // click depends on their order alone: the one created later is on top.
    rect.Place({0.5f, 0.5f}, {0, 0}, {300, 100});
    rect.pivot = {0.5f, 0.5f};
    go.AddComponent<engine::Image>();
    // The listener holds a reference to the counter, which therefore has to live as long as the
    // button can be clicked.
    go.AddComponent<engine::Button>().AddListener([&clicks] { ++clicks; });
}

struct PressCase {
    const char* name;
    bool touch;
};

// SDL gives finger positions as fractions of the window, 0 to 1. The fixed finger id lets a down
// and a later up be recognised as the same finger.
SDL_Event Finger(Uint32 type, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = 7;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// Mouse positions are whole pixels, unlike those of fingers: on a 1280x720 window (640, 360) is
// the same point as the finger's (0.5, 0.5).
SDL_Event MouseButton(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}

TEST(DesktopInput, ATapOrClickReachesTheTopButtonOnly) {
    for (const PressCase& c : {PressCase{"mouse", false}, PressCase{"touch", true}}) {
        SCOPED_TRACE(c.name);
        auto engine = EngineOnScreen(1280, 720);
        GameObject& canvas = GameObject::Create("Canvas");
        canvas.AddComponent<engine::Canvas>();
        int under = 0, top = 0;
        CountingButton(canvas, "Under", under);
        CountingButton(canvas, "Top", top);

        desktop::DesktopInput input;
        input.SetScreen(1, 1280, 720);
        // Down and up inside one frame, as a quick tap is: still a press and a release.
        if (c.touch) {
            input.Handle(Finger(SDL_FINGERDOWN, 0.5f, 0.5f));
            input.Handle(Finger(SDL_FINGERUP, 0.5f, 0.5f));
        } else {
            input.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 640, 360));
            input.Handle(MouseButton(SDL_MOUSEBUTTONUP, 640, 360));
        }
        // Two frames are needed: when down and up arrive together, the press is shown in the first
        // frame and the release in the second, and the click is complete after that.
        for (int frame = 0; frame < 2; ++frame) {
            engine->input().BeginFrame();
            input.Apply(engine->input());
            engine->Frame(1.0f / 60);
        }
        EXPECT_EQ(top, 1);
        EXPECT_EQ(under, 0);
    }
}

TEST(DesktopInput, EveryFingerIsATouchOfItsOwnAndSynthesisedMouseEventsAreIgnored) {
    using engine::InputState;
    struct Seen {
        int id;
        engine::Vec2 position;
        unsigned char phase;
        // Lets EXPECT_EQ compare whole lists, so an extra or missing touch fails as well as a
        // wrong one.
        bool operator==(const Seen&) const = default;
    };
    struct Frame {
        const char* name;
        std::vector<SDL_Event> events;
        std::vector<Seen> touches;
    };
    // A touch that began in this frame carries both bits; in later frames the held bit alone
    // remains.
    constexpr unsigned char kPressed = InputState::kDown | InputState::kHeld;
    auto finger = [](Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e = Finger(type, x, y);
        e.tfinger.fingerId = id;
        return e;
    };
    // SDL can turn touches into mouse events, marked with this device id. The position (5, 5)
    // differs from the pointer's resting place, so an event let through would show in the position
    // check below as well as in the button.
    SDL_Event fromTouch{};
    fromTouch.type = SDL_MOUSEBUTTONDOWN;
    fromTouch.button.which = SDL_TOUCH_MOUSEID;
    fromTouch.button.button = SDL_BUTTON_LEFT;
    fromTouch.button.x = 5;
    fromTouch.button.y = 5;
    // The frames form one continuous story on a single input object, so their order matters:
    // finger 40 keeps id 1 throughout, and id 2 goes from finger 41 to 42 after 41 has lifted.
    // Positions are fractions times the screen: 0.25 * 1920 = 480 and 0.5 * 1080 = 540.
    const Frame frames[] = {
        {"two fingers down at once",
         {finger(SDL_FINGERDOWN, 40, 0.25f, 0.5f), fromTouch, finger(SDL_FINGERDOWN, 41, 0.75f, 0.5f)},
         {{1, {480, 540}, kPressed}, {2, {1440, 540}, kPressed}}},
        {"one slides, the other lifts",
         {finger(SDL_FINGERMOTION, 40, 0.5f, 0.5f), finger(SDL_FINGERUP, 41, 0.75f, 0.25f)},
         {{1, {960, 540}, InputState::kHeld}, {2, {1440, 270}, InputState::kUp}}},
        {"a new finger takes the lowest free id; a tap within the frame reads as pressed",
         {finger(SDL_FINGERDOWN, 42, 0.1f, 0.1f), finger(SDL_FINGERDOWN, 43, 0.9f, 0.9f), finger(SDL_FINGERUP, 43, 0.9f, 0.9f)},
         {{1, {960, 540}, InputState::kHeld}, {2, {192, 108}, kPressed}, {3, {1728, 972}, kPressed}}},
        {"the tap lifts a frame later; a finger the window never saw go down is ignored",
         {finger(SDL_FINGERMOTION, 99, 0.5f, 0.9f), finger(SDL_FINGERUP, 99, 0.5f, 0.9f)},
         {{1, {960, 540}, InputState::kHeld}, {2, {192, 108}, InputState::kHeld}, {3, {1728, 972}, InputState::kUp}}},
    };
    auto engine = EngineOnScreen(1920, 1080);
    desktop::DesktopInput input;
    input.SetScreen(1, 1920, 1080);
    for (const Frame& frame : frames) {
        SCOPED_TRACE(frame.name);
        // Events are collected by Handle and reach the engine's input in Apply, after BeginFrame
        // has opened the new frame.
        engine->input().BeginFrame();
        for (const SDL_Event& e : frame.events) input.Handle(e);
        input.Apply(engine->input());
        std::vector<Seen> seen;
        for (const InputState::Touch& t : engine->input().touches) seen.push_back({t.id, t.position, t.phase});
        EXPECT_EQ(seen, frame.touches);
        EXPECT_EQ(engine->input().pointerButtons[0], 0) << "fingers are not the mouse";
        EXPECT_EQ(engine->input().pointerPosition, (engine::Vec2{0, 0}));
    }
}

// One physical key sets two engine keys, one for driving and one for menus, so both uses work
// without switching modes.
TEST(DesktopInput, ArrowsAndEnterDriveAndNavigateMenusAtOnce) {
    using engine::Key;
    auto engine = EngineOnScreen(1280, 720);
    desktop::DesktopInput input;
    struct KeyCase {
        SDL_Keycode sym;
        Key driving;
        Key navigation;
    };
    const KeyCase cases[] = {{SDLK_UP, Key::UpArrow, Key::NavUp},       {SDLK_DOWN, Key::DownArrow, Key::NavDown},
                             {SDLK_LEFT, Key::LeftArrow, Key::NavLeft}, {SDLK_RIGHT, Key::RightArrow, Key::NavRight},
                             {SDLK_RETURN, Key::Return, Key::NavSubmit}, {SDLK_KP_ENTER, Key::Return, Key::NavSubmit}};
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(SDL_GetKeyName(c.sym));
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = c.sym;
        input.Handle(e);
        engine->input().BeginFrame();
        input.Apply(engine->input());
        EXPECT_TRUE(engine::Input::GetKeyDown(c.driving));
        EXPECT_TRUE(engine::Input::GetKeyDown(c.navigation));
        // The release matters for the next case too: Return and the keypad's Enter map to the same
        // engine keys, and a key still held would not count as newly pressed.
        e.type = SDL_KEYUP;
        input.Handle(e);
        engine->input().BeginFrame();
        input.Apply(engine->input());
        EXPECT_FALSE(engine::Input::GetKey(c.navigation));
    }
}

}  // namespace
