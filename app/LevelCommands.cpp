#include "LevelCommands.h"

#include <cstdio>
#include <system_error>

#include "engine/Application.h"
#include "engine/AssetsRoot.h"
#include "engine/prefs/PreferencesStore.h"
#include "progress/GameEnumsManager.h"
#include "progress/LevelCatalog.h"
#include "scenes/LevelFileCheck.h"

namespace app {
namespace {

std::filesystem::path DataDirectory(const AppOptions& options) {
    return options.dataDir.empty() ? engine::Application::DefaultDataDirectory() : options.dataDir;
}

// The open-level count as stored, without creating a store where there is none.
int StoredOpenLevels(const std::filesystem::path& dataDir, std::string& note) {
    const std::filesystem::path file = dataDir / "prefs.db";
    std::error_code ec;
    if (dataDir.empty() || !std::filesystem::exists(file, ec)) return 1;
    auto opened = engine::PreferencesStore::Open(file);
    if (!opened.store) {
        note = opened.message;
        return 1;
    }
    return opened.store->GetInt(game::GameEnumsManager::kLevelsKey, 1);
}

std::string Seconds(float seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%g s", static_cast<double>(seconds));
    return text;
}

}  // namespace

std::string SettleLevelChoice(AppOptions& options) {
    if (!options.assetsDir.empty()) engine::SetAssetsRoot(options.assetsDir);
    const int count = game::LevelCatalog::Count();
    const std::string range = "1 to " + std::to_string(count);
    if (options.benchLevel) {
        if (options.benchLevel > count) {
            return "--bench-level needs a level from " + range + ", not \"" + std::to_string(options.benchLevel) + "\"";
        }
        if (!options.vehicleGiven) options.vehicle = game::LevelCatalog::Level(options.benchLevel)->bike;
    } else if (options.mode == RunMode::Levels && options.levelFile.empty() && options.level > count) {
        return "--level needs a number from " + range + ", not \"" + std::to_string(options.level) + "\"";
    }
    return "";
}

std::string LevelFileFault(const AppOptions& options) {
    if (options.levelFile.empty()) return "";
    const std::vector<std::string> faults = game::scenes::LevelFileFaults(options.levelFile);
    return faults.empty() ? "" : faults.front();
}

int CheckLevelFiles(const AppOptions& options, std::ostream& out) {
    bool faulty = false;
    for (const std::filesystem::path& file : options.checkLevels) {
        const std::vector<std::string> faults = game::scenes::LevelFileFaults(file);
        for (const std::string& fault : faults) out << fault << '\n';
        if (faults.empty()) out << file.string() << ": good\n";
        faulty = faulty || !faults.empty();
    }
    return faulty ? 1 : 0;
}

int ListLevels(const AppOptions& options, std::ostream& out) {
    const std::filesystem::path dataDir = DataDirectory(options);
    std::string note;
    const int open = StoredOpenLevels(dataDir, note);
    int number = 0;
    for (const game::LevelEntry& level : game::LevelCatalog::BuiltIn()) {
        ++number;
        out << number << "  " << level.title << "  " << Seconds(level.time) << "  "
            << (number <= std::max(open, 1) ? "open" : "locked") << "  built-in\n";
    }
    if (!dataDir.empty()) {
        for (const game::LevelEntry& level :
             game::scenes::CheckedPlayerLevels(dataDir / game::LevelCatalog::kPlayerFolder)) {
            out << level.file.string() << "  " << level.title << "  " << Seconds(level.time) << "  "
                << (level.good() ? "open" : "cannot be played: " + level.fault) << "  the player's\n";
        }
    }
    if (!note.empty()) out << "(which levels are open is not known: " << note << ")\n";
    return 0;
}

}  // namespace app
