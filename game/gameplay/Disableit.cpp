/*
 * Schedules the switch-off by method name on each enabling, so the string passed to Invoke must
 * match the entry in Methods.
 */
#include "gameplay/Disableit.h"

#include "engine/scene3d/MeshRenderer.h"

namespace game {

namespace {

void Collect(engine::GameObject& object, std::vector<engine::Handle<engine::GameObject>>& out) {
    out.emplace_back(&object);
    for (engine::Transform* child : object.transform().children()) Collect(child->gameObject(), out);
}

}  // namespace

const engine::MethodTable& Disableit::Methods() const {
    static const engine::MethodTable table{{engine::Method("Disableitnow", &Disableit::Disableitnow)}};
    return table;
}

void Disableit::OnEnable() { Invoke("Disableitnow", Timervalue); }

// The list is rebuilt from the hierarchy, parents before children, replacing whatever it held;
// only the renderers are disabled, so the objects stay active.
void Disableit::Start() {
    waypoints.clear();
    Collect(gameObject(), waypoints);
    for (const auto& waypoint : waypoints) {
        if (auto* renderer = waypoint->GetComponent<engine::MeshRenderer>()) renderer->SetEnabled(false);
    }
}

void Disableit::Disableitnow() { gameObject().SetActive(false); }

}  // namespace game
