/*
 * Decodes a compiled gettext catalogue held in memory and answers lookups by English text. Parse
 * checks the header, then walks two parallel tables in which entry i of one translates entry i of
 * the other, and copies the strings into messages_, so the input may go away afterwards. A failure
 * yields an error text and no catalogue. Find and FindPlural return pointers into messages_, which
 * last only as long as the catalogue does.
 */
#include "i18n/Catalogue.h"

#include <cstdint>
#include <fstream>
#include <sstream>

namespace i18n {
namespace {

constexpr std::uint32_t kMagic = 0x950412de;
// What kMagic looks like when a big-endian file is read as little-endian.
constexpr std::uint32_t kSwappedMagic = 0xde120495;

// Shifting the bytes together makes the result independent of the host's byte order and alignment.
// Bytes 1, 0, 0, 0 give 1, or 0x01000000 when swapped. The caller must make sure that four bytes
// exist at `at`.
std::uint32_t Word(std::string_view bytes, std::size_t at, bool swapped) {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
        const auto byte = static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]));
        value |= swapped ? byte << (8 * (3 - i)) : byte << (8 * i);
    }
    return value;
}

// There is always at least one part: empty text gives one empty string, and a NUL at the end adds
// an empty part.
std::vector<std::string> SplitAtNul(std::string_view text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\0', start);
        parts.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

}  // namespace

Catalogue::Loaded Catalogue::Parse(std::string_view bytes) {
    if (bytes.size() < 28) return {std::nullopt, "not a catalogue (too short)"};
    const std::uint32_t magic = Word(bytes, 0, false);
    if (magic != kMagic && magic != kSwappedMagic) return {std::nullopt, "not a catalogue (wrong magic number)"};
    const bool swapped = magic == kSwappedMagic;
    // The upper half is the major revision, where 0 and 1 are accepted; the minor one is ignored.
    if (Word(bytes, 4, swapped) >> 16 > 1) return {std::nullopt, "a catalogue revision this game cannot read"};
    // Held in 64 bits so that the bounds checks cannot wrap: a count of 0x20000000 times 8 would
    // be 0 in 32 bits.
    const std::uint64_t count = Word(bytes, 8, swapped);
    const std::uint64_t originals = Word(bytes, 12, swapped), translations = Word(bytes, 16, swapped);
    if (originals + count * 8 > bytes.size() || translations + count * 8 > bytes.size()) {
        return {std::nullopt, "its string tables run past the end of the file"};
    }
    // Reading the table entry itself relies on the check above; only the string it points to is
    // checked here.
    const auto text = [&](std::uint64_t table, std::uint64_t i, std::string_view& out) {
        const std::uint64_t length = Word(bytes, static_cast<std::size_t>(table + i * 8), swapped);
        const std::uint64_t offset = Word(bytes, static_cast<std::size_t>(table + i * 8 + 4), swapped);
        if (offset + length > bytes.size()) return false;
        out = bytes.substr(static_cast<std::size_t>(offset), static_cast<std::size_t>(length));
        return true;
    };
    Catalogue catalogue;
    for (std::uint64_t i = 0; i < count; ++i) {
        std::string_view original, translation;
        if (!text(originals, i, original) || !text(translations, i, translation)) {
            return {std::nullopt, "a string runs past the end of the file"};
        }
        // The empty original carries the catalogue's header. It is not stored as a message, and if
        // its plural rule cannot be parsed the default rule stays.
        if (original.empty()) {
            if (auto rule = PluralRule::Parse(translation)) catalogue.plural_ = *rule;
            continue;
        }
        // A plural entry is keyed "singular\0plural"; it is looked up by its singular.
        const std::string key(original.substr(0, original.find('\0')));
        // A repeated key replaces the earlier entry.
        catalogue.messages_[key] = SplitAtNul(translation);
    }
    return {std::move(catalogue), {}};
}

Catalogue::Loaded Catalogue::Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {std::nullopt, "cannot be opened"};
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return Parse(bytes.str());
}

const std::string* Catalogue::Find(std::string_view msgid) const {
    const auto it = messages_.find(msgid);
    // An empty translation counts as missing. For a plural entry the first form is returned.
    if (it == messages_.end() || it->second.empty() || it->second.front().empty()) return nullptr;
    return &it->second.front();
}

const std::string* Catalogue::FindPlural(std::string_view singular, unsigned long n) const {
    const auto it = messages_.find(singular);
    if (it == messages_.end()) return nullptr;
    const unsigned long form = plural_.Form(n);
    // The rule may name a form that this entry lacks: form 2 of a message with two strings gives
    // null.
    if (form >= it->second.size() || it->second[form].empty()) return nullptr;
    return &it->second[form];
}

}  // namespace i18n
