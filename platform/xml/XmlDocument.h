// A parsed XML document and the "first element on a path" lookup the remote documents are read
// with. A path names elements from the root down, "TallowFinch/ShowAds"; spaces around a name
// do not count ("Tallowfinch/AdNetworkPriority " is the same path); names match exactly, letter
// case included. Where several elements fit, the first in document order is taken.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace pugi {
class xml_document;
struct xml_node_struct;
}  // namespace pugi

namespace xml {

class Element {
public:
    explicit operator bool() const { return node_ != nullptr; }
    std::string_view name() const;
    // Null when the attribute is absent (an empty attribute reads as "").
    const char* Attribute(std::string_view name) const;

private:
    friend class XmlDocument;
    explicit Element(pugi::xml_node_struct* node) : node_(node) {}
    pugi::xml_node_struct* node_ = nullptr;  // lives as long as the document that made it
};

class XmlDocument {
public:
    static XmlDocument Parse(std::string_view text);
    static XmlDocument Load(const std::filesystem::path& file);

    XmlDocument(XmlDocument&&) noexcept;
    XmlDocument& operator=(XmlDocument&&) noexcept;
    ~XmlDocument();

    bool ok() const { return error_.empty(); }
    // Why the text is not a document, with the line and column: "line 3, column 7: ...".
    const std::string& error() const { return error_; }
    std::string_view rootName() const;

    // The first element on `path`, or a null Element.
    Element FirstElement(std::string_view path) const;

private:
    XmlDocument();
    std::unique_ptr<pugi::xml_document> doc_;
    std::string error_;
};

// Empty when `text` is a well-formed document whose root element is `root`, else why not. Fits
// web::ContentCheck, so a download replaces its saved copy only with a document of the kind.
std::string CheckRoot(std::string_view text, std::string_view root);

}  // namespace xml
