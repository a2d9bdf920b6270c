/*
 * Turns level files into LevelEntry records, for the built-in set and the player's folder alike.
 * Both go through ReadFile and Read to a HeaderReader, which fills the entry it is given and notes
 * what is wrong. A faulty file still yields an entry, so the built-in levels after it keep their
 * numbers. BuiltIn holds its list in a static that Count and Level consult on each call, while
 * PlayerLevels builds a new vector and hands it over.
 */
#include "progress/LevelCatalog.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <system_error>

#include <pugixml.hpp>

#include "engine/Application.h"
#include "engine/AssetsRoot.h"
#include "engine/Log.h"
#include "vehicle/VehicleCatalog.h"

namespace game {
namespace {

constexpr float kMinTime = 10, kMaxTime = 1200;  // seconds, as the layout reader takes them

int LineAt(std::string_view text, std::ptrdiff_t offset) {
    const auto end = text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, static_cast<std::ptrdiff_t>(text.size()));
    return 1 + static_cast<int>(std::count(text.begin(), end, '\n'));
}

// A value quoted in a message, as the layout reader quotes it.
std::string Shown(std::string_view raw) {
    std::string shown(raw.substr(0, 40));
    for (char& c : shown) {
        // Control characters such as line breaks become spaces so the message stays on one line.
        // Without the cast, bytes from 0x80 up would be negative where char is signed, and UTF-8
        // letters would be blanked too.
        if (static_cast<unsigned char>(c) < 0x20) c = ' ';
    }
    return "\"" + shown + (raw.size() > 40 ? "...\"" : "\"");
}

// Succeeds only when the entire text is consumed: as an int "7" gives 7, but "7.5" stops at the
// point and gives nothing, as do an empty text and a leading space.
template <typename T>
std::optional<T> Number(std::string_view raw) {
    T value{};
    const auto [end, ec] = std::from_chars(raw.data(), raw.data() + raw.size(), value);
    if (ec != std::errc{} || end != raw.data() + raw.size() || raw.empty()) return std::nullopt;
    return value;
}

// The attributes of one <level> element, each fault noted with the file and line.
class HeaderReader {
public:
    HeaderReader(std::string_view text, const std::string& fileName, LevelEntry& entry, std::vector<std::string>* faults)
        : text_(text), fileName_(fileName), entry_(entry), faults_(faults) {}

    void Read() {
        pugi::xml_document doc;
        const pugi::xml_parse_result parsed =
            doc.load_buffer(text_.data(), text_.size(), pugi::parse_default, pugi::encoding_utf8);
        if (!parsed) {
            Note(fileName_ + ":" + std::to_string(LineAt(text_, parsed.offset)) + ": not well-formed XML: " +
                 parsed.description());
            return;
        }
        level_ = doc.document_element();
        if (!level_ || std::string_view(level_.name()) != "level") {
            Note(fileName_ + ":" + std::to_string(level_ ? LineAt(text_, level_.offset_debug()) : 1) +
                 ": a level file's root is <level>");
            return;
        }
        // Each step puts in a substitute on a fault and carries on, so one pass finds the faults
        // of all five attributes. The order decides which one the entry keeps: title, time, coins,
        // bike, then medals.
        entry_.title = Title();
        entry_.time = Time();
        entry_.coins = WholeNumber("coins", 0, 0, LevelCatalog::kMaxCoins);
        entry_.bike = WholeNumber("bike", 0, 0, vehicle::VehicleCatalog::kCount - 1);
        Medals();
    }

private:
    void Note(std::string fault) {
        // Has to come before the push_back, which moves the string away.
        if (entry_.fault.empty()) entry_.fault = fault;
        if (faults_) faults_->push_back(std::move(fault));
    }

    void Fault(const char* attribute, const std::string& what) {
        Note(fileName_ + ":" + std::to_string(LineAt(text_, level_.offset_debug())) + ": <level>: attribute '" +
             attribute + "': " + what);
    }

    std::string Title() {
        const pugi::xml_attribute a = level_.attribute("title");
        if (!a) {
            Fault("title", "is required (the level's name on its card, up to " +
                               std::to_string(LevelCatalog::kMaxTitle) + " characters)");
            return {};
        }
        const std::string title = a.value();
        if (title.empty() || title.size() > static_cast<std::size_t>(LevelCatalog::kMaxTitle)) {
            Fault("title", "expected 1 to " + std::to_string(LevelCatalog::kMaxTitle) + " characters, got " +
                               std::to_string(title.size()));
            // An empty title stays empty and a long one is cut, so the entry never holds more than
            // kMaxTitle even when faulty.
            return title.substr(0, LevelCatalog::kMaxTitle);
        }
        return title;
    }

    // Worded as the layout reader words it, which checks the time too: a fault shows once.
    float Time() {
        const pugi::xml_attribute a = level_.attribute("time");
        // Written out by hand, so it must change together with kMinTime and kMaxTime.
        const std::string range = "a number from 10 to 1200";
        if (!a) {
            Fault("time", "is required (" + range + ")");
            return 0;
        }
        const std::optional<float> time = Number<float>(a.value());
        // from_chars accepts "nan", and every comparison with NaN is false. Testing for "inside
        // the range" and negating it sends NaN to the fault; testing for "below or above" would
        // let it through.
        if (!time || !(*time >= kMinTime && *time <= kMaxTime)) {
            Fault("time", "expected " + range + ", got " + Shown(a.value()));
            return 0;
        }
        return *time;
    }

    // The fallback serves two cases: an absent attribute, which is no fault, and a bad or
    // out-of-range one, which is noted.
    int WholeNumber(const char* name, int fallback, int min, int max) {
        const pugi::xml_attribute a = level_.attribute(name);
        if (!a) return fallback;
        const std::optional<int> value = Number<int>(a.value());
        if (!value || *value < min || *value > max) {
            Fault(name, "expected a whole number from " + std::to_string(min) + " to " + std::to_string(max) +
                            ", got " + Shown(a.value()));
            return fallback;
        }
        return *value;
    }

    void Medals() {
        const pugi::xml_attribute a = level_.attribute("medals");
        if (!a) return;
        std::istringstream in(a.value());
        std::array<float, 3> medals{};
        std::string word;
        int count = 0;
        bool good = true;
        // Words past the third are counted but not stored, since the array holds three. "0.5 0.65
        // 0.8" leaves count at 3 and passes; "0.5 0.65" stops at 2; "0.8 0.65 0.5" gets through
        // the loop and fails the rising test below. On a fault the entry keeps its default
        // thresholds.
        while (in >> word) {
            const std::optional<float> value = Number<float>(word);
            if (count == 3 || !value || !(*value > 0 && *value <= 1)) good = false;
            if (count < 3 && value) medals[static_cast<std::size_t>(count)] = *value;
            ++count;
        }
        if (good && count == 3 && medals[0] < medals[1] && medals[1] < medals[2]) {
            entry_.medals = medals;
        } else {
            Fault("medals", "expected three rising fractions of the time above 0 and up to 1 for gold, silver and bronze (\"0.5 0.65 0.8\"), got " +
                                Shown(a.value()));
        }
    }

    // Text, file name, entry and fault list are all borrowed, so they must outlive the reader.
    std::string_view text_;
    const std::string& fileName_;
    LevelEntry& entry_;
    std::vector<std::string>* faults_;
    pugi::xml_node level_;
};

struct BuiltInState {
    std::filesystem::path folder;  // where `levels` was read from
    // Kept apart from levels.empty(), so a folder without levels is also remembered and not
    // scanned again on each call.
    bool read = false;
    std::vector<LevelEntry> levels;
};

}  // namespace

LevelEntry LevelCatalog::Read(std::string_view text, const std::string& fileName, std::vector<std::string>* faults) {
    LevelEntry entry;
    entry.file = fileName;
    HeaderReader(text, fileName, entry, faults).Read();
    return entry;
}

LevelEntry LevelCatalog::ReadFile(const std::filesystem::path& file, std::vector<std::string>* faults) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        LevelEntry entry;
        entry.file = file;
        entry.fault = file.string() + ": cannot be opened";
        if (faults) faults->push_back(entry.fault);
        return entry;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    LevelEntry entry = Read(text, file.string(), faults);
    // Read set the file from the name used in messages; the caller's own path replaces it, free of
    // any loss in the conversion to a string.
    entry.file = file;
    return entry;
}

std::string LevelCatalog::FileName(int number) {
    // The 02 is a minimum width, not a limit: 7 gives "level07" and 100 gives "level100".
    char name[16];
    std::snprintf(name, sizeof name, "level%02d", number);
    return name;
}

const std::vector<LevelEntry>& LevelCatalog::BuiltIn() {
    static BuiltInState state;
    const std::filesystem::path folder = engine::AssetPath("levels");
    if (state.read && folder == state.folder) return state.levels;
    // Replaces the old list, so references and pointers handed out earlier, including those from
    // Level, must not be used once the assets folder has changed.
    state = {folder, true, {}};
    std::error_code ec;
    for (int number = 1;; ++number) {
        const std::filesystem::path file = folder / (FileName(number) + ".xml");
        // The first missing number ends the list: with files 1, 2 and 4 there are two levels.
        // Taking ec makes a failed lookup count as missing instead of throwing.
        if (!std::filesystem::is_regular_file(file, ec)) break;
        state.levels.push_back(ReadFile(file));
    }
    // A file past a gap would never be reached: say so rather than leave it unplayed silently.
    for (const auto& item : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = item.path().filename().string();
        // Eleven characters are "level", two digits and ".xml". With files 1, 2 and 4, level04.xml
        // gives 4, which is above 2, and the message names level03.xml as the gap.
        const std::optional<int> number =
            name.size() == 11 && name.starts_with("level") && name.ends_with(".xml") ? Number<int>(name.substr(5, 2))
                                                                                     : std::nullopt;
        if (number && *number > static_cast<int>(state.levels.size())) {
            engine::Log::Error(item.path().string(), ": not played, ",
                               FileName(static_cast<int>(state.levels.size()) + 1), ".xml is missing before it");
        }
    }
    if (state.levels.empty()) engine::Log::Error(folder.string(), ": no level01.xml, the game has no levels");
    return state.levels;
}

int LevelCatalog::Count() { return static_cast<int>(BuiltIn().size()); }

const LevelEntry* LevelCatalog::Level(int number) {
    const auto& levels = BuiltIn();
    if (number < 1 || number > static_cast<int>(levels.size())) return nullptr;
    return &levels[static_cast<std::size_t>(number - 1)];
}

std::filesystem::path LevelCatalog::PlayerFolder() {
    return engine::Application::persistentDataPath() / kPlayerFolder;
}

std::vector<LevelEntry> LevelCatalog::PlayerLevels() { return PlayerLevels(PlayerFolder()); }

std::vector<LevelEntry> LevelCatalog::PlayerLevels(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    // With ec, a folder that does not exist gives an empty range instead of an exception, so a
    // player without levels gets an empty list.
    for (const auto& item : std::filesystem::directory_iterator(folder, ec)) {
        if (item.path().extension() == ".xml" && item.is_regular_file(ec)) files.push_back(item.path());
    }
    // Directory iteration has no specified order, so sorting is what keeps the list the same from
    // call to call.
    std::sort(files.begin(), files.end());
    std::vector<LevelEntry> levels;
    for (const auto& file : files) {
        LevelEntry entry = ReadFile(file);
        entry.playerLevel = true;
        // Overrides whatever the file says, and so must follow ReadFile; otherwise a player's file
        // could set its own payout.
        entry.coins = 0;
        // A file with no usable title still gets a name to show, taken from its file name; the
        // fault stays in the entry.
        if (entry.title.empty()) entry.title = file.stem().string().substr(0, kMaxTitle);
        levels.push_back(std::move(entry));
    }
    return levels;
}

}  // namespace game
