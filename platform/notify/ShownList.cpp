/*
 * Records desktop notification ids in a text file, one number per line, and reads them back. An
 * empty path turns the list off: Add and Clear do nothing and Read finds no ids.
 */
#include "notify/ShownList.h"

#include <sys/stat.h>

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <string>

namespace notify {

std::filesystem::path ShownList::SessionFile() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || *runtime != '/') return {};
    const std::filesystem::path dir = std::filesystem::path(runtime) / "rampline";
    // Private like the runtime directory itself; it names what the player was shown.
    mkdir(dir.c_str(), 0700);
    return dir / "shown-notifications";
}

void ShownList::Add(std::uint32_t desktopId) {
    if (file_.empty()) return;
    // Appending keeps the ids already on record, including those that user timers add to the same
    // file.
    std::ofstream out(file_, std::ios::app);
    out << desktopId << '\n';
}

std::vector<std::uint32_t> ShownList::Read() const {
    std::vector<std::uint32_t> ids;
    if (file_.empty()) return ids;
    std::ifstream in(file_);
    for (std::string line; std::getline(in, line);) {
        std::uint32_t id = 0;
        const char* end = line.data() + line.size();
        auto [ptr, ec] = std::from_chars(line.data(), end, id);
        // The whole line must be a number that fits and is not 0: "12" is kept, while "12x", "0"
        // and "4294967296" are skipped.
        if (ec == std::errc() && ptr == end && id > 0) ids.push_back(id);
    }
    return ids;
}

void ShownList::Clear() {
    if (file_.empty()) return;
    std::error_code ignored;
    std::filesystem::remove(file_, ignored);
}

}  // namespace notify
