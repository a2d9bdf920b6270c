// A level or free-roam theme as read from its layout file: the pieces it is built from, its
// trigger volumes, scoring objects, spawn points and driving line, all in world metres (y up,
// +z forward at yaw 0, yaw turning towards +x). LayoutBuilder turns it into scene objects.
#pragma once

#include <string>
#include <vector>

#include "engine/Math.h"

namespace game::layout {

enum class LayoutKind { Level, Theme, Base };

// The free-roam theme a theme layout belongs to; its entry trigger carries this kind.
enum class Theme { City1 = 0, City2 = 1, Snow = 2, Desert = 3 };

enum class PieceKind {
    Road,         // a box deck the bike rides on
    Ramp,         // a wedge rising along its forward axis
    QuarterPipe,  // a curved wall of slabs rising to near vertical
    Bank,         // a road segment of a banked turn
    Spiral,       // a road segment of a climbing spiral
    Container,
    Pillar,
    Plank,        // a narrow wooden bridge
    Water,        // a flat water surface (the fail volume beneath is separate)
    Building,
    Dune,
    SnowHill,
    Tree,
    LampPost,
    Ground,       // a tile of the textured ground, or a part of one cut round a hole
    PitWall,      // a wall or the floor of a hole in the ground
    Decor,        // a fitting of the street or the roadside (DecorShape), built of primitives
};

// What a Decor piece is. Each has its own size (DecorModels) and takes the piece's colour as
// its main one: a car's paint, a bench's wood, a cactus's green.
enum class DecorShape { Bench, Shelter, Planter, Car, Hydrant, Bollard, Snowman, Fence, Cactus, Rock };

// An oriented piece. `position` is the centre of its bounding box and `size` its full extent
// along its own axes (width x, height y, length z) before `rotation` (Euler degrees).
struct Piece {
    PieceKind kind = PieceKind::Road;
    engine::Vec3 position;
    engine::Vec3 rotation;
    engine::Vec3 size{1, 1, 1};
    engine::Color color;
    std::string texture;  // empty: the kind's own look
    // The part of the texture it shows, as an offset and a size within 0..1: a ground tile cut
    // round a hole keeps its part of the whole tile's texture, and a climbing turn's short
    // segments share the road's markings.
    engine::Vec2 uvOffset{0, 0};
    engine::Vec2 uvScale{1, 1};
    DecorShape decor = DecorShape::Bench;  // a Decor piece's shape
    bool solid = true;    // gets a static collider
    bool inCity = false;  // part of the theme's hidden city part
};

enum class VolumeKind {
    Start,               // the level's start line and first respawn point
    StartingCamera,      // switches to the game's follow camera as the run begins
    Checkpoint,
    Finish,
    Fail,                // water, pits, off the edge
    RampEntry,
    RampExit,
    ThemeEntry,          // where a free-roam run enters its theme
    FreeRoamCheckpoint,
    EnableCity,          // shows the theme's hidden city part
};

// A trigger volume. Its pose is where a vehicle is put back when it respawns there: `position`
// is `kSpawnLift` above the surface, facing `yaw`. The box spans `size` around `position +
// center` in the volume's own axes.
struct Volume {
    VolumeKind kind = VolumeKind::Fail;
    engine::Vec3 position;
    float yaw = 0;
    engine::Vec3 size{1, 1, 1};
    engine::Vec3 center;
};

enum class PropShape { Token, Cone, Barrel, Crate };

struct ScoringProp {
    PropShape shape = PropShape::Token;
    engine::Vec3 position;  // the prop's base on the surface
    float yaw = 0;          // a coin faces along it
    int points = 10;        // 10 to 50
};

struct CharacterSpot {
    engine::Vec3 position;
    float yaw = 0;
    int points = 50;
    std::vector<engine::Vec3> walkPath;  // a short loop walked from `position`
    engine::Color shirt{0.9f, 0.3f, 0.2f};
};

struct Pose {
    engine::Vec3 position;
    float yaw = 0;
};

struct Finish {
    engine::Vec3 position;  // on the surface, in the middle of the road
    float yaw = 0;
    float width = 10;       // inner width of the arch
    std::vector<engine::Vec3> confetti;  // emitter points
};

struct DrivingPath {
    std::vector<engine::Vec3> points;  // in driving order, on the surface
    std::vector<float> speeds;         // target speed (m/s) per point
    bool loop = false;

    float Length() const;
};

// A jump of the track: a ramp's lip, the gap after it and where the landing starts.
struct Jump {
    engine::Vec3 lip;
    float angle = 0;   // degrees
    float gap = 0;     // metres from the lip to the landing, along the track
    float drop = 0;    // metres the landing lies below the lip (negative: above)
    float speed = 0;   // m/s a bike needs at the lip to land past the gap's end
};

// A hole in the ground under a gap or a plank: the ground is cut away over it, and its walls
// and floor (and water) lie below the ground's surface at y 0.
struct Hole {
    engine::Vec3 centre;  // in the middle of its mouth, at the ground's surface
    float yaw = 0;        // the way the track crosses it
    float across = 0;     // its size across the track and along it
    float along = 0;

    // Whether `point` (x, z) lies in its mouth, `margin` metres inside its rim.
    bool Contains(engine::Vec3 point, float margin = 0) const;
};

struct Look {
    engine::Color ground{0.36f, 0.55f, 0.27f};
    std::string groundTexture = "ground_grass";
    engine::Color road = engine::Color::White();  // tints the road texture
    engine::Color accent{1.0f, 0.55f, 0.1f};
    engine::Color skyTop{0.24f, 0.47f, 0.85f};
    engine::Color horizon{0.72f, 0.80f, 0.90f};
    engine::Color fog{0.72f, 0.80f, 0.90f};
    engine::Color ambient{0.42f, 0.45f, 0.52f};
};

struct Layout {
    std::string name;       // the file's stem: "level07", "city1"
    LayoutKind kind = LayoutKind::Level;
    Theme theme = Theme::City1;
    float levelTime = 0;    // seconds (levels)
    engine::Vec2 extent;    // metres x by z the layout keeps within, centred on the origin (themes, base)
    Look look;

    std::vector<Piece> pieces;
    std::vector<Volume> volumes;  // checkpoints and free-roam checkpoints in driving order
    std::vector<ScoringProp> props;
    std::vector<CharacterSpot> characters;
    std::vector<Pose> spawnPoints;
    std::vector<Finish> finishes;  // one for a level
    std::vector<Jump> jumps;
    std::vector<Hole> holes;
    DrivingPath drivingLine;

    std::vector<const Volume*> VolumesOf(VolumeKind kind) const;
};

inline constexpr float kSpawnLift = 1.0f;  // metres a respawn pose sits above the surface

const char* ToString(PieceKind kind);
const char* ToString(VolumeKind kind);

}  // namespace game::layout
