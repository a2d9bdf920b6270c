// Runs a program from an argument list, never through a shell, and waits for it.
#pragma once

#include <string>
#include <vector>

namespace notify {

// argv[0] is looked up on PATH; the program reads nothing and writes nowhere. Returns its exit
// code, or -1 when it could not be started or did not exit normally.
int RunProgram(const std::vector<std::string>& argv);

// Whether a program of that name is on PATH.
bool OnPath(const std::string& program);

}  // namespace notify
