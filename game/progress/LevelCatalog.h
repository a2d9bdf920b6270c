// The levels of the game as their files describe them: assets/levels/levelNN.xml under the
// assets root, numbered from 01 without a gap, each <level> element carrying its title, time,
// coins and bike. The number of levels is the number of those files, so a level is added by
// adding its file. The player's own levels are the .xml files in the `levels` folder of the data
// directory; they come after the built-in ones, are always open and pay no coins.
//
// The catalog reads only the <level> element's attributes; the track inside is the layout
// reader's (layout/LayoutFiles), which the run and --check-level use as well.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct LevelEntry {
    std::filesystem::path file;
    std::string title;
    float time = 0;   // seconds the run may take
    int coins = 0;    // paid on finishing it; always 0 for a player's level
    int bike = 0;     // the vehicle (0-based) the level is built around
    // The medal thresholds: the shares of `time` a finish must be within for gold, silver, bronze.
    std::array<float, 3> medals{0.5f, 0.65f, 0.8f};
    bool playerLevel = false;
    std::string fault;  // "FILE:LINE: element path: problem", the first one; empty when good

    bool good() const { return fault.empty(); }
};

class LevelCatalog {
public:
    static constexpr int kMaxTitle = 40;
    static constexpr int kMaxCoins = 100000;
    static constexpr const char* kPlayerFolder = "levels";  // in the data directory

    // The built-in levels, level N at index N - 1; read again when the assets root has moved.
    // A level's fault is not logged here: the run that builds it names it (once) and stops.
    static const std::vector<LevelEntry>& BuiltIn();
    static int Count();
    // Built-in level `number` (1-based), or nullptr outside 1..Count().
    static const LevelEntry* Level(int number);
    // The name the layout files know a built-in level by: 7 -> "level07".
    static std::string FileName(int number);

    // The player's levels, sorted by file name, read from `folder` (default: the data
    // directory's levels folder) each time they are asked for. A file whose <level> element
    // is faulty is listed with its fault.
    static std::vector<LevelEntry> PlayerLevels();
    static std::vector<LevelEntry> PlayerLevels(const std::filesystem::path& folder);
    static std::filesystem::path PlayerFolder();

    // Reads one file's <level> element. Every fault found is appended to `faults`; the entry's
    // `fault` holds the first.
    static LevelEntry ReadFile(const std::filesystem::path& file, std::vector<std::string>* faults = nullptr);
    static LevelEntry Read(std::string_view text, const std::string& fileName,
                           std::vector<std::string>* faults = nullptr);
};

}  // namespace game
