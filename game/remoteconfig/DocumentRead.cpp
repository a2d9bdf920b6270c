/*
 * Pairs each read with an entry in a record: Text, Int and FloatList do the read, describe its
 * source and result, and pass them to Note, which files them as taken, as the problem or as not
 * read.
 */
#include "remoteconfig/DocumentRead.h"

#include <sstream>

namespace game {

namespace {

std::string Join(std::string_view path, std::string_view attribute) {
    return std::string(path) + " " + std::string(attribute);
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

}  // namespace

std::string DescribeList(const std::vector<float>& values) {
    std::ostringstream out;
    out << '[';
    for (std::size_t i = 0; i < values.size(); ++i) out << (i ? ", " : "") << values[i];
    out << ']';
    return out.str();
}

bool TracedReader::Note(bool read, std::string source, std::string_view field, std::string value) {
    if (read) {
        record_.taken.push_back({std::move(source), std::string(field), std::move(value)});
    } else if (record_.problem) {
        // A problem is already on record, so this read came after the stop and only its source is
        // kept.
        record_.notRead.push_back(std::move(source));
    } else {
        // The first failure lands here and takes the reader's own account. It is not added to
        // notRead, which holds just the reads that follow it.
        record_.problem = reader_.problem();
    }
    return read;
}

bool TracedReader::Text(std::string_view path, std::string_view attribute, std::string& out, std::string_view field) {
    const bool read = reader_.Text(path, attribute, out);
    // The value is described only after a successful read, since otherwise out may still hold
    // contents that did not come from the document.
    return Note(read, Join(path, attribute), field, read ? Quoted(out) : std::string());
}

bool TracedReader::Int(std::string_view path, std::string_view attribute, std::int32_t& out, std::string_view field) {
    const bool read = reader_.Int(path, attribute, out);
    return Note(read, Join(path, attribute), field, read ? std::to_string(out) : std::string());
}

bool TracedReader::FloatList(std::string_view source, std::string_view text, char separator, std::vector<float>& out,
                             std::string_view field) {
    const bool read = reader_.FloatList(text, separator, out);
    return Note(read, std::string(source) + " split at \"" + separator + "\"", field,
                read ? DescribeList(out) : std::string());
}

// Moves the record out, so this has to be the last call on the reader.
DocumentRead TracedReader::Finish() { return std::move(record_); }

}  // namespace game
