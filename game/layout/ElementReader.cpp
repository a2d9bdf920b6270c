/*
 * Turns the text attributes of one XML element into checked values. The typed getters fetch their
 * text through Raw, which also notes the name as asked for; they then parse it strictly and either
 * return a value or throw through FailAttribute. An absent attribute yields the caller's fallback,
 * while a malformed one is an error and never falls back. CheckAllRead compares the element with
 * the noted names, so it belongs after the last getter call.
 */
#include "layout/ElementReader.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace game::layout {
namespace {

// Returns a view into the caller's text, which must outlive it. The casts are needed because
// isspace is undefined for negative char values.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// The whole text must be a number, so "1.5m" fails; `out` may have been written even then.
bool ParseNumber(std::string_view text, float& out) {
    text = Trim(text);
    // from_chars does not accept a leading plus sign, so it is dropped here.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // from_chars also reads "inf" and "nan". NaN would slip through the callers' `v < min || v >
    // max` tests, as both comparisons are false, so it is refused here.
    return ec == std::errc{} && end == text.data() + text.size() && std::isfinite(out);
}

// Splits on spaces and commas.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (std::isspace(static_cast<unsigned char>(text[i])) || text[i] == ',')) ++i;
        std::size_t start = i;
        while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i])) && text[i] != ',') ++i;
        if (i > start) words.push_back(text.substr(start, i - start));
    }
    return words;
}

// Quotes a faulty value for a message: at most 40 characters, then "...", with control characters
// turned into spaces so that a line break in the value cannot split the message.
std::string Shown(std::string_view value) {
    constexpr std::size_t kMax = 40;
    std::string s(value.substr(0, kMax));
    for (char& c : s) {
        if (static_cast<unsigned char>(c) < 0x20) c = ' ';
    }
    if (value.size() > kMax) s += "...";
    return "\"" + s + "\"";
}

std::string Range(float min, float max) {
    std::ostringstream out;
    out << min << " to " << max;
    return out.str();
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

int SourceFile::LineAt(std::ptrdiff_t offset) const {
    if (offset < 0) return 0;
    const auto end = std::min<std::size_t>(static_cast<std::size_t>(offset), text_.size());
    return 1 + static_cast<int>(std::count(text_.begin(), text_.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
}

std::string Position(const SourceFile& file, pugi::xml_node node) {
    return file.name() + ":" + std::to_string(file.LineAt(node.offset_debug()));
}

ElementReader::ElementReader(const SourceFile& file, pugi::xml_node node, std::string path)
    : file_(file), node_(node), path_(std::move(path)) {}

// Does not note the name as read, so an attribute only tested with Has is still reported by
// CheckAllRead.
bool ElementReader::Has(const char* name) const { return static_cast<bool>(node_.attribute(name)); }

const char* ElementReader::Raw(const char* name) {
    // Noted before the lookup, so asking for a name is enough to make it known. A getter that
    // bypassed Raw would have its attribute reported as unknown.
    read_.insert(name);
    pugi::xml_attribute a = node_.attribute(name);
    return a ? a.value() : nullptr;
}

void ElementReader::Fail(const std::string& what) const {
    throw LayoutError(Position(file_, node_) + ": <" + path_ + ">: " + what);
}

void ElementReader::FailAttribute(const char* name, const std::string& what) const {
    Fail("attribute '" + std::string(name) + "': " + what);
}

// Both limits are inclusive. The fallback is returned unchecked, so it may lie outside them to
// mean "not given".
float ElementReader::Float(const char* name, float fallback, float min, float max) {
    const char* raw = Raw(name);
    if (!raw) return fallback;
    float v = 0;
    if (!ParseNumber(raw, v) || v < min || v > max) {
        FailAttribute(name, "expected a number from " + Range(min, max) + ", got " + Shown(raw));
    }
    return v;
}

float ElementReader::RequiredFloat(const char* name, float min, float max) {
    if (!Has(name)) FailAttribute(name, "is required (a number from " + Range(min, max) + ")");
    // The fallback 0 is never used, since the attribute is known to exist; going through Float
    // applies the range check and notes the name.
    return Float(name, 0, min, max);
}

int ElementReader::Int(const char* name, int fallback, int min, int max) {
    const char* raw = Raw(name);
    if (!raw) return fallback;
    std::string_view text = Trim(raw);
    int v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // Parsing "3.5" stops at the dot, so the end check refuses it; a number too large for int is
    // caught by `ec`.
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size() || v < min || v > max) {
        FailAttribute(name, "expected a whole number from " + std::to_string(min) + " to " + std::to_string(max) +
                                ", got " + Shown(raw));
    }
    return v;
}

bool ElementReader::Bool(const char* name, bool fallback) {
    const char* raw = Raw(name);
    if (!raw) return fallback;
    std::string_view text = Trim(raw);
    if (text == "true" || text == "1" || text == "yes") return true;
    if (text == "false" || text == "0" || text == "no") return false;
    // No return is needed after this, as FailAttribute is [[noreturn]].
    FailAttribute(name, "expected true or false, got " + Shown(raw));
}

engine::Vec3 ElementReader::Vec3(const char* name, engine::Vec3 fallback, float limit) {
    const char* raw = Raw(name);
    if (!raw) return fallback;
    auto words = Words(raw);
    float v[3] = {};
    bool ok = words.size() == 3;
    // `ok` guards the index: with a wrong word count the loop never runs, and it stops at the
    // first bad number. The limit applies to each component's size, not to the vector's length.
    for (std::size_t i = 0; ok && i < 3; ++i) ok = ParseNumber(words[i], v[i]) && std::fabs(v[i]) <= limit;
    if (!ok) FailAttribute(name, "expected three numbers \"x y z\" within " + Range(-limit, limit) + ", got " + Shown(raw));
    return {v[0], v[1], v[2]};
}

engine::Vec3 ElementReader::RequiredVec3(const char* name, float limit) {
    if (!Has(name)) FailAttribute(name, "is required (three numbers \"x y z\")");
    return Vec3(name, {}, limit);
}

engine::Vec2 ElementReader::Vec2(const char* name, engine::Vec2 fallback, float min, float max) {
    const char* raw = Raw(name);
    if (!raw) return fallback;
    auto words = Words(raw);
    float v[2] = {};
    bool ok = words.size() == 2;
    for (std::size_t i = 0; ok && i < 2; ++i) ok = ParseNumber(words[i], v[i]) && v[i] >= min && v[i] <= max;
    if (!ok) FailAttribute(name, "expected two numbers from " + Range(min, max) + ", got " + Shown(raw));
    return {v[0], v[1]};
}

engine::Color ElementReader::Color(const char* name, engine::Color fallback) {
    const char* raw = Raw(name);
    if (!raw) return fallback;
    std::string_view text = Trim(raw);
    bool ok = (text.size() == 7 || text.size() == 9) && text[0] == '#';
    // Alpha starts at 1, so the six-digit form is opaque.
    float channel[4] = {1, 1, 1, 1};
    for (std::size_t i = 1; ok && i + 1 < text.size(); i += 2) {
        int hi = HexDigit(text[i]), lo = HexDigit(text[i + 1]);
        ok = hi >= 0 && lo >= 0;
        // `i` is 1, 3, 5 and 7, so i / 2 gives channels 0 to 3. "#ff8000" becomes 1, 128 / 255
        // (about 0.5) and 0.
        if (ok) channel[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    if (!ok) FailAttribute(name, "expected a colour \"#rrggbb\" or \"#rrggbbaa\", got " + Shown(raw));
    return {channel[0], channel[1], channel[2], channel[3]};
}

std::string ElementReader::Text(const char* name, std::string fallback) {
    const char* raw = Raw(name);
    return raw ? std::string(Trim(raw)) : fallback;
}

// The fallback is checked as well. Upper-case letters, dots and slashes are refused, not
// converted, so a name cannot carry a path or an extension.
std::string ElementReader::AssetName(const char* name, std::string fallback) {
    std::string value = Text(name, std::move(fallback));
    for (char c : value) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!plain) FailAttribute(name, "expected a plain asset name (a-z, 0-9, '_', '-'), got " + Shown(value));
    }
    return value;
}

std::vector<engine::Vec3> ElementReader::Points(const char* name, float limit) {
    const char* raw = Raw(name);
    if (!raw) return {};
    std::vector<engine::Vec3> points;
    std::string_view rest = raw;
    constexpr std::size_t kMaxPoints = 64;
    while (true) {
        const std::size_t semi = rest.find(';');
        std::string_view item = Trim(rest.substr(0, semi));
        // Empty items are skipped, so a trailing or doubled ';' does no harm.
        if (!item.empty()) {
            auto words = Words(item);
            float v[3] = {};
            // The size test comes before the push, so 64 points are accepted and the 65th fails.
            bool ok = (words.size() == 2 || words.size() == 3) && points.size() < kMaxPoints;
            for (std::size_t i = 0; ok && i < words.size(); ++i) ok = ParseNumber(words[i], v[i]) && std::fabs(v[i]) <= limit;
            if (!ok) {
                FailAttribute(name, "expected up to " + std::to_string(kMaxPoints) +
                                        " points \"x z; x z\" or \"x y z; x y z\" within " + Range(-limit, limit) +
                                        ", got " + Shown(item));
            }
            // Two numbers are x and z on the ground: "1 2; 3 4 5" gives (1, 0, 2) and (3, 4, 5).
            points.push_back(words.size() == 2 ? engine::Vec3{v[0], 0, v[1]} : engine::Vec3{v[0], v[1], v[2]});
        }
        if (semi == std::string_view::npos) break;
        rest.remove_prefix(semi + 1);
    }
    return points;
}

void ElementReader::CheckAllRead() const {
    for (pugi::xml_attribute a : node_.attributes()) {
        // Throws at the first name not noted by Raw. Called too early, it would reject attributes
        // that are still to be read.
        if (!read_.count(a.name())) Fail("unknown attribute " + Shown(a.name()));
    }
}

}  // namespace game::layout
