/*
 * Replaces a file through a temporary neighbour, using POSIX calls so that the data can be forced
 * to disk before the rename makes it visible. The order is check, write, fsync, close, rename,
 * directory sync; a failure before the rename finishes removes the temporary file and returns a
 * message.
 */
#include "web/SafeFileReplace.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace web {
namespace {

bool WriteAll(int fd, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(fd, content.data(), content.size());
        if (written < 0) {
            // A signal arrived before anything was written, so the same bytes are tried again.
            if (errno == EINTR) continue;
            return false;
        }
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// So the rename itself survives a power cut.
void SyncDirectory(const std::filesystem::path& directory) {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::string ReplaceFileSafely(const std::filesystem::path& target, std::string_view content,
                              const ContentCheck& check) {
    if (check) {
        if (std::string problem = check(content); !problem.empty()) {
            return "kept " + target.string() + ": the new copy was refused: " + problem;
        }
    }
    std::filesystem::path directory = target.parent_path();
    // A bare name such as "a.xml" has no parent path.
    if (directory.empty()) directory = ".";
    // It sits in the target's directory because rename cannot cross file systems. mkstemp
    // overwrites the X's in place, so this string then holds the real name.
    std::string temporary = (directory / ("." + target.filename().string() + ".part-XXXXXX")).string();
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return "cannot write in " + directory.string() + ": " + std::strerror(errno);
    const bool written = WriteAll(fd, content) && ::fsync(fd) == 0;
    // Saved now because close may change errno.
    const int writeError = errno;
    if (::close(fd) != 0 || !written) {
        ::unlink(temporary.c_str());
        return "cannot write " + target.string() + ": " + std::strerror(written ? errno : writeError);
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        const int renameError = errno;
        ::unlink(temporary.c_str());
        return "cannot replace " + target.string() + ": " + std::strerror(renameError);
    }
    SyncDirectory(directory);
    return {};
}

}  // namespace web
