// A remote document read value by value, with a record of what it took: the game applies the
// values, the maker's lint tool (rampline --lint-config) prints the record. The reading rule is
// xml::AttributeReader's: the first value that is missing or does not convert stops the read,
// what came before stands, everything after keeps its old contents.
//
//   TracedReader read(xml::XmlDocument::Parse(text));
//   read.Int("TallowFinch/ShowAds", "showMenuAd", fields.showMenuAd, "showMenuAd");
//   ...
//   DocumentRead record = read.Finish();
//
// Every read is made even after a stop (it then changes nothing), so the record also names
// the values the stop left unread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "xml/AttributeReader.h"

namespace game {

struct TakenValue {
    std::string source;  // "TallowFinch/ShowAds showMenuAd"
    std::string field;   // the field it went to
    std::string value;   // as the game took it: 1, "1_0_1", [1, 0, 1]
};

struct DocumentRead {
    std::vector<TakenValue> taken;
    std::optional<xml::ReadProblem> problem;  // where and why the read stopped
    std::vector<std::string> notRead;         // sources left unread by the stop

    bool complete() const { return !problem; }
    int count() const { return static_cast<int>(taken.size()); }
};

class TracedReader {
public:
    explicit TracedReader(xml::XmlDocument document) : reader_(std::move(document)) {}

    bool Text(std::string_view path, std::string_view attribute, std::string& out, std::string_view field);
    bool Int(std::string_view path, std::string_view attribute, std::int32_t& out, std::string_view field);
    // Splits `text` at every `separator`, empty pieces kept, each piece a number. `source`
    // names where the text came from.
    bool FloatList(std::string_view source, std::string_view text, char separator, std::vector<float>& out,
                   std::string_view field);

    bool ok() const { return reader_.ok(); }
    DocumentRead Finish();

private:
    bool Note(bool read, std::string source, std::string_view field, std::string value);

    xml::AttributeReader reader_;
    DocumentRead record_;
};

// "[1, 0, 0.5]"
std::string DescribeList(const std::vector<float>& values);

}  // namespace game
