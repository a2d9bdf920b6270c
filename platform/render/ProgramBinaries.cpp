/*
 * Stores each linked program in a file of its own and hands it back only after checking it against
 * the header written with it. The key is a digest of driver and sources and also names the file,
 * so a lookup is one open with no index. Writing goes through a temporary file and a rename, and
 * reading deletes whatever fails the check. File errors are not reported: the caller just gets no
 * binary.
 */
#include "render/ProgramBinaries.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

#include <unistd.h>

#include "engine/Digest.h"

namespace render {
namespace {

// A file: the magic, the format, the length and a checksum of the bytes, then the bytes.
constexpr char kMagic[4] = {'R', 'L', 'P', 'B'};
// 4 + 4 + 8 + 8 = 24 bytes, with the format at offset 4, the length at 8 and the checksum at 16.
// Find reads at these offsets, so they must change together with the order of the Put calls in
// Keep.
constexpr std::size_t kHeader = sizeof kMagic + 4 + 8 + 8;

template <typename T>
void Put(std::string& out, T value) {
    char raw[sizeof(T)];
    std::memcpy(raw, &value, sizeof(T));
    out.append(raw, sizeof(T));
}

// Copied out with memcpy, as an offset into a string need not be aligned for T. There is no bounds
// check: the caller ensures that sizeof(T) bytes follow `at`.
template <typename T>
T Get(const std::string& in, std::size_t at) {
    T value;
    std::memcpy(&value, in.data() + at, sizeof(T));
    return value;
}

}  // namespace

std::uint64_t ProgramBinaries::Key(std::string_view driver, std::string_view vertexSource,
                                   std::string_view fragmentSource) {
    std::uint64_t hash = engine::kDigestBasis;
    // The lengths go in too, so moving text from one part to the next changes the key.
    for (std::string_view part : {driver, vertexSource, fragmentSource}) {
        hash = engine::Digest(part, hash);
        const std::uint64_t length = part.size();
        hash = engine::Digest(std::string_view(reinterpret_cast<const char*>(&length), sizeof length), hash);
    }
    return hash;
}

std::filesystem::path ProgramBinaries::File(std::uint64_t key) const {
    char name[32];
    std::snprintf(name, sizeof name, "%016llx.bin", static_cast<unsigned long long>(key));
    return folder_ / name;
}

std::optional<ProgramBinary> ProgramBinaries::Find(std::uint64_t key) {
    const std::filesystem::path path = File(key);
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    // The size test must stay first: it keeps the reads at 8 and 16 inside the content.
    const bool whole = content.size() >= kHeader && std::memcmp(content.data(), kMagic, sizeof kMagic) == 0 &&
                       Get<std::uint64_t>(content, 8) == content.size() - kHeader &&
                       Get<std::uint64_t>(content, 16) == engine::Digest(std::string_view(content).substr(kHeader));
    if (!whole) {
        std::error_code ec;
        std::filesystem::remove(path, ec);
        return std::nullopt;
    }
    ProgramBinary binary;
    binary.format = Get<std::uint32_t>(content, 4);
    binary.bytes.assign(content.begin() + kHeader, content.end());
    ++found_;
    return binary;
}

void ProgramBinaries::Keep(std::uint64_t key, const ProgramBinary& binary) {
    const std::string_view bytes(reinterpret_cast<const char*>(binary.bytes.data()), binary.bytes.size());
    std::string content(kMagic, sizeof kMagic);
    Put(content, binary.format);
    Put(content, static_cast<std::uint64_t>(bytes.size()));
    Put(content, engine::Digest(bytes));
    content.append(bytes);

    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    const std::filesystem::path path = File(key);
    std::filesystem::path temporary = path;
    // The process id keeps two processes storing the same program out of each other's temporary
    // file.
    temporary += ".part" + std::to_string(getpid());
    {
        // The stream closes with this block, before the rename.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return;
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
        if (!out.flush()) {
            out.close();
            std::filesystem::remove(temporary, ec);
            return;
        }
    }
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        std::filesystem::remove(temporary, ec);
        return;
    }
    ++kept_;
}

void ProgramBinaries::Forget(std::uint64_t key) {
    // Takes back the increment made by Find, so call this once for a binary Find returned.
    --found_;
    std::error_code ec;
    std::filesystem::remove(File(key), ec);
}

}  // namespace render
