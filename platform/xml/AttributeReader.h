// Reads a remote document value by value, in the order its readers list them. The first read
// that fails (no such element, no such attribute, a value that does not convert) ends the
// read: it leaves its target as it was, every later read fails without touching its target,
// and problem() says where and why, so a caller keeps what it read before and a lint tool can
// print the reason.
//
//   xml::AttributeReader read(xml::XmlDocument::Load(path));
//   read.Int("TallowFinch/ShowAds", "showMenuAd", showMenuAd) &&
//       read.Text("TallowFinch/AdsInPages", "pagetype", adsinPages) &&
//       read.FloatList(adsinPages, '_', adsInPageType);
//   if (!read.ok()) engine::Log::Warning(read.problem()->Describe());
//
// Conversions are those of xml/ValueConversion.h.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "xml/XmlDocument.h"

namespace xml {

struct ReadProblem {
    std::string path;       // the element path of the failed read ("" when the document failed)
    std::string attribute;  // the attribute of the failed read, or the one whose text was split
    std::string value;      // the text that did not convert (the piece, for a list)
    int piece = -1;         // 0-based position of the failing piece of a list, else -1
    std::string reason;

    // "TallowFinch/AdsInPages pagetype: piece 2 \"\" is empty, not a number"
    std::string Describe() const;
};

class AttributeReader {
public:
    explicit AttributeReader(XmlDocument document);

    bool Text(std::string_view path, std::string_view attribute, std::string& out);
    bool Int(std::string_view path, std::string_view attribute, std::int32_t& out);
    bool Float(std::string_view path, std::string_view attribute, float& out);
    bool Bool(std::string_view path, std::string_view attribute, bool& out);
    // Splits `text` (usually one just read by Text) at every `separator`, empty pieces kept,
    // and converts each piece to a number; `out` changes only when every piece converts.
    bool FloatList(std::string_view text, char separator, std::vector<float>& out);

    bool ok() const { return !problem_; }
    const std::optional<ReadProblem>& problem() const { return problem_; }
    const XmlDocument& document() const { return document_; }

private:
    // The attribute's text, or null after recording why there is none.
    const char* Find(std::string_view path, std::string_view attribute);
    bool Refuse(std::string value, std::string reason, int piece = -1);

    XmlDocument document_;
    std::optional<ReadProblem> problem_;
    std::string lastPath_;
    std::string lastAttribute_;
};

}  // namespace xml
