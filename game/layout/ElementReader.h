// Reads one element of a layout file: its attributes by name, each checked for kind and range,
// and complains about attributes nobody asked for (a misspelt one would otherwise be ignored
// silently). The first fault throws LayoutError with the file, the line, the element's path
// and the attribute, which the loader turns into its one error message.
#pragma once

#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "engine/Math.h"

namespace game::layout {

class LayoutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Where elements of one file are: the file's name and its text, to turn offsets into lines.
class SourceFile {
public:
    SourceFile(std::string name, std::string_view text) : name_(std::move(name)), text_(text) {}
    const std::string& name() const { return name_; }
    int LineAt(std::ptrdiff_t offset) const;

private:
    std::string name_;
    std::string_view text_;
};

class ElementReader {
public:
    ElementReader(const SourceFile& file, pugi::xml_node node, std::string path);

    const std::string& path() const { return path_; }
    pugi::xml_node node() const { return node_; }
    bool Has(const char* name) const;

    float Float(const char* name, float fallback, float min, float max);
    float RequiredFloat(const char* name, float min, float max);
    int Int(const char* name, int fallback, int min, int max);
    bool Bool(const char* name, bool fallback);
    engine::Vec3 Vec3(const char* name, engine::Vec3 fallback, float limit);
    engine::Vec3 RequiredVec3(const char* name, float limit);
    engine::Vec2 Vec2(const char* name, engine::Vec2 fallback, float min, float max);
    engine::Color Color(const char* name, engine::Color fallback);
    std::string Text(const char* name, std::string fallback);
    // An asset's name: lower-case letters, digits, '_' and '-' only (or empty: none).
    std::string AssetName(const char* name, std::string fallback);
    // A list of points "x z; x z" or "x y z; x y z"; 2D points take y = 0.
    std::vector<engine::Vec3> Points(const char* name, float limit);

    // Throws when the element carries an attribute none of the calls above asked for.
    void CheckAllRead() const;
    [[noreturn]] void Fail(const std::string& what) const;
    [[noreturn]] void FailAttribute(const char* name, const std::string& what) const;

private:
    const char* Raw(const char* name);

    const SourceFile& file_;
    pugi::xml_node node_;
    std::string path_;
    std::set<std::string, std::less<>> read_;
};

// "line N" of a node, for messages about an element rather than an attribute.
std::string Position(const SourceFile& file, pugi::xml_node node);

}  // namespace game::layout
