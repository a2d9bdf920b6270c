/*
 * Builds a layout's scene objects in one pass over its lists, filling a BuiltLayout with pointers
 * to them as it goes. The root is created and switched off first; then the look, pieces, triggers,
 * finishes, props, characters and spawn points are added beneath it. Named groups under the root
 * hold the objects, and the builder methods share them by looking a group up before creating it.
 */
#include "layout/LayoutBuilder.h"

#include <string>

#include "engine/scene3d/ParticleSystem.h"
#include "engine/scene3d/RenderSettings.h"
#include "layout/PieceModels.h"
#include "physics/BoxCollider.h"
#include "physics/Layers.h"
#include "physics/MeshCollider.h"

namespace game::layout {
namespace {

using engine::GameObject;
using engine::Vec3;

// Slopes, curves and domes collide as their triangles; everything square as a box.
bool CollidesAsMesh(PieceKind kind) {
    // Pillars are in this list too, so they collide as their mesh and not as a square box.
    return kind == PieceKind::Ramp || kind == PieceKind::Pillar || kind == PieceKind::Dune ||
           kind == PieceKind::SnowHill;
}

// Needs the piece's model to be in place already, since for trees and lamp posts it takes the
// model's first child. Pieces that aren't solid, and water whatever its flag says, get no
// collider.
void AddStaticCollider(GameObject& object, const Piece& piece) {
    if (!piece.solid || piece.kind == PieceKind::Water) return;
    if (piece.kind == PieceKind::Tree || piece.kind == PieceKind::LampPost) {
        // Only the trunk or pole stops a bike; the crown and the lamp hang above.
        GameObject& stem = object.transform().GetChild(0)->gameObject();
        stem.AddComponent<physics::BoxCollider>();
        return;
    }
    if (piece.kind == PieceKind::Decor) {
        // One box round its parts: the object keeps a unit scale.
        object.AddComponent<physics::BoxCollider>(piece.size);
        return;
    }
    if (CollidesAsMesh(piece.kind)) {
        object.AddComponent<physics::MeshCollider>();
    } else {
        object.AddComponent<physics::BoxCollider>();
    }
}

// Made for a single build: the constructor creates the root, so a second Build() would add
// everything again under the same one. It keeps references to the layout and the scene, which must
// outlive it.
class Builder {
public:
    Builder(const Layout& layout, engine::Scene& scene, GameObject* parent) : layout_(layout), scene_(scene) {
        built_.root = &scene.CreateObject(layout.name, parent);
        // Switched off before anything is added, so nothing beneath it is active in the scene
        // while the layout is half built.
        built_.root->SetActive(false);
        built_.levelTime = layout.levelTime;
        built_.drivingLine = layout.drivingLine;
    }

    BuiltLayout Build() {
        // The shared ground takes the look of whichever level stands on it.
        if (layout_.kind != LayoutKind::Base) AddLook();
        BuildPieces();
        BuildVolumes();
        BuildFinishes();
        BuildProps();
        BuildCharacters();
        BuildSpawnPoints();
        return built_;
    }

private:
    // Returns the root's group of that name, creating it on first use. This is how BuildVolumes
    // and BuildFinishes come to share "Triggers".
    GameObject& Group(const char* name) {
        if (engine::Transform* existing = built_.root->transform().Find(name)) return existing->gameObject();
        return scene_.CreateObject(name, built_.root);
    }

    // The pose is local to `parent`. Layout coordinates are world metres, so they hold only while
    // the root and its own parent add no offset or turn.
    GameObject& Place(const std::string& name, GameObject& parent, Vec3 position, Vec3 rotation) {
        GameObject& object = scene_.CreateObject(name, &parent);
        object.transform().SetLocalPosition(position);
        object.transform().SetLocalEulerAngles(rotation);
        return object;
    }

    // A volume's box may sit off its pose by `center`, so the respawn pose and the trigger area
    // can differ. The layer keeps raycasts from hitting it.
    void AddTrigger(GameObject& object, const Volume& volume) {
        auto& box = object.AddComponent<physics::BoxCollider>(volume.size, volume.center);
        box.SetTrigger(true);
        box.SetLayer(physics::kIgnoreRaycastLayer);
    }

    void AddLook() {
        const Look& look = layout_.look;
        auto& settings = built_.root->AddComponent<engine::RenderSettings>();
        settings.ambientLight = look.ambient;
        settings.fogColor = look.fog;
        settings.skyTopColor = look.skyTop;
        settings.skyHorizonColor = look.horizon;
        settings.groundColor = look.ground;
        // The fog distances are the same for every layout; only the colours come from its look.
        settings.fogStartDistance = 120;
        settings.fogEndDistance = 650;
    }

    void BuildPieces() {
        GameObject& pieces = Group("Pieces");
        built_.pieces.reserve(layout_.pieces.size());
        // One count runs over all kinds, so the number in a name is the piece's index plus one: a
        // road, a ramp and a road become Road1, Ramp2 and Road3.
        int count = 0;
        for (const Piece& piece : layout_.pieces) {
            GameObject* parent = &pieces;
            if (piece.inCity) {
                // The city group is made at the first piece that needs it, so `city` stays null
                // for a layout without such pieces.
                if (!built_.city) {
                    built_.city = &Group("City");
                    built_.city->SetActive(false);
                }
                parent = built_.city;
            }
            GameObject& object = Place(std::string(ToString(piece.kind)) + std::to_string(++count), *parent,
                                       piece.position, piece.rotation);
            // The model comes before the collider, which reaches into the model's children.
            AddPieceModel(object, piece);
            AddStaticCollider(object, piece);
            // Every piece is recorded, city ones included, so indices here match layout.pieces.
            // GroundSwap relies on that to find the tiles to hide.
            built_.pieces.push_back(&object);
        }
    }

    void BuildVolumes() {
        GameObject& triggers = Group("Triggers");
        // One counter for each VolumeKind, indexed by its value; a new kind needs a larger array.
        int counts[10] = {};
        for (const Volume& v : layout_.volumes) {
            const int n = ++counts[static_cast<int>(v.kind)];
            std::string name = ToString(v.kind);
            // Kinds expected once keep a bare name, while the others are numbered within their
            // kind: the second Fail volume becomes "FailZone2".
            switch (v.kind) {
                case VolumeKind::Start:
                case VolumeKind::ThemeEntry:
                case VolumeKind::Finish: break;
                case VolumeKind::StartingCamera: name = "StartingCameraTrigger"; break;
                default: name += std::to_string(n); break;
            }
            // The finish is built with its arch; a level has one.
            if (v.kind == VolumeKind::Finish) continue;
            GameObject& object = Place(name, triggers, v.position, {0, v.yaw, 0});
            AddTrigger(object, v);
            switch (v.kind) {
                case VolumeKind::Start:
                    // The volume's pose is kSpawnLift above the surface, so the models placed on
                    // it are passed that height. The line is built 2 m narrower than its trigger:
                    // a 12 m box gives 10 m.
                    AddStartLineModel(object, v.size.x - 2, kSpawnLift, layout_.look.accent);
                    built_.start = &object;
                    break;
                case VolumeKind::StartingCamera: built_.startingCamera = &object; break;
                case VolumeKind::Checkpoint:
                    AddGateModel(object, v.size.x, kSpawnLift, layout_.look.accent);
                    // Switching the object off disables its gate and its trigger together until
                    // the game turns it on.
                    object.SetActive(false);
                    built_.checkpoints.push_back(&object);
                    break;
                case VolumeKind::FreeRoamCheckpoint:
                    // Nothing activates a theme's first checkpoint when the run starts; passing
                    // one activates the next.
                    AddGateModel(object, v.size.x, kSpawnLift, layout_.look.accent);
                    // Tested before the push below, so the list is empty only for the first
                    // checkpoint, which alone starts active.
                    object.SetActive(built_.freeRoamCheckpoints.empty());
                    built_.freeRoamCheckpoints.push_back(&object);
                    break;
                case VolumeKind::Fail: built_.failZones.push_back(&object); break;
                case VolumeKind::RampEntry: built_.rampEntries.push_back(&object); break;
                case VolumeKind::RampExit: built_.rampExits.push_back(&object); break;
                case VolumeKind::ThemeEntry:
                    AddEntryPadModel(object, v.size, kSpawnLift, layout_.look.accent);
                    built_.themeEntry = &object;
                    break;
                case VolumeKind::EnableCity: built_.enableCityTriggers.push_back(&object); break;
                case VolumeKind::Finish: break;
            }
        }
    }

    void BuildFinishes() {
        // Finishes and Finish volumes are paired by their order in the two lists. Whichever list
        // is longer has its extras ignored: two finishes with one volume build one arch.
        const auto volumes = layout_.VolumesOf(VolumeKind::Finish);
        for (std::size_t i = 0; i < layout_.finishes.size() && i < volumes.size(); ++i) {
            const Finish& finish = layout_.finishes[i];
            const Volume& v = *volumes[i];
            GameObject& object = Place("Finish", Group("Triggers"), v.position, {0, v.yaw, 0});
            AddTrigger(object, v);
            AddArchModel(object, finish.width, kSpawnLift, layout_.look.accent);
            int n = 0;
            for (const Vec3& at : finish.confetti) {
                GameObject& burst = Place("Confetti" + std::to_string(++n), object, {}, {});
                // Confetti points are world positions, not offsets from the arch, so the burst is
                // created at the arch and then moved by its world position.
                burst.transform().SetPosition(at);
                auto& particles = burst.AddComponent<engine::ParticleSystem>();
                particles.playOnAwake = true;
                particles.burstCount = 120;
                particles.startSpeed = 9;
                // With playOnAwake set, the burst is held back by being inactive; activating the
                // object is what lets it play.
                burst.SetActive(false);
                built_.confetti.push_back(&burst);
            }
            // The first finish built is the one handed back, though confetti is gathered from all
            // of them.
            if (!built_.finish) built_.finish = &object;
        }
    }

    void BuildProps() {
        // Returns before the group is made, so a layout without props has no empty "Props" object.
        if (layout_.props.empty()) return;
        GameObject& props = Group("Props");
        int n = 0;
        for (const ScoringProp& prop : layout_.props) {
            GameObject& object = Place("Prop" + std::to_string(++n), props, prop.position, {0, prop.yaw, 0});
            AddPropModel(object, prop);
            // The prop's position is its base, so a box 2.2 m high is centred 1.1 m up and spans 0
            // to 2.2 m above the surface.
            auto& box = object.AddComponent<physics::BoxCollider>(Vec3{1.6f, 2.2f, 1.6f}, Vec3{0, 1.1f, 0});
            box.SetTrigger(true);
            box.SetLayer(physics::kIgnoreRaycastLayer);
            built_.props.push_back({&object, prop.points});
        }
    }

    void BuildCharacters() {
        if (layout_.characters.empty()) return;
        GameObject& characters = Group("Characters");
        int n = 0;
        for (const CharacterSpot& spot : layout_.characters) {
            GameObject& object = Place("Character" + std::to_string(++n), characters, spot.position, {0, spot.yaw, 0});
            AddCharacterModel(object, spot.shirt);
            // Centred at half its height, as for props, so it reaches from the feet to 2 m up.
            auto& box = object.AddComponent<physics::BoxCollider>(Vec3{1.2f, 2, 1.2f}, Vec3{0, 1, 0});
            box.SetTrigger(true);
            box.SetLayer(physics::kIgnoreRaycastLayer);
            // The walk path is copied, still in the layout's coordinates and not relative to the
            // character.
            built_.characters.push_back({&object, spot.points, spot.walkPath});
        }
    }

    void BuildSpawnPoints() {
        if (layout_.spawnPoints.empty()) return;
        GameObject& spawns = Group("SpawnPoints");
        int n = 0;
        for (const Pose& pose : layout_.spawnPoints) {
            // Numbered from 1 in layout order, so SpawnPoint1 is spawnPoints[0].
            built_.spawnPoints.push_back(&Place("SpawnPoint" + std::to_string(++n), spawns, pose.position, {0, pose.yaw, 0}));
        }
    }

    const Layout& layout_;
    engine::Scene& scene_;
    BuiltLayout built_;
};

}  // namespace

// The result carries its own copies of the driving line and walk paths, so it doesn't refer back
// to `layout`. Its object pointers are plain ones and hold only while those objects exist in the
// scene.
BuiltLayout LayoutBuilder::Build(const Layout& layout, engine::Scene& scene, GameObject* parent) {
    return Builder(layout, scene, parent).Build();
}

}  // namespace game::layout
