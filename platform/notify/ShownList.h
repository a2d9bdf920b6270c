// The desktop ids of the notifications the game and its user timers have shown this login
// session, one per line in a file of the session's runtime directory, so a later run can close
// them. The runtime directory ends with the session, as do the ids' meaning.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace notify {

class ShownList {
public:
    explicit ShownList(std::filesystem::path file) : file_(std::move(file)) {}

    // $XDG_RUNTIME_DIR/rampline/shown-notifications; empty when there is no runtime directory.
    static std::filesystem::path SessionFile();

    const std::filesystem::path& file() const { return file_; }
    void Add(std::uint32_t desktopId);
    // Every id on record; lines that are not an id are skipped.
    std::vector<std::uint32_t> Read() const;
    void Clear();

private:
    std::filesystem::path file_;
};

}  // namespace notify
