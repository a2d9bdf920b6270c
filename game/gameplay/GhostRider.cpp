/*
 * Turns recorded runs into figures that ride beside the player, and measures the player against
 * the first of them. AddGhosts picks the runs that fit the mode and the level's layout, builds a
 * figure and a label for each, and hands the first run to a GhostGap on the manager's object. The
 * figures keep no clock of their own: each late update turns the step count of RunTape::instance
 * into a pose, then projects the label onto the driving canvas. GhostGap watches the same tape for
 * new checkpoints and the finish.
 */
#include "gameplay/GhostRider.h"

#include <cmath>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Time.h"
#include "engine/scene3d/Camera.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/InGameManager.h"
#include "gameplay/RunTape.h"
#include "progress/GameEnumsManager.h"
#include "progress/LevelCatalog.h"
#include "progress/RunChoice.h"
#include "replay/BestTimes.h"
#include "replay/ReplayFiles.h"
#include "ui/SceneKit.h"
#include "i18n/Translate.h"

namespace game {
namespace {

constexpr int kMostGhosts = 3;
constexpr float kLabelHeight = 2.0f;  // metres above the ghost's centre of mass
constexpr engine::Vec2 kLabelSize{170, 30};
// The ghosts' tints: the best run's, then a second and a third shared one.
constexpr engine::Color kTints[kMostGhosts] = {
    {0.7f, 0.88f, 1.0f, 0.42f}, {0.72f, 1.0f, 0.78f, 0.42f}, {1.0f, 0.76f, 0.92f, 0.42f}};
constexpr engine::Color kAhead{0.35f, 0.95f, 0.5f};
constexpr engine::Color kBehind{1.0f, 0.42f, 0.38f};

engine::Vec3 Lerp(engine::Vec3 a, engine::Vec3 b, float t) { return a + (b - a) * t; }

engine::Quat Nlerp(engine::Quat a, engine::Quat b, float t) {
    // q and -q are the same rotation. A negative dot product means the straight blend would turn
    // the long way round, so b's signs are flipped.
    if (a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w < 0) b = {-b.x, -b.y, -b.z, -b.w};
    engine::Quat q{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    const float n = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    // A blend of almost no length cannot be scaled to unit length, so a is returned instead.
    return n > 1e-6f ? engine::Quat{q.x / n, q.y / n, q.z / n, q.w / n} : a;
}

// Steps the player's run has taken, and the share of the next one the frame has reached.
double RunSteps() {
    if (!RunTape::instance) return 0;
    const engine::TimeState& time = engine::Engine::Get().time();
    // Frames fall between physics steps: 0.015 s accumulated towards a 0.02 s step is 0.75 of the
    // next one. A step length of zero gives no fraction instead of a division by zero.
    const double fraction = time.fixedDeltaTime > 0 ? time.fixedAccumulator / time.fixedDeltaTime : 0;
    return static_cast<double>(RunTape::instance->stepsRidden()) + std::clamp(fraction, 0.0, 1.0);
}

// The pill shows an unnamed ghost in the player's language; the log keeps it English.
std::string LabelText(const replay::Replay& run, const std::string& unnamed) {
    const std::string name = run.riderName.empty() ? unnamed : run.riderName;
    return name + "  " + replay::RaceTimeText(run.finishSeconds());
}

engine::GameObject& MakeLabel(engine::GameObject& canvas, int index, const replay::Replay& run, engine::Color tint) {
    const std::string name = "GhostLabel" + std::to_string(index + 1);
    engine::Image& pill = ui::MakePanel(canvas, name, {0.5f, 0.5f}, {0, 0}, kLabelSize,
                                            engine::Color{0.06f, 0.08f, 0.14f, 0.7f}, 15);
    engine::Text& text = ui::MakeText(pill.gameObject(), name + "Text", LabelText(run, i18n::Tr("Ghost")), {0.5f, 0.5f}, {0, 0},
                                          kLabelSize, 17, engine::Color{tint.r, tint.g, tint.b, 1});
    text.bold = true;
    pill.gameObject().SetActive(false);
    return pill.gameObject();
}

}  // namespace

bool GhostRider::Shown() { return engine::Prefs::GetInt(kShownKey, 1) != 0; }
bool GhostRider::SetShown(bool shown) { return engine::Prefs::SetInt(kShownKey, shown ? 1 : 0); }

void GhostRider::PlaceAt(double steps) {
    if (run.poses.empty()) return;
    // The whole part picks a pose and the rest is the way to the next one. With a pose every 5
    // steps, for example, step 12 gives 2.4: poses 2 and 3, blended at 0.4. Negative steps count
    // as 0, which keeps the index valid.
    const double at = std::max(0.0, steps) / replay::Replay::kPoseEvery;
    const std::size_t i = static_cast<std::size_t>(at);
    // Past the last pair there is nothing to blend towards, so the ghost stops on its last pose; a
    // run with a single pose lands here at once.
    if (i + 1 >= run.poses.size()) {
        transform().SetPosition(run.poses.back().position);
        transform().SetRotation(run.poses.back().rotation);
        return;
    }
    const float t = static_cast<float>(at - static_cast<double>(i));
    transform().SetPosition(Lerp(run.poses[i].position, run.poses[i + 1].position, t));
    transform().SetRotation(Nlerp(run.poses[i].rotation, run.poses[i + 1].rotation, t));
}

void GhostRider::LateUpdate() {
    // The figure moves first, since the label is projected from its new position.
    PlaceAt(RunSteps());
    PlaceLabel();
}

// Projects the point above the ghost through the active camera onto its canvas.
void GhostRider::PlaceLabel() {
    engine::GameObject* pill = label.get();
    if (!pill) return;
    engine::Camera* camera = engine::Camera::active();
    auto* rect = pill->GetComponent<engine::RectTransform>();
    auto* parent = pill->transform().parent() ? pill->transform().parent()->gameObject().GetComponent<engine::RectTransform>()
                                              : nullptr;
    if (!camera || !rect || !parent) return;
    const engine::Transform& eye = camera->transform();
    const engine::Vec3 local = eye.rotation().Inverse() * (transform().position() + engine::Vec3{0, kLabelHeight, 0} - eye.position());
    const engine::Vec2 canvas = parent->size();
    const float tanHalf = std::tan(camera->fieldOfView * 0.5f * 3.14159265f / 180.0f);
    const float aspect = canvas.y > 0 ? canvas.x / canvas.y : 16.0f / 9.0f;
    const bool inView = local.z > 1.0f && local.z < 250.0f;
    // At distance z the view reaches z * tanHalf above its centre, so the quotient runs from -1 to
    // 1 and half the canvas scales it. With a 60 degree view and a canvas 1080 high, a point 2 m
    // up and 10 m ahead lands 2 / 5.77 * 540, about 187, above the centre.
    engine::Vec2 at{local.x / (local.z * tanHalf * aspect) * canvas.x * 0.5f, local.y / (local.z * tanHalf) * canvas.y * 0.5f};
    // Ghosts riding close together keep their labels apart: a label that would cover one placed
    // before it this frame (an earlier ghost's) goes a line above it.
    for (const GhostRider* other : engine::GameObject::FindObjectsOfType<GhostRider>()) {
        if (other->stack >= stack || !other->label || !other->label->activeSelf()) continue;
        const auto* placed = other->label->GetComponent<engine::RectTransform>();
        if (!placed) continue;
        const engine::Vec2 there = placed->anchoredPosition;
        // Labels overlap when both distances are below the label size. With an earlier label at
        // (400, 100) and this one at (450, 110), 50 and 10 are inside 170 and 30, so this one
        // moves to y 130.
        if (std::abs(there.x - at.x) < kLabelSize.x && std::abs(there.y - at.y) < kLabelSize.y) at.y = there.y + kLabelSize.y;
    }
    const bool onCanvas = std::abs(at.x) < canvas.x * 0.5f && std::abs(at.y) < canvas.y * 0.5f;
    pill->SetActive(inView && onCanvas);
    rect->anchoredPosition = at;
}

std::string GhostGap::GapText(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%+.2f", seconds);
    // Negative zero also equals 0, so a tie reads "+0.00" and not "-0.00".
    return i18n::Fill(i18n::Tr("{} s"), seconds == 0 ? std::string_view("+0.00") : std::string_view(text));
}

void GhostGap::Update() {
    if (shownFor_ > 0) {
        shownFor_ -= engine::Time::deltaTime();
        if (shownFor_ <= 0 && text) text->gameObject().SetActive(false);
    }
    if (!RunTape::instance || !text) return;
    const replay::Replay& mine = RunTape::instance->tape();
    double gap = 0;
    bool fresh = false;
    // At most one gate is handled per update; a second one recorded in the same frame waits for
    // the next update.
    if (mine.checkpointSteps.size() > gatesSeen_) {
        const std::size_t gate = gatesSeen_++;
        if (gate >= rival.checkpointSteps.size()) return;
        // Negative means the player was earlier: 600 steps against 660, at 0.02 s a step, give
        // -1.20 s.
        gap = (static_cast<double>(mine.checkpointSteps[gate]) - rival.checkpointSteps[gate]) * rival.stepSeconds();
        fresh = true;
    } else if (mine.finished() && !finishSeen_ && rival.finished()) {
        finishSeen_ = true;
        gap = (static_cast<double>(mine.finishStep) - rival.finishStep) * rival.stepSeconds();
        fresh = true;
    }
    if (!fresh) return;
    text->text = GapText(gap);
    text->color = gap <= 0 ? kAhead : kBehind;
    text->gameObject().SetActive(true);
    shownFor_ = kShowSeconds;
}

void AddGhosts(InGameManager& manager) {
    if (RunTape::PlayingBack() || !GhostRider::buildFigure) return;
    const int level = GameEnumsManager::currentLevelNumber;
    // Recorded poses and gate times only fit the layout they were ridden on, so runs are matched
    // by the digest of the level file as well as by level number.
    const std::uint64_t levelDigest = replay::LayoutDigest(LevelCatalog::FileName(level));
    std::vector<replay::Replay> runs;
    if (RunChoice::mode == ModeType::multiplayer) {
        for (replay::SharedReplay& shared : replay::SharedReplaysOf(level)) {
            if (shared.replay.levelDigest != levelDigest) {
                engine::Log::Warning("shared replay ", shared.path.string(), " rode another version of level ", level);
                continue;
            }
            runs.push_back(std::move(shared.replay));
            // Stopping at kMostGhosts also keeps kTints[i] below in range.
            if (static_cast<int>(runs.size()) == kMostGhosts) break;
        }
    } else if (RunChoice::mode != ModeType::freeRoam && GhostRider::Shown()) {
        replay::ReplayRead best = replay::LoadReplayFile(replay::BestRunPath(level));
        if (best.replay && best.replay->finished() && best.replay->levelDigest == levelDigest) {
            runs.push_back(std::move(*best.replay));
        }
    }
    engine::Scene& scene = manager.gameObject().scene();
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const engine::Color tint = kTints[i];
        engine::GameObject& figure = GhostRider::buildFigure(scene, runs[i].vehicle, runs[i].rider, tint);
        figure.SetName("Ghost" + std::to_string(i + 1));
        auto& ghost = figure.AddComponent<GhostRider>();
        if (manager.drivingCanvas) ghost.label = &MakeLabel(*manager.drivingCanvas, static_cast<int>(i), runs[i], tint);
        ghost.stack = static_cast<int>(i);
        // A copy, because the log line below still reads runs[i] and the first run is moved into
        // the gap readout at the end.
        ghost.run = runs[i];
        ghost.PlaceAt(0);
        engine::Log::Info("ghost ", i + 1, ": ", LabelText(runs[i], "Ghost"));
    }
    if (runs.empty() || !manager.drivingCanvas) return;
    auto& gap = manager.gameObject().AddComponent<GhostGap>();
    engine::Text& readout = ui::MakeText(*manager.drivingCanvas, "GhostGapText", "", {0.5f, 1}, {0, -150},
                                             {300, 48}, 40, kAhead);
    readout.bold = true;
    readout.gameObject().SetActive(false);
    gap.text = &readout;
    // The rival is the level's best run, or in a ghost race the first shared run that matched.
    gap.rival = std::move(runs.front());
}

}  // namespace game
