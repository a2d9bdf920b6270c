// The proving ground's layout, read from assets/proving_ground.xml: a road laid like a turtle
// walks (straights, turns, bumps, a ramp, a gap and a landing), which gives both the pieces the
// scene is built from and the driving line along the road's centre.
//
//   <provingGround vehicle="0">
//     <road width="9" depth="3" x="0" z="0" heading="0" speed="16">
//       <straight length="40"/>  <turn angle="90" radius="25"/>  <bump length="4" height="0.3"/>
//       <ramp length="12" height="2" speed="15"/>  <gap length="8"/>  <landing length="16" height="1.6"/>
//     </road>
//   </provingGround>
//
// Headings are in degrees, 0 along +z and 90 along +x (a positive turn is to the right);
// lengths in metres, speeds in m/s (each element may set its own).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/scene3d/MeshRenderer.h"

namespace game::scenes {

struct TrackPiece {
    std::string name;
    engine::PrimitiveMesh mesh = engine::PrimitiveMesh::Box;
    engine::Vec3 position;   // centre
    float yawDegrees = 0;
    engine::Vec3 scale;
    engine::Color color;
};

struct TrackLayout {
    std::vector<TrackPiece> pieces;
    std::vector<engine::Vec3> line;  // road surface points in driving order
    std::vector<float> speeds;       // one per line point
    bool loop = false;               // the road closes on its start
    engine::Vec3 start;
    float startYawDegrees = 0;
    float groundHeight = -3;
    int vehicle = 0;
    std::vector<std::string> errors;  // each names the file and the element
};

TrackLayout ReadTrackLayout(std::string_view xml, std::string_view fileName);

}  // namespace game::scenes
