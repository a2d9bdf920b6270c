/*
 * Each frame, FrameStart turns key presses into moves of one focus that the whole process shares
 * through g_focused. It gathers the candidates afresh with Selectable, picks one by direction, by
 * reading order or as a first focus, and stores it. ReachableByTap decides whether a button
 * counts, both while collecting and when focused() reads the stored handle back. Distances and
 * orders come from the centres of canvasRect, in root canvas units with y up.
 */
#include "engine/ui/FocusNavigation.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// One engine, so one navigation, runs at a time; each new one starts without a focus.
Handle<Button> g_focused;

// The climb overwrites the result at each canvas it meets, so the outermost one wins; the object's
// own canvas counts too.
Canvas* RootCanvasOf(GameObject& object) {
    Canvas* root = nullptr;
    for (Transform* t = &object.transform(); t; t = t->parent()) {
        if (auto* canvas = t->gameObject().GetComponent<Canvas>()) root = canvas;
    }
    return root;
}

Rect CanvasRectOf(const Button& button) {
    auto* rect = button.gameObject().GetComponent<RectTransform>();
    return rect ? rect->canvasRect() : Rect{};
}

bool HandlesClicks(GameObject& object) {
    for (const auto& c : object.components()) {
        // A disabled handler is passed over, so the search in ReachableByTap goes on to the
        // object's ancestors.
        if (c->isActiveAndEnabled() && dynamic_cast<IPointerClickHandler*>(c.get())) return true;
    }
    return false;
}

// Whether a tap at the button's centre would click it: on screen and on top there.
bool ReachableByTap(Button& button) {
    if (!button.interactable || !button.isActiveAndEnabled()) return false;
    Canvas* canvas = RootCanvasOf(button.gameObject());
    // The two canvases serve different ends: the root gives the size and the mapping to the
    // screen, the nearest one only the navigation flag.
    Canvas* nearest = button.gameObject().GetComponentInParent<Canvas>();
    auto* rect = button.gameObject().GetComponent<RectTransform>();
    if (!canvas || !nearest || !nearest->navigation || !rect) return false;
    const Vec2 centre = rect->canvasRect().center();
    // The root canvas's origin is taken to be its middle, so its edges lie half a size away. On a
    // canvas 1280 wide, a centre at x = 700 is beyond 640 and the button does not count.
    const Vec2 half = canvas->size() * 0.5f;
    if (std::abs(centre.x) > half.x || std::abs(centre.y) > half.y) return false;  // still flying in
    GameObject* hit = EventSystem::Raycast(canvas->CanvasToScreen(centre));
    // The hit may be a label inside the button, so this climbs to the first object that handles
    // clicks. That must be this very button: a handler nested inside it, or a popup on top, takes
    // the tap instead.
    for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent()) {
        if (HandlesClicks(t->gameObject())) return &t->gameObject() == &button.gameObject();
    }
    return false;
}

void CollectButtons(GameObject& object, std::vector<Button*>& out) {
    // An inactive object ends the walk for its whole subtree. Otherwise a parent comes before its
    // children, which keeps the draw order.
    if (!object.activeSelf()) return;
    if (auto* button = object.GetComponent<Button>(); button && ReachableByTap(*button)) out.push_back(button);
    for (Transform* child : object.transform().children()) CollectButtons(child->gameObject(), out);
}

// Where the focus starts: the marked button, else the one nearest the top left.
Button* FirstFocus(const std::vector<Button*>& candidates) {
    Button* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (Button* b : candidates) {
        if (b->focusFirst) return b;
        const Vec2 c = CanvasRectOf(*b).center();
        // The lowest score wins, and height weighs twice as much as width: (-400, 200) scores -800
        // and beats (300, 300) with -300. On a tie the earlier candidate stays.
        const float score = c.x - 2 * c.y;  // rows first, top down, then left to right
        if (score < bestScore) {
            bestScore = score;
            best = b;
        }
    }
    return best;
}

bool Pressed(Key key) { return Input::GetKeyDown(key); }

bool ArrowsNavigate(const Button& button) {
    const Canvas* nearest = button.gameObject().GetComponentInParent<Canvas>();
    return !nearest || nearest->arrowsNavigate;
}

// Tab's order: rows top down, each left to right.
bool ReadsBefore(const Button* a, const Button* b) {
    const Vec2 ca = CanvasRectOf(*a).center(), cb = CanvasRectOf(*b).center();
    if (std::abs(ca.y - cb.y) > 1) return ca.y > cb.y;
    return ca.x < cb.x;
}

}  // namespace

FocusNavigation::FocusNavigation() { g_focused = nullptr; }

// Reachability is tested again on each call, raycast included. A null answer leaves g_focused as
// it is, so a focus hidden by a popup can return when the popup closes.
Button* FocusNavigation::focused() {
    Button* button = g_focused.get();
    return button && ReachableByTap(*button) ? button : nullptr;
}

// The button is stored untested; focused() hides it for as long as it cannot be selected.
void FocusNavigation::SetFocus(Button* button) { g_focused = button; }

std::vector<Button*> FocusNavigation::Selectable() {
    std::vector<Button*> buttons;
    // Only root canvases are listed here, because CollectButtons reaches nested ones through their
    // parents.
    for (Canvas* canvas : Canvas::RootCanvasesInDrawOrder()) CollectButtons(canvas->gameObject(), buttons);
    return buttons;
}

Button* FocusNavigation::Neighbour(const Button& from, Vec2 direction, const std::vector<Button*>& candidates) {
    const Rect origin = CanvasRectOf(from);
    // Swapping the components turns the direction by a right angle: right (1, 0) gives (0, 1), so
    // sideways measures height.
    const Vec2 across{std::abs(direction.y), std::abs(direction.x)};
    struct Best {
        Button* button = nullptr;
        float score = std::numeric_limits<float>::max();
    } inLine, inCone;
    for (Button* b : candidates) {
        if (b == &from) continue;
        const Rect rect = CanvasRectOf(*b);
        const Vec2 d = rect.center() - origin.center();
        const float along = d.x * direction.x + d.y * direction.y;
        const float sideways = std::abs(d.x * across.x + d.y * across.y);
        if (along <= 1) continue;  // beside or behind
        // Going right, a button 100 along and 20 aside scores 140 and loses to one 120 straight
        // ahead, which scores 120.
        const float score = along + 2 * sideways;
        // In line: the two overlap across the direction (the same row for left and right).
        const bool overlaps = across.x > 0 ? rect.min.x < origin.max.x && rect.max.x > origin.min.x
                                           : rect.min.y < origin.max.y && rect.max.y > origin.min.y;
        Best& best = overlaps ? inLine : inCone;
        // Going right with 100 along, 190 aside is kept and 210 aside is dropped. Buttons in line
        // are exempt from this limit.
        if (!overlaps && sideways > 2 * along) continue;  // mostly above is not "left"
        if (score < best.score) best = {b, score};
    }
    // Any button in line wins, even one scoring 500 against 160 in the cone.
    return inLine.button ? inLine.button : inCone.button;
}

void FocusNavigation::FrameStart() {
    const auto& touches = Input::touches();
    const bool touched = std::any_of(touches.begin(), touches.end(), [](const InputState::Touch& t) { return t.phase & InputState::kDown; });
    if (touched || Input::GetMouseButtonDown(0) || Input::GetMouseButtonDown(1)) {
        g_focused = nullptr;
        // Leaving here also skips the submit key, so a pointer press and a key press in one frame
        // cannot both act.
        return;
    }
    struct Step {
        Key key;
        Vec2 direction;
    };
    static constexpr Step kSteps[] = {
        {Key::NavUp, {0, 1}}, {Key::NavDown, {0, -1}}, {Key::NavLeft, {-1, 0}}, {Key::NavRight, {1, 0}}};
    const Step* step = nullptr;
    for (const Step& s : kSteps) {
        // With several arrows pressed in one frame the last in the table wins: up and right
        // together move right.
        if (Pressed(s.key)) step = &s;
    }
    const bool back = (Pressed(Key::Tab) && (Input::GetKey(Key::LeftShift) || Input::GetKey(Key::RightShift))) ||
                      Pressed(Key::ShoulderLeft);
    const bool forward = !back && (Pressed(Key::Tab) || Pressed(Key::ShoulderRight));
    if (step || back || forward) {
        std::vector<Button*> candidates = Selectable();
        // The arrows move only among the buttons of pages they do not drive a figure on.
        if (step) std::erase_if(candidates, [](const Button* b) { return !ArrowsNavigate(*b); });
        Button* current = focused();
        if (!current || (step && !ArrowsNavigate(*current))) {
            // The first key press only makes the focus appear; it does not move it as well. With
            // no candidates this stores null.
            if (!current) g_focused = FirstFocus(candidates);
        } else if (step) {
            // With no neighbour that way, the focus stays where it is.
            if (Button* next = Neighbour(*current, step->direction, candidates)) g_focused = next;
        } else {
            std::sort(candidates.begin(), candidates.end(), ReadsBefore);
            auto at = std::find(candidates.begin(), candidates.end(), current);
            const auto count = static_cast<std::ptrdiff_t>(candidates.size());
            const std::ptrdiff_t index = at == candidates.end() ? 0 : at - candidates.begin();
            // Going back adds count - 1 instead of subtracting 1, so the sum never turns negative.
            // Of five buttons, back from 0 gives 4 % 5 = 4, and forward from 4 gives 5 % 5 = 0.
            if (count > 0) g_focused = candidates[static_cast<std::size_t>((index + (back ? count - 1 : 1)) % count)];
        }
    }
    // This comes after the move, so an arrow and submit in the same frame press the newly focused
    // button.
    if (Pressed(Key::NavSubmit)) {
        if (Button* button = focused()) EventSystem::Press(button->gameObject());
    }
}

}  // namespace engine
