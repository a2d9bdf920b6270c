// Where the sun's shadow map lies this frame, worked out on the CPU: a square across the sun's
// light around the shadow focus (the player's vehicle), snapped to whole texels so a shadow
// does not crawl as the square follows the vehicle, reaching `casterDistance` towards the sun
// and away from it; and the casters inside it, as world-space triangles facing away from the
// sun (a lit face is then never compared with itself, so it cannot shadow itself in stripes).
//
// The receivers (MeshRenderer::receivesShadows) are shaded with the map only over the screen
// areas where a caster's shadow can fall (a software rasteriser pays per pixel for the lookup),
// and work out, per pixel, how much of their light is the sun's: in shadow a vertex keeps only
// its ambient share, ambient / (ambient + sun x facing), so a face the sun does not reach is not
// darkened twice. See docs/engine.md, The sun's shadow.
#pragma once

#include <vector>

#include "engine/Math.h"
#include "engine/scene3d/MeshRenderer.h"
#include "render/Mat4.h"

namespace render {

class MeshLibrary;

// The renderer's knobs for the shadow map's cost: texels, metres covered, metres of casters.
struct ShadowSettings {
    int resolution = 512;       // texels along a side; 0: no shadow map (the blob shadows show)
    float boxSize = 30;         // metres across the square the map covers, around the focus
    float casterDistance = 40;  // metres along the sun's light, either side of the focus, that cast and receive
};

struct ShadowCaster {
    engine::PrimitiveMesh mesh;
    int detail;
    Mat4 model;
};

// A part of the screen, in normalised device coordinates (-1..1 both ways, y up).
struct ScreenArea {
    float x0, y0, x1, y1;
    float Area() const { return (x1 - x0) * (y1 - y0); }
};

struct SunShadow {
    bool on = false;          // a shadow map is drawn this frame
    int resolution = 0;
    Mat4 lightViewProjection;  // world to the map's clip space (-1..1 on every axis)
    Mat4 lookup;               // world to the map's texture coordinates and depth (0..1), less a bias
    engine::Vec3 toLight;      // unit, towards the sun
    float texelMetres = 0;
    std::vector<ShadowCaster> casters;
    // Where on screen a shadow can fall: the receivers are shaded with the shadow map only here
    // (a software rasteriser pays for every pixel a receiver's shader runs on), at most
    // kMaxShadowAreas of them, overlapping ones merged.
    std::vector<ScreenArea> areas;
    static constexpr std::size_t kMaxShadowAreas = 6;

    // A sphere that can hide the sun from the square: inside it across the light, and within
    // the caster distance along it.
    bool Reaches(engine::Vec3 centre, float radius) const;
    // A sphere that can lie in the square's shade (across the light only: anything below it
    // along the light may be shaded).
    bool Covers(engine::Vec3 centre, float radius) const;

private:
    friend bool FitSunShadow(engine::Vec3, engine::Vec3, const ShadowSettings&, SunShadow&);
    engine::Vec3 right_, up_, along_;  // the square's axes, across the light, and the light's
    float centreRight_ = 0, centreUp_ = 0, centreAlong_ = 0;
    float half_ = 0, reach_ = 0;
};

// Fits `shadow` around `focus` for a sun whose light travels along `lightDirection`; off (and
// false) when the settings ask for none or the light has no direction. The casters are left
// as they were.
bool FitSunShadow(engine::Vec3 focus, engine::Vec3 lightDirection, const ShadowSettings& settings, SunShadow& shadow);

// Adds to `shadow.areas` the screen area where the shadow of a caster bounded by the sphere at
// `centre` can fall under `viewProjection` (a camera's, `nearPlane` its near clip distance): along the light from the sphere down to the height
// `floor` (the lowest receiver in the square); what of that lies behind the camera is left out.
// Areas are merged so that no more than kMaxShadowAreas stand, each
// time the pair whose union adds the least.
void AddShadowArea(SunShadow& shadow, const Mat4& viewProjection, float nearPlane, const ShadowCaster& caster,
                   float floor);

// The casters' triangles that face away from the sun, nine floats (three world positions) each,
// appended to `triangles` after it is cleared.
void BuildCasterTriangles(const SunShadow& shadow, const MeshLibrary& meshes, std::vector<float>& triangles);

}  // namespace render
