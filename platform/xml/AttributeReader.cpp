/*
 * Reads typed attribute values and remembers the first failure, which then blocks every later
 * read. Each typed read looks its text up through Find, converts it and assigns the target last;
 * failures go through Refuse, which records them with the path and attribute of the latest lookup.
 */
#include "xml/AttributeReader.h"

#include "xml/ValueConversion.h"

namespace xml {

std::string ReadProblem::Describe() const {
    std::string out;
    if (!path.empty()) out += path;
    if (!attribute.empty()) out += (out.empty() ? "" : " ") + attribute;
    if (!out.empty()) out += ": ";
    // An empty piece is still shown as "", whereas an empty single value is left out. A piece of
    // -1 with value "7x" gives "7x" in quotes followed by the reason.
    if (piece >= 0) {
        out += "piece " + std::to_string(piece) + " \"" + value + "\" ";
    } else if (!value.empty()) {
        out += "\"" + value + "\" ";
    }
    return out + reason;
}

AttributeReader::AttributeReader(XmlDocument document) : document_(std::move(document)) {
    // A document that failed to load counts as the first failure, so no read is tried on it.
    if (!document_.ok()) problem_ = ReadProblem{{}, {}, {}, -1, document_.error()};
}

// Always returns false, so a read can record the problem and fail in one statement.
bool AttributeReader::Refuse(std::string value, std::string reason, int piece) {
    problem_ = ReadProblem{lastPath_, lastAttribute_, std::move(value), piece, std::move(reason)};
    return false;
}

const char* AttributeReader::Find(std::string_view path, std::string_view attribute) {
    // Tested before the path is noted, so the recorded place stays that of the first failure.
    if (problem_) return nullptr;
    lastPath_ = path;
    lastAttribute_ = attribute;
    Element element = document_.FirstElement(path);
    if (!element) {
        Refuse({}, "there is no such element");
        return nullptr;
    }
    const char* value = element.Attribute(attribute);
    if (!value) Refuse({}, "the element has no such attribute");
    return value;
}

bool AttributeReader::Text(std::string_view path, std::string_view attribute, std::string& out) {
    const char* value = Find(path, attribute);
    if (!value) return false;
    out = value;
    return true;
}

bool AttributeReader::Int(std::string_view path, std::string_view attribute, std::int32_t& out) {
    const char* value = Find(path, attribute);
    if (!value) return false;
    std::string why;
    const auto converted = ToInt32(value, &why);
    if (!converted) return Refuse(value, why);
    out = *converted;
    return true;
}

bool AttributeReader::Float(std::string_view path, std::string_view attribute, float& out) {
    const char* value = Find(path, attribute);
    if (!value) return false;
    std::string why;
    const auto converted = ToFloat(value, &why);
    if (!converted) return Refuse(value, why);
    out = *converted;
    return true;
}

bool AttributeReader::Bool(std::string_view path, std::string_view attribute, bool& out) {
    const char* value = Find(path, attribute);
    if (!value) return false;
    std::string why;
    const auto converted = ToBool(value, &why);
    if (!converted) return Refuse(value, why);
    out = *converted;
    return true;
}

bool AttributeReader::FloatList(std::string_view text, char separator, std::vector<float>& out) {
    if (problem_) return false;
    // Gathered aside so that "1_2_x" leaves `out` unchanged although two pieces converted.
    std::vector<float> numbers;
    int index = 0;
    // Empty text still yields one empty piece, so it fails at piece 0 instead of giving an empty
    // list.
    for (std::string_view piece : SplitKeepingEmpty(text, separator)) {
        std::string why;
        const auto converted = ToFloat(piece, &why);
        if (!converted) return Refuse(std::string(piece), why, index);
        numbers.push_back(*converted);
        ++index;
    }
    out = std::move(numbers);
    return true;
}

}  // namespace xml
