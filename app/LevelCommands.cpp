/*
 * Checks level numbers and level files for the command line and prints the results as text.
 * SettleLevelChoice changes the options it is given, while the other commands only read theirs.
 * Faults in level files come from the same checker for a single file and for a list of them, and
 * the listing joins the catalog with the stored progress, if there is one.
 */
#include "LevelCommands.h"

#include <cstdio>
#include <memory>
#include <system_error>

#include "engine/Application.h"
#include "engine/AssetsRoot.h"
#include "engine/prefs/PreferencesStore.h"
#include "progress/GameEnumsManager.h"
#include "progress/LevelCatalog.h"
#include "replay/BestTimes.h"
#include "scenes/LevelFileCheck.h"

namespace app {
namespace {

std::filesystem::path DataDirectory(const AppOptions& options) {
    return options.dataDir.empty() ? engine::Application::DefaultDataDirectory() : options.dataDir;
}

// The stored progress, without creating a store where there is none: null when there is none
// (or it cannot be read, which `note` then says).
std::unique_ptr<engine::PreferencesStore> StoredProgress(const std::filesystem::path& dataDir, std::string& note) {
    const std::filesystem::path file = dataDir / "prefs.db";
    // With an error code given, exists answers false on a failure instead of throwing, so an
    // unreadable folder counts as having no store.
    std::error_code ec;
    if (dataDir.empty() || !std::filesystem::exists(file, ec)) return nullptr;
    auto opened = engine::PreferencesStore::Open(file);
    if (!opened.store) note = opened.message;
    return std::move(opened.store);
}

// %g drops trailing zeros: 90 gives "90 s" and 62.5 gives "62.5 s".
std::string Seconds(float seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%g s", static_cast<double>(seconds));
    return text;
}

}  // namespace

std::string SettleLevelChoice(AppOptions& options) {
    // Has to come before the count, which depends on the levels in this folder.
    if (!options.assetsDir.empty()) engine::SetAssetsRoot(options.assetsDir);
    const int count = game::LevelCatalog::Count();
    const std::string range = "1 to " + std::to_string(count);
    if (options.benchLevel) {
        if (options.benchLevel > count) {
            return "--bench-level needs a level from " + range + ", not \"" + std::to_string(options.benchLevel) + "\"";
        }
        // The range check above has to come first, as the level found here is dereferenced without
        // a test.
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
    // A faulty file does not stop the loop, so one call reports on them all; one bad file among
    // good ones is enough for exit code 1.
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
    const std::unique_ptr<engine::PreferencesStore> progress = StoredProgress(dataDir, note);
    // The highest open level: with 3 stored, levels 1 to 3 are listed as open and 4 as locked.
    // Without a store only level 1 is open.
    const int open = progress ? progress->GetInt(game::GameEnumsManager::kLevelsKey, 1) : 1;
    int number = 0;
    for (const game::LevelEntry& level : game::LevelCatalog::BuiltIn()) {
        ++number;
        out << number << "  " << level.title << "  " << Seconds(level.time) << "  "
            << (number <= std::max(open, 1) ? "open" : "locked") << "  built-in  "
            << (progress ? game::replay::BestSummaryText(number, *progress) : "no best time") << "\n";
    }
    if (!dataDir.empty()) {
        // The player's levels carry no number and do not depend on progress: a level without a
        // fault is open.
        for (const game::LevelEntry& level :
             game::scenes::CheckedPlayerLevels(dataDir / game::LevelCatalog::kPlayerFolder)) {
            out << level.file.string() << "  " << level.title << "  " << Seconds(level.time) << "  "
                << (level.good() ? "open" : "cannot be played: " + level.fault) << "  the player's\n";
        }
    }
    // Printed last, so a store that fails to open still leaves a full list, with the levels shown
    // as if nothing were stored.
    if (!note.empty()) out << "(which levels are open is not known: " << note << ")\n";
    return 0;
}

}  // namespace app
