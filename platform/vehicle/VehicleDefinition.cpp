/*
 * Turns a vehicle's XML text into a definition that starts out with every default and is
 * overwritten one valid field at a time. Tables pair the numeric and colour attributes with the
 * members they fill, and the parser walks them, while name, kind, wheel count and style are
 * handled on their own. Reader looks up attributes and adds each problem to the result's messages,
 * so one bad field does not stop the rest. Only unreadable XML or a missing root element ends the
 * work early.
 */
#include "vehicle/VehicleDefinition.h"

#include <array>
#include <charconv>
#include <cmath>
#include <pugixml.hpp>
#include <sstream>

namespace vehicle {
namespace {

// One numeric attribute: where it is found, the member it fills and its inclusive limits. A new
// row is enough to have a field read, checked and reported, but files without the attribute will
// then report it missing.
struct NumberField {
    const char* element;
    const char* attribute;
    float VehicleDefinition::*member;
    float min;
    float max;
};

// Ranges are what the dynamics stays sound with, not what looks sensible for a bike.
constexpr NumberField kNumbers[] = {
    {"body", "mass", &VehicleDefinition::mass, 20, 5000},
    {"body", "centerOfMassHeight", &VehicleDefinition::centerOfMassHeight, 0, 2},
    {"body", "airControl", &VehicleDefinition::airControl, 0, 3},
    {"engine", "power", &VehicleDefinition::power, 1, 2000},
    {"engine", "topSpeed", &VehicleDefinition::topSpeed, 1, 150},
    {"engine", "brakeForce", &VehicleDefinition::brakeForce, 0, 100000},
    {"handling", "grip", &VehicleDefinition::grip, 0.1f, 10},
    {"handling", "maxSteerAngle", &VehicleDefinition::maxSteerAngle, 1, 60},
    {"wheels", "radius", &VehicleDefinition::wheelRadius, 0.1f, 1.5f},
    {"wheels", "width", &VehicleDefinition::wheelWidth, 0.02f, 1},
    {"wheels", "wheelbase", &VehicleDefinition::wheelbase, 0.5f, 5},
    {"wheels", "track", &VehicleDefinition::track, 0, 3},
    {"suspension", "stiffness", &VehicleDefinition::suspensionStiffness, 1, 500},
    {"suspension", "damping", &VehicleDefinition::suspensionDamping, 0.1f, 50},
    {"suspension", "compression", &VehicleDefinition::suspensionCompression, 0.1f, 50},
    {"suspension", "travel", &VehicleDefinition::suspensionTravel, 0.05f, 1.5f},
    {"look", "seatHeight", &VehicleDefinition::seatHeight, 0.3f, 3},
    {"look", "bodyLength", &VehicleDefinition::bodyLength, 0.3f, 3},
};

struct ColorField {
    const char* attribute;
    engine::Color VehicleDefinition::*member;
};

constexpr ColorField kColors[] = {
    {"body", &VehicleDefinition::bodyColor},   {"frame", &VehicleDefinition::frameColor},
    {"seat", &VehicleDefinition::seatColor},   {"wheel", &VehicleDefinition::wheelColor},
    {"accent", &VehicleDefinition::accentColor},
};

// Read in both directions: the parser goes from text to style, StyleName from style to text. A new
// style needs a row here and a larger array size.
constexpr std::array<std::pair<VehicleStyle, std::string_view>, 8> kStyles{{
    {VehicleStyle::Bike, "bike"},
    {VehicleStyle::Scooter, "scooter"},
    {VehicleStyle::Cruiser, "cruiser"},
    {VehicleStyle::Chopper, "chopper"},
    {VehicleStyle::Quad, "quad"},
    {VehicleStyle::Buggy, "buggy"},
    {VehicleStyle::Rocket, "rocket"},
    {VehicleStyle::Hover, "hover"},
}};

// The whole text must be a number, so "1.5m", " 1.5" and "+1.5" all fail, as do "inf" and "nan".
// The output may already be written when this returns false, so callers parse into a local, not
// into the definition.
bool ParseFloat(std::string_view text, float& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "#rrggbb"
bool ParseColor(std::string_view text, engine::Color& out) {
    if (text.size() != 7 || text[0] != '#') return false;
    float channels[3];
    for (int i = 0; i < 3; ++i) {
        // Channel i has its digits at 1 + 2i and 2 + 2i. For "#ff8000", green reads '8' and '0',
        // giving 8 * 16 + 0 = 128, or about 0.5.
        int hi = HexDigit(text[1 + 2 * i]), lo = HexDigit(text[2 + 2 * i]);
        if (hi < 0 || lo < 0) return false;
        channels[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    // Written only once all six digits have passed, so a bad colour leaves the caller's default
    // whole.
    out = {channels[0], channels[1], channels[2]};
    return true;
}

// Keeps a view of the file name and a reference to the result, so it must not outlive either. The
// text it returns belongs to the XML document and lasts only as long as that does.
class Reader {
public:
    Reader(pugi::xml_node root, std::string_view fileName, DefinitionResult& result)
        : root_(root), file_(fileName), result_(result) {}

    // The attribute's text, or null after reporting it missing.
    const char* Text(const char* element, const char* attribute) {
        // pugixml gives an empty node for an absent element and an empty attribute from that, so a
        // missing element is reported just like a missing attribute.
        pugi::xml_attribute a = root_.child(element).attribute(attribute);
        if (!a) {
            Fail(element, attribute, "is missing");
            return nullptr;
        }
        return a.value();
    }

    // Only records the message; keeping the default is up to the caller, which must leave the
    // member alone. An empty element stands for the root, giving "name" rather than
    // "wheels/track".
    void Fail(std::string_view element, std::string_view attribute, std::string_view problem) {
        std::string field = element.empty() ? std::string(attribute) : std::string(element) + "/" + std::string(attribute);
        result_.errors.push_back(std::string(file_) + ": " + field + " " + std::string(problem) + "; the default is used");
    }

private:
    pugi::xml_node root_;
    std::string_view file_;
    DefinitionResult& result_;
};

// Cuts long values at 40 characters so that a broken attribute cannot swamp the message.
std::string Quoted(std::string_view text) {
    constexpr std::size_t kShown = 40;
    std::string shown(text.substr(0, kShown));
    return "\"" + shown + (text.size() > kShown ? "...\"" : "\"");
}

std::string RangeText(float min, float max) {
    std::ostringstream out;
    out << "(" << min << " to " << max << ")";
    return out.str();
}

}  // namespace

std::string_view StyleName(VehicleStyle style) {
    for (const auto& [s, name] : kStyles) {
        if (s == style) return name;
    }
    // Reached only by a value that has no row in the table.
    return "bike";
}

DefinitionResult ParseVehicleDefinition(std::string_view xml, std::string_view fileName) {
    DefinitionResult result;
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
    pugi::xml_node root = doc.child("vehicle");
    // Both checks are needed: pugixml can leave a partial tree after a parse error, so finding the
    // root does not prove that the file was read to its end.
    if (!parsed || !root) {
        result.usable = false;
        result.errors.push_back(std::string(fileName) + ": " +
                                (parsed ? std::string("no <vehicle> element") : std::string("not readable XML: ") + parsed.description()) +
                                "; the default vehicle is used");
        return result;
    }
    VehicleDefinition& def = result.definition;
    Reader reader(root, fileName, result);

    for (const char* attribute : {"name", "kind"}) {
        pugi::xml_attribute a = root.attribute(attribute);
        // An attribute that is present but empty counts as missing.
        if (!a || !*a.value()) {
            reader.Fail("", attribute, "is missing");
        } else {
            (std::string_view(attribute) == "name" ? def.name : def.kind) = a.value();
        }
    }

    for (const NumberField& f : kNumbers) {
        const char* text = reader.Text(f.element, f.attribute);
        if (!text) continue;
        float value = 0;
        if (!ParseFloat(text, value)) {
            reader.Fail(f.element, f.attribute, Quoted(text) + " is not a number");
        } else if (value < f.min || value > f.max) {
            // A value out of range is dropped, not clamped: a mass of 6000 leaves the default 140,
            // not the limit 5000.
            reader.Fail(f.element, f.attribute, Quoted(text) + " is out of range " + RangeText(f.min, f.max));
        } else {
            def.*f.member = value;
        }
    }

    if (const char* text = reader.Text("wheels", "count")) {
        std::string_view count = text;
        // Compared as text, so "4.0" or " 4" is refused.
        if (count == "2" || count == "4") {
            def.wheels = count == "2" ? 2 : 4;
        } else {
            reader.Fail("wheels", "count", Quoted(text) + " is not 2 or 4");
        }
    }
    constexpr float kMinTrack = 0.4f;
    // Needs both the count and the track, so it runs after they are read. The default track of 0
    // suits two wheels only: a four-wheeler whose track is missing, or given as 0.3, ends up with
    // 1.0 here.
    if (def.wheels == 4 && def.track < kMinTrack) {
        reader.Fail("wheels", "track", "is under 0.4 m for four wheels");
        def.track = 1.0f;
    }

    if (const char* text = reader.Text("look", "style")) {
        bool known = false;
        for (const auto& [style, name] : kStyles) {
            // The match is exact and case-sensitive; "Quad" is reported as unknown and the style
            // stays Bike.
            if (name == text) {
                def.style = style;
                known = true;
            }
        }
        if (!known) reader.Fail("look", "style", Quoted(text) + " is not a known style");
    }
    for (const ColorField& c : kColors) {
        const char* text = reader.Text("look", c.attribute);
        // A null text was already reported by Text, so it is skipped here rather than reported
        // twice.
        if (text && !ParseColor(text, def.*c.member)) reader.Fail("look", c.attribute, Quoted(text) + " is not a #rrggbb colour");
    }
    return result;
}

}  // namespace vehicle
