// Linked shader programs kept as the driver's own binaries in a folder (<data>/shaders), so a
// later start loads them instead of compiling GLSL. On Mesa the first GLSL compile of a process
// builds the whole built-in function library (about 7 MB of heap, kept for the context's life)
// and pulls in the compiler's code; a process whose programs all load from binaries pays
// neither. A binary the driver no longer accepts (after an update) is simply built again.
//
// No OpenGL here: the store keeps bytes by key; GlProgram does the GL side.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace render {

struct ProgramBinary {
    std::uint32_t format = 0;  // the driver's binary format enum
    std::vector<std::uint8_t> bytes;
};

class ProgramBinaries {
public:
    explicit ProgramBinaries(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // The key of a program: its two sources and the driver that built it (renderer and version
    // strings), so another driver or changed source never finds an old binary.
    static std::uint64_t Key(std::string_view driver, std::string_view vertexSource, std::string_view fragmentSource);

    // Empty when there is none, or the file is damaged (then it is removed).
    std::optional<ProgramBinary> Find(std::uint64_t key);
    // Written beside its final name and renamed over it, so a reader never sees half a file.
    // A folder that cannot be written leaves the program uncached, without an error.
    void Keep(std::uint64_t key, const ProgramBinary& binary);
    // The binary Find gave was refused by the driver: its file goes, and it no longer counts
    // as found.
    void Forget(std::uint64_t key);

    int found() const { return found_; }  // binaries handed out and not refused
    int kept() const { return kept_; }    // binaries written

private:
    std::filesystem::path File(std::uint64_t key) const;

    std::filesystem::path folder_;
    int found_ = 0, kept_ = 0;
};

}  // namespace render
