// What one vehicle is: its mass, engine, grip, suspension, wheels, colours and shape, as read
// from its file in assets/vehicles/. Every field has a default (the starter dirt bike), so a
// file that leaves a field out or gets it wrong still gives a vehicle that drives.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace vehicle {

// How the model is built; the dynamics only cares whether it has two wheels or four.
enum class VehicleStyle { Bike, Scooter, Cruiser, Chopper, Quad, Buggy, Rocket, Hover };

struct VehicleDefinition {
    std::string name = "Starter Dirt Bike";
    std::string kind = "dirt bike";

    // Body and engine.
    float mass = 140;             // kg, rider included
    float power = 18;             // kW at the rear wheel(s)
    float topSpeed = 22;          // m/s without boost
    float brakeForce = 3000;      // N, all wheels together
    float grip = 1.6;             // tyre friction (Bullet's friction slip)
    float maxSteerAngle = 32;     // degrees at walking pace; narrows with speed
    float airControl = 1.0;       // pitch authority in the air, 0..3
    float centerOfMassHeight = 0.45;  // m above the wheel axles' line

    // Wheels and suspension.
    int wheels = 2;               // 2 (in line) or 4 (two axles)
    float wheelRadius = 0.34;     // m
    float wheelWidth = 0.12;      // m
    float wheelbase = 1.45;       // m between the axles
    float track = 0;              // m between left and right wheels (four wheels only)
    float suspensionStiffness = 38;   // per unit of mass, as Bullet counts it
    float suspensionDamping = 4.2;    // relaxation when extending
    float suspensionCompression = 5.5;  // damping when compressing (landings)
    float suspensionTravel = 0.30;    // m of rest length

    // Looks.
    VehicleStyle style = VehicleStyle::Bike;
    engine::Color bodyColor{0.85f, 0.22f, 0.16f};
    engine::Color frameColor{0.2f, 0.2f, 0.22f};
    engine::Color seatColor{0.08f, 0.08f, 0.08f};
    engine::Color wheelColor{0.1f, 0.1f, 0.1f};
    engine::Color accentColor{0.95f, 0.75f, 0.15f};
    float seatHeight = 0.95;      // m above the ground
    float bodyLength = 1.0;       // scale of the tank/body along the vehicle
};

// The outcome of reading one file: the definition (defaults where a field was wrong) and one
// message per problem, each naming the file and the field.
struct DefinitionResult {
    VehicleDefinition definition;
    std::vector<std::string> errors;
    bool usable = true;  // false: the file as a whole could not be read; the definition is the default
};

// Reads a definition from XML text; `fileName` only names the source in messages.
DefinitionResult ParseVehicleDefinition(std::string_view xml, std::string_view fileName);

std::string_view StyleName(VehicleStyle style);

}  // namespace vehicle
