// Checks run in a forked child, for file-system faults that must not outlive the test (a full
// disk, a read-only mount): the child reports the checks that failed, or why it cannot run,
// through a pipe.
#pragma once

#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

namespace harness {

struct ChildChecks {
    std::string failures;
    std::string skipped;
    void Expect(bool ok, const std::string& what) {
        if (!ok) failures += what + "\n";
    }
};

inline ChildChecks RunChecksInChild(const std::function<void(ChildChecks&)>& body) {
    int out[2];
    if (pipe(out) != 0) return {"pipe failed\n", {}};
    const pid_t pid = fork();
    if (pid == 0) {
        close(out[0]);
        ChildChecks checks;
        body(checks);
        const std::string report = checks.skipped.empty() ? checks.failures : "SKIP " + checks.skipped;
        (void)!write(out[1], report.data(), report.size());
        _exit(0);
    }
    close(out[1]);
    std::string report;
    char buffer[512];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) report.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    ChildChecks result;
    if (report.rfind("SKIP ", 0) == 0) {
        result.skipped = report.substr(5);
    } else {
        result.failures = report;
    }
    if (!WIFEXITED(status)) result.failures += "the child died\n";
    return result;
}

// In a child: a small real file system (tmpfs of `size`, such as "256k") on `directory`, in a
// mount namespace of the child's own. Returns why there is none ("" when mounted).
inline std::string MountSmallDisk(const std::filesystem::path& directory, const std::string& size) {
    if (geteuid() != 0 || unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("tmpfs", directory.c_str(), "tmpfs", 0, ("size=" + size).c_str()) != 0) {
        return "no tmpfs can be mounted here";
    }
    return {};
}

}  // namespace harness
