// The level catalog's side of the command line: the level a run asks for checked against the
// levels the assets folder holds, and the commands that read level files and exit.
#pragma once

#include <ostream>
#include <string>

#include "AppOptions.h"

namespace app {

// Sets the assets root from the options, then checks --level and --bench-level against the
// number of levels and gives a level benchmark its level's bike unless --vehicle named one.
// Returns one line naming the flag when the choice cannot be ridden, else "".
std::string SettleLevelChoice(AppOptions& options);

// --level-file: the file's first fault ("FILE:LINE: element: problem"), or "" when it can be
// ridden (or none was given).
std::string LevelFileFault(const AppOptions& options);

// --check-level: every fault of every file, one a line; 0 when all are good, else 1.
int CheckLevelFiles(const AppOptions& options, std::ostream& out);

// --list-levels: one line a level, the built-in ones and then the player's.
int ListLevels(const AppOptions& options, std::ostream& out);

}  // namespace app
