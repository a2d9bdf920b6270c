// The layout file format: one root element (<level>, <theme> or <base>) whose children place
// pieces, volumes and scoring objects; a level's road is a <track> laid out by Track.
#include <cctype>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>

#include "layout/DecorModels.h"
#include "layout/ElementReader.h"
#include "layout/LayoutLoader.h"
#include "layout/Track.h"

namespace game::layout {
namespace {

using engine::Color;
using engine::Vec3;

constexpr float kWorld = 5000;         // metres any position stays within
constexpr float kMaxSize = 2000;
// Repeats multiply: three nested ones of 100 copies would place a million of each child.
// CheckCount therefore runs after each copy, and not just at the end of the file.
constexpr std::size_t kMaxObjects = 20000;
constexpr int kMaxRepeatDepth = 3;
constexpr float kRoadSection = 40;     // metres of road one copy of its texture covers

const Color kBuilding{0.72f, 0.7f, 0.66f};
const Color kSand{0.86f, 0.72f, 0.47f};
const Color kSnow{0.94f, 0.96f, 1.0f};
const Color kContainer{0.75f, 0.18f, 0.15f};

// Walks one XML tree and appends what it finds to the layout. Errors leave through Fail and
// FailAttribute as a LayoutError that ParseLayout catches, so code after a failed check does not
// run. The counters and flags belong to one file, so a Reader serves for a single ReadRoot, and
// the file and layout it refers to must outlive it.
class Reader {
public:
    Reader(const SourceFile& file, Layout& layout) : file_(file), layout_(layout) {}

    void ReadRoot(pugi::xml_node root);

private:
    // Where repeated children go: the offset of the current <repeat> copy.
    struct Frame {
        Vec3 offset;
        // Set for the children of <city> and copied into nested repeats; it marks their pieces and
        // allows <trigger>.
        bool inCity = false;
    };

    ElementReader Element(pugi::xml_node node, const std::string& parentPath);
    void ReadChildren(pugi::xml_node parent, const std::string& path, const Frame& frame);
    bool ReadPlaced(pugi::xml_node node, const std::string& path, const Frame& frame);
    void ReadPiece(ElementReader& e, PieceKind kind, const Frame& frame);
    void ReadLook(ElementReader& e);
    void ReadGround(ElementReader& e);
    void ReadTrack(pugi::xml_node node, const std::string& path);
    void ReadLine(pugi::xml_node node, const std::string& path, const Frame& frame);
    void CheckCount(const ElementReader& e) const;
    void CheckStructure(pugi::xml_node root);

    const SourceFile& file_;
    Layout& layout_;
    std::map<std::string, int> seen_;  // per parent path and element name, for "ramp[3]"
    int repeatDepth_ = 0;
    bool hasTrack_ = false;
    bool hasEntry_ = false;
};

std::string Lower(std::string s) {
    // tolower is undefined for negative values other than EOF, so a char above 127 has to pass
    // through unsigned char first.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Makes the reader for a node and counts the node under its parent's path, so it should be called
// once for a node; a second call would raise the number shown in messages.
ElementReader Reader::Element(pugi::xml_node node, const std::string& parentPath) {
    const std::string name = node.name();
    const std::string key = parentPath + "/" + name;
    const int index = ++seen_[key];
    std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    // The number is left out for a single child: a lone ramp is "level/ramp". Of two, the first
    // has a later sibling and becomes "level/ramp[1]", and the second is known by its index of 2.
    if (index > 1 || node.next_sibling(node.name())) path += "[" + std::to_string(index) + "]";
    return ElementReader(file_, node, path);
}

// Runs after objects have been added, so the lists may briefly pass the limit before the layout is
// refused. Exactly 20000 objects still pass.
void Reader::CheckCount(const ElementReader& e) const {
    const std::size_t count = layout_.pieces.size() + layout_.volumes.size() + layout_.props.size() +
                              layout_.characters.size() + layout_.drivingLine.points.size();
    if (count > kMaxObjects) e.Fail("too many objects (more than " + std::to_string(kMaxObjects) + ")");
}

void Reader::ReadLook(ElementReader& e) {
    Look& look = layout_.look;
    // Attributes that are left out keep the value already in the layout, so a second <look> can
    // change some colours and leave others.
    look.ground = e.Color("ground", look.ground);
    look.groundTexture = e.AssetName("groundTexture", look.groundTexture);
    look.road = e.Color("road", look.road);
    look.accent = e.Color("accent", look.accent);
    look.skyTop = e.Color("sky", look.skyTop);
    look.horizon = e.Color("horizon", look.horizon);
    // Fog falls back to the horizon colour, not to its own earlier value, so the horizon has to be
    // read first.
    look.fog = e.Color("fog", look.horizon);
    look.ambient = e.Color("ambient", look.ambient);
    e.CheckAllRead();
}

// Cuts the ground into equal slabs no larger than the tile, so the slabs fill the size exactly.
// With a size of 400 and a tile of 60, ceil(6.67) = 7 slabs of about 57.1 m lie along that side.
void Reader::ReadGround(ElementReader& e) {
    const engine::Vec2 size = e.Vec2("size", {400, 400}, 10, kMaxSize);
    const Vec3 center = e.Vec3("at", {}, kWorld);
    const float tile = e.Float("tile", 50, 10, 500);
    e.CheckAllRead();
    const int nx = std::max(1, static_cast<int>(std::ceil(size.x / tile)));
    const int nz = std::max(1, static_cast<int>(std::ceil(size.y / tile)));
    const float tx = size.x / static_cast<float>(nx), tz = size.y / static_cast<float>(nz);
    for (int i = 0; i < nx; ++i) {
        for (int j = 0; j < nz; ++j) {
            Piece p;
            p.kind = PieceKind::Ground;
            // The slabs are 1 m thick and their centres sit 0.5 m down, so the top surface lies at
            // the height given by "at".
            p.position = center + Vec3{-size.x / 2 + tx * (static_cast<float>(i) + 0.5f), -0.5f,
                                       -size.y / 2 + tz * (static_cast<float>(j) + 0.5f)};
            p.size = {tx, 1, tz};
            p.color = layout_.look.ground;
            p.texture = layout_.look.groundTexture;
            layout_.pieces.push_back(std::move(p));
        }
    }
    // The largest size with the smallest tile makes 200 x 200 = 40000 slabs, which is over the
    // limit and fails here.
    CheckCount(e);
}

// The switch gives the kind's default size, colour, texture and solidity; the common attributes
// after it may then override all but the size. "at" names the middle of the piece's foot, and the
// position is worked out from it once the size is known.
void Reader::ReadPiece(ElementReader& e, PieceKind kind, const Frame& frame) {
    Piece p;
    p.kind = kind;
    const Vec3 base = e.RequiredVec3("at", kWorld) + frame.offset;
    const float yaw = e.Float("yaw", 0, -360, 360);
    Vec3 size;
    switch (kind) {
        case PieceKind::Road:
            size = e.Vec3("size", {10, 1, 20}, kMaxSize);
            p.color = layout_.look.road;
            p.texture = "road";
            break;
        case PieceKind::Ramp: {
            const float width = e.Float("width", 8, 1, 100);
            const float length = e.Float("length", 10, 1, 200);
            const float angle = e.Float("angle", 15, 1, 60);
            // The height follows from length and angle: 10 m at 15 degrees rises 10 * tan(15) =
            // 2.68 m.
            size = {width, length * std::tan(angle * engine::kDegToRad), length};
            p.color = Color::White();
            p.texture = "ramp_stripes";
            break;
        }
        case PieceKind::Container: size = e.Vec3("size", {2.44f, 2.6f, 12}, kMaxSize); p.color = kContainer; p.texture = "container"; break;
        case PieceKind::Pillar: {
            const float radius = e.Float("radius", 0.6f, 0.05f, 100);
            size = {radius * 2, e.Float("height", 4, 0.1f, 500), radius * 2};
            p.color = {0.62f, 0.62f, 0.66f};
            break;
        }
        case PieceKind::Plank: size = e.Vec3("size", {2, 0.4f, 10}, kMaxSize); p.color = {0.55f, 0.36f, 0.2f}; break;
        case PieceKind::Water: {
            const engine::Vec2 area = e.Vec2("size", {20, 20}, 0.1f, kMaxSize);
            size = {area.x, 0.01f, area.y};
            p.color = Color::White();
            p.texture = "water";
            // Water does not block by default, but the "solid" attribute read below can turn that
            // round.
            p.solid = false;
            break;
        }
        case PieceKind::Building: size = e.Vec3("size", {20, 30, 20}, kMaxSize); p.color = kBuilding; p.texture = "building_windows"; break;
        // Domes wear the grain of the ground they rise from, so they read as its hills.
        case PieceKind::Dune: size = e.Vec3("size", {40, 8, 30}, kMaxSize); p.color = kSand; p.texture = "ground_sand"; break;
        case PieceKind::SnowHill: size = e.Vec3("size", {40, 12, 40}, kMaxSize); p.color = kSnow; p.texture = "ground_snow"; break;
        case PieceKind::Tree: {
            const float height = e.Float("height", 6, 1, 60);
            size = {height / 2, height, height / 2};
            p.color = {0.2f, 0.48f, 0.22f};
            break;
        }
        case PieceKind::LampPost: size = {0.25f, e.Float("height", 7, 1, 30), 0.25f}; p.color = {0.62f, 0.62f, 0.66f}; break;
        case PieceKind::Decor: {
            const std::string shape = e.Text("shape", "bench");
            const std::optional<DecorShape> named = DecorShapeNamed(shape);
            // FailAttribute throws, so the optional holds a value when it is read below.
            if (!named) {
                e.FailAttribute("shape", std::string("expected ") + DecorShapeNames() + ", got \"" + shape.substr(0, 40) + "\"");
            }
            p.decor = *named;
            const DecorLook look = DecorLookOf(p.decor);
            size = look.size;
            p.color = look.color;
            break;
        }
        // Reached by kinds without a case above. A new entry in PlacedPieces needs its own case in
        // this switch, or the element ends here.
        default: e.Fail("cannot be placed here");
    }
    // The size reads above pass just one limit, so zero and negative extents are caught here for
    // all kinds together.
    if (size.x <= 0 || size.y <= 0 || size.z <= 0) e.FailAttribute("size", "every extent must be above 0");
    p.color = e.Color("color", p.color);
    p.texture = e.AssetName("texture", p.texture);
    p.solid = e.Bool("solid", p.solid);
    e.CheckAllRead();
    // Dunes and hills are domes: the sphere's lower half lies under the ground.
    const bool dome = kind == PieceKind::Dune || kind == PieceKind::SnowHill;
    // A box is raised by half its height to stand on "at": a container 2.6 m high has its centre
    // 1.3 m up. A dome keeps its centre at "at" and doubles its height, so a dune of 8 m becomes
    // 16 m tall with 8 m showing. The size must be stored after the doubling.
    p.position = base + Vec3{0, dome ? 0 : size.y / 2, 0};
    if (dome) size.y *= 2;
    p.rotation = {0, yaw, 0};
    p.size = size;
    p.inCity = frame.inCity;
    if (kind == PieceKind::Road && size.z > kRoadSection) {
        // A long road is laid in sections, so its markings keep their spacing.
        const int sections = static_cast<int>(std::ceil(size.z / kRoadSection));
        // Sections share the length evenly and none is longer than 40 m. A road of 100 m gives
        // ceil(2.5) = 3 sections of 33.3 m, centred at -33.3, 0 and 33.3 m from the road's middle.
        const float length = size.z / static_cast<float>(sections);
        // Sections are spread along the turned forward axis, so a road with a yaw stays in one
        // straight line.
        const Vec3 along = engine::Quat::Euler(p.rotation) * Vec3::Forward();
        for (int i = 0; i < sections; ++i) {
            Piece section = p;
            section.size.z = length;
            section.position = p.position + along * (length * (static_cast<float>(i) + 0.5f) - size.z / 2);
            layout_.pieces.push_back(std::move(section));
        }
        return;
    }
    layout_.pieces.push_back(std::move(p));
}

// Element names that ReadPlaced hands to ReadPiece, each placed by its own "at". Inside <track>,
// "road", "ramp" and "plank" are read by ReadTrack instead and laid at the track's cursor.
const std::map<std::string, PieceKind, std::less<>>& PlacedPieces() {
    static const std::map<std::string, PieceKind, std::less<>> kinds{
        {"road", PieceKind::Road},         {"ramp", PieceKind::Ramp},         {"container", PieceKind::Container},
        {"pillar", PieceKind::Pillar},     {"plank", PieceKind::Plank},       {"water", PieceKind::Water},
        {"building", PieceKind::Building}, {"dune", PieceKind::Dune},         {"hill", PieceKind::SnowHill},
        {"tree", PieceKind::Tree},         {"lamp", PieceKind::LampPost},     {"decor", PieceKind::Decor},
    };
    return kinds;
}

PropShape ReadShape(ElementReader& e) {
    const std::string shape = e.Text("shape", "token");
    if (shape == "token") return PropShape::Token;
    if (shape == "cone") return PropShape::Cone;
    if (shape == "barrel") return PropShape::Barrel;
    if (shape == "crate") return PropShape::Crate;
    // No return follows, because FailAttribute leaves by throwing.
    e.FailAttribute("shape", "expected token, cone, barrel or crate, got \"" + shape.substr(0, 40) + "\"");
}

// Elements that may stand anywhere a layout places things, also inside <repeat> and <city>.
bool Reader::ReadPlaced(pugi::xml_node node, const std::string& path, const Frame& frame) {
    const std::string name = node.name();
    const bool level = layout_.kind == LayoutKind::Level;
    const bool theme = layout_.kind == LayoutKind::Theme;
    // A false result means that the name was not recognised and nothing was counted or added. The
    // callers then try the names they know themselves and refuse the rest. Names tied to one
    // layout kind give false elsewhere, so a <fail> in a theme is reported as unknown.
    if (auto it = PlacedPieces().find(name); it != PlacedPieces().end()) {
        ElementReader e = Element(node, path);
        ReadPiece(e, it->second, frame);
        CheckCount(e);
        return true;
    }
    if (name == "quarter") {
        ElementReader e = Element(node, path);
        const Vec3 at = e.RequiredVec3("at", kWorld) + frame.offset;
        const float yaw = e.Float("yaw", 0, -360, 360);
        const float width = e.Float("width", 10, 2, 60);
        const float radius = e.Float("radius", 8, 2, 60);
        e.CheckAllRead();
        // Track writes into a throwaway layout, so the pieces can be given their city mark before
        // they join the real one. Only the pieces are carried over, and the look is copied so that
        // Track works from the same colours.
        Layout scratch;
        scratch.look = layout_.look;
        Track track(scratch, at, yaw, width, 0);
        track.QuarterPipe(radius);
        for (Piece& p : scratch.pieces) {
            p.inCity = frame.inCity;
            layout_.pieces.push_back(std::move(p));
        }
        return true;
    }
    if (name == "prop") {
        ElementReader e = Element(node, path);
        ScoringProp prop;
        prop.position = e.RequiredVec3("at", kWorld) + frame.offset;
        prop.yaw = e.Float("yaw", 0, -360, 360);
        prop.points = e.Int("points", 10, 10, 50);
        prop.shape = ReadShape(e);
        e.CheckAllRead();
        layout_.props.push_back(prop);
        CheckCount(e);
        return true;
    }
    if (name == "fail" && level) {
        ElementReader e = Element(node, path);
        Volume v;
        v.kind = VolumeKind::Fail;
        v.position = e.RequiredVec3("at", kWorld) + frame.offset;
        v.yaw = e.Float("yaw", 0, -360, 360);
        v.size = e.Vec3("size", {20, 2, 20}, kMaxSize);
        if (v.size.x <= 0 || v.size.y <= 0 || v.size.z <= 0) e.FailAttribute("size", "every extent must be above 0");
        // The box's centre is relative to the position, so half the height lets the volume stand
        // on "at".
        v.center = {0, v.size.y / 2, 0};
        e.CheckAllRead();
        layout_.volumes.push_back(v);
        return true;
    }
    if (name == "character" && theme) {
        ElementReader e = Element(node, path);
        CharacterSpot spot;
        spot.position = e.RequiredVec3("at", kWorld) + frame.offset;
        spot.yaw = e.Float("yaw", 0, -360, 360);
        spot.points = e.Int("points", 50, 10, 100);
        spot.shirt = e.Color("shirt", spot.shirt);
        // Walk points are moved by the repeat's offset just as the position is, so each copy walks
        // its own path.
        for (Vec3 p : e.Points("path", kWorld)) spot.walkPath.push_back(p + frame.offset);
        e.CheckAllRead();
        if (spot.walkPath.empty()) e.FailAttribute("path", "is required (the walk, \"x z; x z\")");
        layout_.characters.push_back(std::move(spot));
        CheckCount(e);
        return true;
    }
    if (name == "repeat") {
        ElementReader e = Element(node, path);
        const int count = e.Int("count", 1, 1, 100);
        const Vec3 step = e.RequiredVec3("step", kWorld);
        e.CheckAllRead();
        // Checked before the depth is raised, so three nested repeats pass and a fourth fails.
        if (repeatDepth_ >= kMaxRepeatDepth) e.Fail("repeats nest at most " + std::to_string(kMaxRepeatDepth) + " deep");
        ++repeatDepth_;
        for (int i = 0; i < count; ++i) {
            Frame inner = frame;
            // The first copy stands at the frame's own offset. A count of 3 with a step of 20
            // along z gives 0, 20 and 40 m, and a repeat inside adds its steps to those.
            inner.offset = frame.offset + step * static_cast<float>(i);
            // Each copy reads the same children again; their paths count from 1 each time.
            seen_.erase(seen_.lower_bound(e.path() + "/"), seen_.lower_bound(e.path() + "0"));
            ReadChildren(node, e.path(), inner);
            CheckCount(e);
        }
        --repeatDepth_;
        return true;
    }
    return false;
}

// Reads the body of a <repeat> or <city>. Whatever ReadPlaced does not know is refused here, apart
// from a <trigger> within a city, so tracks, lines and spawns cannot be repeated.
void Reader::ReadChildren(pugi::xml_node parent, const std::string& path, const Frame& frame) {
    for (pugi::xml_node child : parent.children()) {
        // Text between elements also arrives as nodes, and is passed over.
        if (child.type() != pugi::node_element) continue;
        if (ReadPlaced(child, path, frame)) continue;
        const std::string name = child.name();
        if (name == "trigger" && frame.inCity) {
            ElementReader e = Element(child, path);
            Volume v;
            v.kind = VolumeKind::EnableCity;
            // The position is raised by kSpawnLift and the centre below lowered by the same
            // amount, so the two cancel and the box still stands on "at". With a height of 6 its
            // middle is 3 m above that point.
            v.position = e.RequiredVec3("at", kWorld) + frame.offset + Vec3{0, kSpawnLift, 0};
            v.yaw = e.Float("yaw", 0, -360, 360);
            v.size = e.Vec3("size", {20, 6, 4}, kMaxSize);
            v.center = {0, v.size.y / 2 - kSpawnLift, 0};
            e.CheckAllRead();
            layout_.volumes.push_back(v);
            continue;
        }
        ElementReader e = Element(child, path);
        e.Fail("unknown element <" + name.substr(0, 40) + "> here");
    }
}

void Reader::ReadLine(pugi::xml_node node, const std::string& path, const Frame& frame) {
    ElementReader e = Element(node, path);
    // A second <line> adds its points to the same driving line, while its loop value replaces the
    // earlier one.
    layout_.drivingLine.loop = e.Bool("loop", false);
    e.CheckAllRead();
    for (pugi::xml_node child : node.children()) {
        if (child.type() != pugi::node_element) continue;
        ElementReader p = Element(child, e.path());
        if (std::string(child.name()) != "point") p.Fail("unknown element here (a <line> holds <point> elements)");
        layout_.drivingLine.points.push_back(p.RequiredVec3("at", kWorld) + frame.offset);
        // Points and speeds are matched by index, so the two lists must grow together;
        // CheckStructure compares their lengths at the end.
        layout_.drivingLine.speeds.push_back(p.Float("speed", 15, 0, 100));
        p.CheckAllRead();
        CheckCount(p);
    }
}

std::optional<GapFloor> ReadFloor(ElementReader& e, const char* name) {
    // A missing attribute gives no value, which Track can tell apart from a floor written as
    // "void".
    if (!e.Has(name)) return std::nullopt;
    const std::string floor = e.Text(name, "");
    if (floor == "water") return GapFloor::Water;
    if (floor == "pit") return GapFloor::Pit;
    if (floor == "void") return GapFloor::Void;
    e.FailAttribute(name, "expected water, pit or void, got \"" + floor.substr(0, 40) + "\"");
}

// Lays the track in file order: each element starts from the cursor where the one before left it,
// so moving an element moves all that follows. The checks at the top of the loop enforce one
// <start/> first, and nothing but quarters after a <finish/>.
void Reader::ReadTrack(pugi::xml_node node, const std::string& path) {
    ElementReader t = Element(node, path);
    if (hasTrack_) t.Fail("a level has one <track>");
    hasTrack_ = true;
    const Vec3 start = t.Vec3("start", {0, 0.2f, 0}, kWorld);
    Track track(layout_, start, t.Float("yaw", 0, -360, 360), t.Float("width", 10, 2, 40), t.Float("speed", 16, 1, 100));
    t.CheckAllRead();
    int starts = 0, finishes = 0;
    for (pugi::xml_node child : node.children()) {
        if (child.type() != pugi::node_element) continue;
        ElementReader e = Element(child, t.path());
        const std::string name = child.name();
        // The speed is set before the element is laid, so it already applies to it. It is not put
        // back afterwards.
        if (e.Has("speed")) track.SetSpeed(e.Float("speed", 16, 1, 100));
        if (name != "start" && starts == 0) e.Fail("the track begins with <start/>");
        if (finishes > 0 && name != "quarter") e.Fail("nothing follows the track's <finish/> but a <quarter/>");
        if (name == "start") {
            // The count is raised after the test: the first <start/> sees 0 and passes, the second
            // sees 1 and fails.
            if (starts++) e.Fail("a track has one <start/>");
            track.Start();
        } else if (name == "checkpoint") {
            track.Checkpoint();
        } else if (name == "finish") {
            ++finishes;
            track.Finish();
        } else if (name == "prop") {
            track.Prop(e.Int("points", 10, 10, 50), e.Float("offset", 0, -20, 20), ReadShape(e));
        } else if (name == "road") {
            // A new width is not put back after this road, whereas the edges are switched on again
            // below and so are left out for one road at a time.
            if (e.Has("width")) track.SetWidth(e.Float("width", 10, 2, 40));
            const float length = e.RequiredFloat("length", 1, 500);
            const float climb = e.Float("climb", 0, -100, 100);
            const std::string style = e.Text("style", "asphalt");
            RoadStyle roadStyle = RoadStyle::Asphalt;
            if (style == "deck") roadStyle = RoadStyle::Deck;
            else if (style == "container") roadStyle = RoadStyle::Container;
            else if (style != "asphalt") e.FailAttribute("style", "expected asphalt, deck or container");
            Roadside side;
            // Without the attribute the spacing is 0, a value below the 5 m minimum that a file
            // may write.
            side.lampSpacing = e.Float("lamps", 0, 5, 500);
            side.treeSpacing = e.Float("trees", 0, 5, 500);
            side.props = e.Int("props", 0, 0, 20);
            side.propPoints = e.Int("points", 10, 10, 50);
            track.SetEdges(e.Bool("edges", true));
            track.Road(length, climb, roadStyle, side);
            track.SetEdges(true);
        } else if (name == "ramp") {
            const float length = e.RequiredFloat("length", 1, 200);
            // The two tests are equal when both attributes are there or both are missing, and
            // either case is refused.
            if (e.Has("height") == e.Has("angle")) e.Fail("a ramp has either an angle or a height");
            // A height is turned into an angle: 2 m over a length of 10 m gives atan(0.2) = 11.3
            // degrees.
            const float angle = e.Has("angle") ? e.Float("angle", 15, 1, 60)
                                               : std::atan(e.Float("height", 1, 0.1f, 100) / length) * engine::kRadToDeg;
            // A written angle is already limited to 60, so a steeper one can only come from the
            // height: 20 m over 10 m gives 63.4 degrees.
            if (angle > 60) e.FailAttribute("height", "makes the ramp steeper than 60 degrees");
            track.Ramp(length, angle);
        } else if (name == "gap") {
            const float length = e.RequiredFloat("length", 1, 200);
            const float drop = e.Float("drop", 0, -50, 200);
            // Gap returns a reason when it will not lay the gap, and that text becomes the error
            // for this element.
            if (auto why = track.Gap(length, drop, ReadFloor(e, "floor"))) e.Fail(*why);
        } else if (name == "landing") {
            // Without an angle a landing runs down to the height the track started at.
            const float length = e.RequiredFloat("length", 1, 200);
            // With the cursor 5 m above the start, a landing 20 m long gets atan(5 / 20) = 14
            // degrees. At or below 0.05 m there is no height to lose, so an angle has to be given.
            const float fall = track.cursor().y - start.y;
            if (!e.Has("angle") && fall <= 0.05f) e.Fail("a landing without an angle needs the track above its start");
            const float angle = e.Has("angle") ? e.Float("angle", 10, 1, 60) : std::atan(fall / length) * engine::kRadToDeg;
            // Only a worked-out angle can pass 60, so the message blames the length: falling 5 m
            // within 2 m would take 68 degrees.
            if (angle > 60) e.FailAttribute("length", "makes the landing steeper than 60 degrees");
            track.Landing(length, angle);
        } else if (name == "drop") {
            track.Drop(e.RequiredFloat("height", 0.1f, 20));
        } else if (name == "turn") {
            const float angle = e.RequiredFloat("angle", -720, 720);
            // The range above runs through zero, so angles too small to make a turn need a test of
            // their own.
            if (std::fabs(angle) < 1) e.FailAttribute("angle", "a turn turns at least 1 degree either way");
            track.Turn(angle, e.RequiredFloat("radius", 5, 500), e.Float("bank", 0, 0, 45), e.Float("climb", 0, -100, 100));
        } else if (name == "plank") {
            track.Plank(e.RequiredFloat("length", 1, 200), e.Float("width", 2.5f, 0.5f, 10), ReadFloor(e, "floor"));
        } else if (name == "slalom") {
            track.Slalom(e.RequiredFloat("length", 10, 500), e.Int("count", 5, 1, 40), e.Float("offset", 2.5f, 0.5f, 15));
        } else if (name == "stairs") {
            track.Stairs(e.Int("count", 3, 1, 20), e.RequiredFloat("rise", -5, 5), e.Float("step", 12, 3, 100));
        } else if (name == "quarter") {
            track.QuarterPipe(e.Float("radius", 8, 2, 60));
        } else {
            e.Fail("unknown element <" + name.substr(0, 40) + "> in a track");
        }
        // Runs after the branch has read its attributes, so one that belongs to another element is
        // refused, such as a "bank" on a ramp.
        e.CheckAllRead();
        const Vec3 c = track.cursor();
        // Track elements have no "at" to check, and their lengths add up, so the cursor is held to
        // the world's limit after each of them.
        if (std::fabs(c.x) > kWorld || std::fabs(c.y) > kWorld || std::fabs(c.z) > kWorld) {
            e.Fail("the track leaves the world (more than " + std::to_string(static_cast<int>(kWorld)) + " m out)");
        }
        CheckCount(e);
    }
    // This also catches an empty track. A missing <start/> needs no test here, because a <finish/>
    // cannot be reached without one.
    if (finishes == 0) t.Fail("the track ends without <finish/>");
}

// The root's kind is settled first, since it decides which children are allowed. The looks follow,
// then the other children in file order, and last the checks that need the whole file.
void Reader::ReadRoot(pugi::xml_node root) {
    const std::string kind = root.name();
    ElementReader e = Element(root, "");
    if (kind == "level") {
        layout_.kind = LayoutKind::Level;
        layout_.levelTime = e.RequiredFloat("time", 10, 1200);
        // The card's title, the coins, the bike and the medals are the level catalog's
        // (progress/LevelCatalog), which checks them.
        for (const char* catalogued : {"title", "coins", "bike", "medals"}) e.Text(catalogued, "");
    } else if (kind == "theme") {
        layout_.kind = LayoutKind::Theme;
        // Upper and lower case are treated alike, so "City1" and "city1" name the same theme. A
        // missing attribute becomes an empty name, matches nothing and fails.
        const std::string theme = Lower(e.Text("theme", ""));
        if (theme == "city1") layout_.theme = Theme::City1;
        else if (theme == "city2") layout_.theme = Theme::City2;
        else if (theme == "snow") layout_.theme = Theme::Snow;
        else if (theme == "desert") layout_.theme = Theme::Desert;
        else e.FailAttribute("theme", "expected City1, City2, Snow or Desert");
    } else if (kind == "base") {
        layout_.kind = LayoutKind::Base;
    } else {
        e.Fail("a layout file's root is <level>, <theme> or <base>");
    }
    layout_.extent = e.Vec2("size", {0, 0}, 0, kMaxSize);
    e.CheckAllRead();

    // The look comes first wherever it stands: the pieces take their colours from it.
    for (pugi::xml_node look : root.children("look")) {
        ElementReader l = Element(look, e.path());
        ReadLook(l);
    }
    const Frame top;
    for (pugi::xml_node child : root.children()) {
        if (child.type() != pugi::node_element) continue;
        const std::string name = child.name();
        if (name == "look") continue;
        // Tried before the names tied to the root, so pieces, props and repeats work the same in
        // levels, themes and the base.
        if (ReadPlaced(child, e.path(), top)) continue;
        if (name == "track" && layout_.kind == LayoutKind::Level) {
            ReadTrack(child, e.path());
        } else if (name == "ground" && layout_.kind != LayoutKind::Level) {
            ElementReader g = Element(child, e.path());
            ReadGround(g);
        } else if (name == "line") {
            ReadLine(child, e.path(), top);
        } else if (name == "city" && layout_.kind == LayoutKind::Theme) {
            ElementReader c = Element(child, e.path());
            // No attribute has been read at this point, so a <city> that carries one is refused.
            c.CheckAllRead();
            Frame city;
            city.inCity = true;
            ReadChildren(child, c.path(), city);
        } else if ((name == "spawn" || name == "checkpoint" || name == "entry") && layout_.kind == LayoutKind::Theme) {
            ElementReader s = Element(child, e.path());
            const Vec3 at = s.RequiredVec3("at", kWorld);
            const float yaw = s.Float("yaw", 0, -360, 360);
            if (name == "spawn") {
                layout_.spawnPoints.push_back({at + Vec3{0, kSpawnLift, 0}, yaw});
            } else {
                Volume v;
                v.kind = name == "entry" ? VolumeKind::ThemeEntry : VolumeKind::FreeRoamCheckpoint;
                v.position = at + Vec3{0, kSpawnLift, 0};
                v.yaw = yaw;
                const float width = s.Float("width", 14, 2, 100);
                // An entry has a size of its own, while a checkpoint is a gate 6 m high and 2 m
                // deep whose width alone can be set.
                v.size = name == "entry" ? s.Vec3("size", {16, 6, 16}, kMaxSize) : Vec3{width, 6, 2};
                // Takes back the lift given to the position, so the box stands on "at" as a
                // trigger's does.
                v.center = {0, v.size.y / 2 - kSpawnLift, 0};
                if (name == "entry") {
                    if (hasEntry_) s.Fail("a theme has one <entry>");
                    hasEntry_ = true;
                }
                layout_.volumes.push_back(v);
            }
            s.CheckAllRead();
        } else {
            // Known elements under the wrong root end here too, such as a <track> in a theme or a
            // <ground> in a level.
            ElementReader u = Element(child, e.path());
            u.Fail("unknown element <" + name.substr(0, 40) + "> in a <" + kind + ">");
        }
    }
    CheckStructure(root);
}

void Reader::CheckStructure(pugi::xml_node root) {
    // Built directly and not through Element, which would count the root a second time and call it
    // "level[2]" in messages.
    ElementReader e(file_, root, root.name());
    if (layout_.kind == LayoutKind::Level && !hasTrack_) e.Fail("a level needs a <track>");
    if (layout_.kind == LayoutKind::Theme) {
        if (layout_.spawnPoints.empty()) e.Fail("a theme needs at least one <spawn>");
        if (!hasEntry_) e.Fail("a theme needs its <entry>");
    }
    // ReadLine adds in pairs, but Track is handed the same layout, so the lengths are compared
    // once both are done.
    if (layout_.drivingLine.points.size() != layout_.drivingLine.speeds.size()) e.Fail("the driving line lost its speeds");
}

}  // namespace

// The layout is built in a local and moved into the result after ReadRoot returns, so a failure at
// any step hands back an error without a partial layout. The document owns the nodes and has to
// live until the reading is over.
LoadResult ParseLayout(std::string_view text, const std::string& fileName, const std::string& name) {
    LoadResult result;
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    SourceFile file(fileName, text);
    if (!parsed) {
        // The parser reports a byte offset, which LineAt turns into the line shown in the message.
        result.error = fileName + ":" + std::to_string(file.LineAt(parsed.offset)) + ": not well-formed XML: " +
                       parsed.description();
        return result;
    }
    pugi::xml_node root = doc.document_element();
    if (!root) {
        result.error = fileName + ": no root element";
        return result;
    }
    Layout layout;
    layout.name = name;
    try {
        // A fresh Reader for each text starts with empty counters and flags. Exceptions other than
        // LayoutError pass on to the caller.
        Reader(file, layout).ReadRoot(root);
    } catch (const LayoutError& error) {
        result.error = error.what();
        return result;
    }
    result.layout = std::move(layout);
    return result;
}

LoadResult LoadLayoutFile(const std::filesystem::path& path) {
    // Binary mode keeps the bytes as they are in the file, with no translation of line ends on
    // Windows.
    std::ifstream in(path, std::ios::binary);
    if (!in) return {std::nullopt, path.string() + ": cannot be opened"};
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Reaching the end of the file does not set bad(), so this catches real read errors and lets
    // an empty file through to the parser.
    if (in.bad()) return {std::nullopt, path.string() + ": cannot be read"};
    // The layout is named after the file without its extension: "levels/level07.xml" becomes
    // "level07".
    return ParseLayout(text, path.string(), path.stem().string());
}

}  // namespace game::layout
