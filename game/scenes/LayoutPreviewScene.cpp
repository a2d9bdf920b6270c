// Scene "LayoutPreview": one level or theme built and shown, for looking at layouts while they
// are made. The layout comes from RAMPLINE_LAYOUT ("level07", "city1"; default level01); the
// camera stands RAMPLINE_PREVIEW_AT metres along the driving line (default: behind the start)
// or, with RAMPLINE_PREVIEW_VIEW=overview, high above the layout.
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Light.h"
#include "layout/GroundCut.h"
#include "layout/GroundSwap.h"
#include "layout/LayoutBuilder.h"
#include "layout/LayoutFiles.h"
#include "scenes/SceneBuilders.h"
#include "ui/SceneKit.h"

namespace game::scenes {

using namespace ui;

namespace {

using engine::Vec3;

// A variable that is unset and one that is set to nothing both give the fallback, so an empty
// result can only come from an empty fallback.
std::string Environment(const char* name, const char* fallback) {
    const char* value = std::getenv(name);
    return value && *value ? value : fallback;
}

// The whole text must be one finite number: "12.5" gives 12.5, while "12m" leaves the m unread and
// gives -1. from_chars also accepts "inf" and "nan", which is why the value is checked with
// isfinite. A negative number passes through unchanged, and PlaceCamera takes that as no distance
// given.
float Distance(const std::string& text) {
    float value = -1;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc{} && end == text.data() + text.size() && std::isfinite(value) ? value : -1;
}

// A point `distance` metres along the line and the direction it runs there.
void AlongLine(const layout::DrivingPath& line, float distance, Vec3& at, Vec3& ahead) {
    // The line needs at least one point, which PlaceCamera checks before it calls. These first
    // values stand when there is no segment to walk, as with a single point.
    at = line.points.front();
    ahead = line.points.size() > 1 ? (line.points[1] - line.points[0]).Normalized() : Vec3::Forward();
    for (std::size_t i = 1; i < line.points.size(); ++i) {
        const float step = Vec3::Distance(line.points[i - 1], line.points[i]);
        // Points less than a centimetre apart are passed over, since so short a step gives no
        // dependable direction and a zero one could not be divided by below.
        if (step < 0.01f) continue;
        ahead = (line.points[i] - line.points[i - 1]).Normalized();
        if (distance <= step) {
            // By now distance is only what is left within this segment. With points 10 metres
            // apart, 25 becomes 15 and then 5, so the third segment is entered at fraction 0.5.
            at = Vec3::Lerp(line.points[i - 1], line.points[i], distance / step);
            return;
        }
        distance -= step;
        // Moving the result along with the walk means a distance beyond the end of the line stops
        // at the last point, facing the way the last usable segment runs.
        at = line.points[i];
    }
}

void PlaceCamera(engine::GameObject& camera, const layout::Layout& shown, const layout::BuiltLayout& built) {
    const std::string view = Environment("RAMPLINE_PREVIEW_VIEW", "");
    if (view == "overview") {
        // A layout without a width is viewed as if it were 400 wide. That puts the camera 220 up
        // and 220 back, looking at a point 40 beyond the centre.
        const float span = shown.extent.x > 0 ? shown.extent.x : 400;
        camera.transform().SetPosition({0, span * 0.55f, -span * 0.55f});
        camera.transform().LookAt({0, 0, span * 0.1f});
        return;
    }
    Vec3 at, ahead;
    if (!shown.drivingLine.points.empty()) {
        const float distance = Distance(Environment("RAMPLINE_PREVIEW_AT", "-1"));
        if (distance < 0) {
            at = shown.drivingLine.points.front();
            // The start object's own facing is used when the layout has one, and plain forward
            // otherwise; the line's direction matters only when a distance was asked for.
            ahead = built.start ? built.start->transform().forward() : Vec3::Forward();
        } else {
            AlongLine(shown.drivingLine, distance, at, ahead);
        }
    } else if (!built.spawnPoints.empty()) {
        at = built.spawnPoints.front()->transform().position();
        ahead = built.spawnPoints.front()->transform().forward();
    } else {
        ahead = Vec3::Forward();
    }
    // Dropping the height keeps the camera level behind the point even where the line climbs or
    // falls. It then stands 14 back and 5.5 up, and looks 30 ahead.
    const Vec3 flat = Vec3{ahead.x, 0, ahead.z}.Normalized();
    camera.transform().SetPosition(at - flat * 14.0f + Vec3{0, 5.5f, 0});
    camera.transform().LookAt(at + flat * 30.0f + Vec3{0, 1, 0});
}

}  // namespace

void BuildLayoutPreview(engine::SceneBuild& build) {
    build.AddStep([](engine::Scene& scene) {
        const std::string name = Environment("RAMPLINE_LAYOUT", "level01");
        layout::LoadResult result = layout::LayoutFiles::Load(name);
        if (!result) {
            // The failure goes to the log and onto a plain page, and the step ends here because
            // everything below needs a loaded layout.
            engine::Log::Error("LayoutPreview: ", result.error);
            engine::GameObject& canvas = MakeCanvas(scene);
            MakeBackground(canvas, palette::kNight);
            MakeText(canvas, "Error", result.error, {0.5f, 0.5f}, {0, 0}, {1200, 200}, 24, palette::kAccent);
            return;
        }
        std::optional<layout::BuiltLayout> ground;
        std::vector<std::size_t> tiles;
        // Only a level is laid over the base layout; a theme is built by itself.
        if (result.layout->kind == layout::LayoutKind::Level) {
            if (layout::LoadResult base = layout::LayoutFiles::Load(layout::LayoutFiles::kBaseName)) {
                // The tiles are worked out from both layouts here and kept until the level is
                // built, because Attach needs them together with both built results.
                tiles = layout::CutGroundFor(*base.layout, *result.layout);
                ground = layout::LayoutBuilder::Build(*base.layout, scene);
                ground->root->SetActive(true);
            } else {
                // A base layout that fails to load is only logged: ground stays empty, Attach is
                // skipped and the level is still shown.
                engine::Log::Error("LayoutPreview: ", base.error);
            }
        }
        layout::BuiltLayout built = layout::LayoutBuilder::Build(*result.layout, scene);
        if (ground) layout::GroundSwap::Attach(built, *ground, tiles);
        built.root->SetActive(true);
        // Everything the game would show one at a time is shown at once.
        for (engine::GameObject* gate : built.checkpoints) gate->SetActive(true);
        for (engine::GameObject* gate : built.freeRoamCheckpoints) gate->SetActive(true);
        if (built.city) built.city->SetActive(true);

        engine::GameObject& sun = scene.CreateObject("Sun");
        sun.transform().SetEulerAngles({50, -35, 0});
        sun.AddComponent<engine::Light>().intensity = 1.05f;
        engine::GameObject& camera = scene.CreateObject("Camera");
        auto& lens = camera.AddComponent<engine::Camera>();
        lens.farClipPlane = 900;
        lens.fieldOfView = 62;
        // The camera is placed last because it may take its position and facing from the built
        // start or spawn points.
        PlaceCamera(camera, *result.layout, built);
    });
}

}  // namespace game::scenes
