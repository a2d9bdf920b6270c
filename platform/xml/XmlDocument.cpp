/*
 * Turns XML text into a pugixml tree and answers lookups by slash-separated path, with failures
 * kept as a message in error_ instead of thrown. Load reads a file whole and hands it to Parse,
 * which builds the tree; FirstElement then cuts the path into names and walks the tree depth
 * first. Elements and attribute values are pointers into that tree, not copies. CheckRoot uses the
 * same parse for a yes-or-why-not answer and discards the tree.
 */
#include "xml/XmlDocument.h"

#include <pugixml.hpp>

#include <fstream>
#include <sstream>
#include <vector>

namespace xml {
namespace {

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// Blank pieces are dropped, so "/a/ b //" gives "a" and "b", and a path of slashes and spaces
// gives no steps. The pieces are views into `path`.
std::vector<std::string_view> Steps(std::string_view path) {
    std::vector<std::string_view> steps;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = path.find('/', start);
        std::string_view step = Trim(path.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (!step.empty()) steps.push_back(step);
        if (at == std::string_view::npos) return steps;
        start = at + 1;
    }
}

// Depth first, so the match found is the first in document order.
pugi::xml_node FindFirst(pugi::xml_node parent, const std::vector<std::string_view>& steps, std::size_t depth) {
    for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element || steps[depth] != child.name()) continue;
        if (depth + 1 == steps.size()) return child;
        // A dead end does not stop the search: for a/b/c in <a><b/><b><c/></b></a> the first b
        // yields nothing and the loop goes on to the second.
        if (pugi::xml_node found = FindFirst(child, steps, depth + 1)) return found;
    }
    return {};
}

std::string Position(std::string_view text, std::ptrdiff_t offset) {
    int line = 1, column = 1;
    for (std::ptrdiff_t i = 0; i < offset && i < static_cast<std::ptrdiff_t>(text.size()); ++i) {
        if (text[static_cast<std::size_t>(i)] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

}  // namespace

std::string_view Element::name() const {
    return pugi::xml_node(node_).name();
}

const char* Element::Attribute(std::string_view name) const {
    if (!node_) return nullptr;
    for (pugi::xml_attribute a = pugi::xml_node(node_).first_attribute(); a; a = a.next_attribute()) {
        if (name == a.name()) return a.value();
    }
    return nullptr;
}

XmlDocument::XmlDocument() : doc_(std::make_unique<pugi::xml_document>()) {}
// Defaulted here, where pugi::xml_document is a complete type. A move passes on the heap pointer,
// so Elements already handed out stay valid.
XmlDocument::XmlDocument(XmlDocument&&) noexcept = default;
XmlDocument& XmlDocument::operator=(XmlDocument&&) noexcept = default;
XmlDocument::~XmlDocument() = default;

XmlDocument XmlDocument::Parse(std::string_view text) {
    XmlDocument document;
    const pugi::xml_parse_result parsed = document.doc_->load_buffer(text.data(), text.size());
    if (!parsed) {
        document.error_ = Position(text, parsed.offset) + ": " + parsed.description();
    } else if (!document.doc_->document_element()) {
        document.error_ = "the document has no root element";
    }
    return document;
}

XmlDocument XmlDocument::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        XmlDocument missing;
        missing.error_ = "cannot read " + file.string();
        return missing;
    }
    std::ostringstream text;
    text << in.rdbuf();
    XmlDocument document = Parse(text.str());
    if (!document.ok()) document.error_ = file.string() + ": " + document.error_;
    return document;
}

std::string_view XmlDocument::rootName() const { return doc_->document_element().name(); }

Element XmlDocument::FirstElement(std::string_view path) const {
    const std::vector<std::string_view> steps = Steps(path);
    // FindFirst reads steps[0] at once, so an empty path must stop here; a failed parse may leave
    // a partial tree, which is not searched.
    if (steps.empty() || !ok()) return Element(nullptr);
    pugi::xml_node found = FindFirst(*doc_, steps, 0);
    return Element(found.internal_object());
}

std::string CheckRoot(std::string_view text, std::string_view root) {
    XmlDocument document = XmlDocument::Parse(text);
    if (!document.ok()) return "not well-formed XML: " + document.error();
    if (document.rootName() != root) {
        return "the root element is " + std::string(document.rootName()) + ", expected " + std::string(root);
    }
    return {};
}

}  // namespace xml
