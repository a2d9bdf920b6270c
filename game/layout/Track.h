// Lays a level's track out piece by piece from a cursor on the road surface: each call adds
// its pieces ahead of the cursor, moves the cursor to where the next piece starts, and adds
// the driving line's points. The track also places what follows from its shape: fail volumes
// under every gap and beside every raised or narrow stretch, the camera triggers around big
// ramps, and the speed a bike needs at each jump's lip.
#pragma once

#include <optional>
#include <string>

#include "layout/Layout.h"

namespace game::layout {

enum class GapFloor { Water, Pit, Void };
enum class RoadStyle { Asphalt, Deck, Container };

struct Roadside {
    float lampSpacing = 0;  // metres between lamp posts on each side; 0: none
    float treeSpacing = 0;
    int props = 0;          // scoring tokens spread along the piece
    int propPoints = 10;
};

class Track {
public:
    Track(Layout& layout, engine::Vec3 start, float yaw, float width, float speed);

    engine::Vec3 cursor() const { return pos_; }
    float yaw() const { return yaw_; }
    float width() const { return width_; }
    void SetWidth(float width) { width_ = width; }
    void SetSpeed(float speed) { speed_ = speed; }
    void SetEdges(bool edges) { edges_ = edges; }

    void Start();
    void Checkpoint();
    void Finish();
    void Prop(int points, float offset, PropShape shape);

    void Road(float length, float climb, RoadStyle style, const Roadside& roadside);
    void Ramp(float length, float angle, bool striped = true);
    // Fails with a reason when nothing before the gap can carry a bike over it.
    std::optional<std::string> Gap(float length, float drop, std::optional<GapFloor> floor);
    void Landing(float length, float angle);
    void Drop(float height);
    void Turn(float angle, float radius, float bank, float climb);
    void Plank(float length, float width, std::optional<GapFloor> floor);
    void Slalom(float length, int count, float offset);
    void Stairs(int count, float rise, float step);
    void QuarterPipe(float radius);

private:
    engine::Vec3 Forward() const;
    engine::Vec3 Right() const;
    void AddLinePoint(engine::Vec3 p);
    void AddPiece(PieceKind kind, engine::Vec3 center, engine::Vec3 rotation, engine::Vec3 size, engine::Color color,
                  std::string texture = {});
    void AddSlab(PieceKind kind, engine::Vec3 from, engine::Vec3 to, float yaw, float width, float roll, float thickness,
                 engine::Color color, const char* texture);
    void AddEdgeFail(engine::Vec3 from, engine::Vec3 to, float yaw, float width);
    void AddFail(engine::Vec3 footprintCenter, float yaw, engine::Vec3 size);
    // A hole in the ground at the cursor's heading, with the fail volume over it reaching up to
    // `failTop`.
    void AddHole(engine::Vec3 centre, float across, float along, float failTop, bool water);
    // A trigger box at the cursor's heading standing on the road at `at`; its pose, where a
    // vehicle is placed, sits kSpawnLift above the road.
    Volume AcrossRoad(VolumeKind kind, engine::Vec3 at, engine::Vec3 size) const;
    void AddSupports(engine::Vec3 from, engine::Vec3 to, float width);
    // The cursor moves on to the end of a piece that has no lip, so a gap after it is no jump;
    // the driving line follows.
    void EndPieceAt(engine::Vec3 end);
    void AfterPiece();
    void JoinRoadAt(engine::Vec3 from, float slope);

    Layout& layout_;
    engine::Vec3 pos_;
    float yaw_;
    float width_;
    float speed_;
    bool edges_ = true;
    // The ramp the cursor stands on the lip of, for the jump a following gap makes.
    std::optional<float> lipAngle_;
    std::size_t lipLinePoint_ = 0;
    int exitCountdown_ = 0;  // pieces until the pending ramp-exit trigger is placed
    // The last straight road piece laid, for the joint with the next one.
    struct RoadEnd {
        std::size_t piece;
        engine::Vec3 end;
        float slope;  // rise over length
    };
    std::optional<RoadEnd> lastRoad_;
    bool joinTrim_ = false;
};

// The speed (m/s) at a lip of `angle` degrees that carries a body `distance` metres ahead to
// land `drop` metres lower (negative: higher), without drag; 0 when no speed does.
float LaunchSpeed(float angle, float distance, float drop);

}  // namespace game::layout
