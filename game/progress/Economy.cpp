/*
 * Produces an Economy by starting from the built-in defaults and overwriting a field only once its
 * attribute has parsed completely. ReadFile loads the bytes, Read hands them to an EconomyReader,
 * and that fetches each attribute through One or List, which check the numbers with Amount. Every
 * fault is logged, and also appended to the caller's list when one is given. Current keeps a
 * single result together with the path it came from.
 */
#include "progress/Economy.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>

#include <pugixml.hpp>

#include "engine/AssetsRoot.h"
#include "engine/Log.h"
#include "vehicle/VehicleCatalog.h"

namespace game {
namespace {

int LineAt(std::string_view text, std::ptrdiff_t offset) {
    const auto end = text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, static_cast<std::ptrdiff_t>(text.size()));
    return 1 + static_cast<int>(std::count(text.begin(), end, '\n'));
}

// The whole word has to be a number: from_chars stops at the first character it cannot use, so
// "12x" fails the end test, and "+5" fails because a plus sign is not accepted. A value too large
// for int comes back as an error code, not as a wrapped number.
std::optional<int> Amount(std::string_view word, int least = 0) {
    int value = 0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (word.empty() || ec != std::errc{} || end != word.data() + word.size()) return std::nullopt;
    if (value < least || value > Economy::kMaxAmount) return std::nullopt;
    return value;
}

// Reads the attributes of the economy's elements into fields, each fault noted and the field
// left at its built-in value.
class EconomyReader {
public:
    EconomyReader(std::string_view text, const std::string& fileName, std::vector<std::string>* faults)
        : text_(text), fileName_(fileName), faults_(faults) {}

    Economy Read() {
        Economy economy;
        pugi::xml_document doc;
        const pugi::xml_parse_result parsed =
            doc.load_buffer(text_.data(), text_.size(), pugi::parse_default, pugi::encoding_utf8);
        if (!parsed) {
            Note(fileName_ + ":" + std::to_string(LineAt(text_, parsed.offset)) + ": not well-formed XML: " +
                 parsed.description() + "; every price and reward keeps its built-in value");
            return economy;
        }
        const pugi::xml_node root = doc.document_element();
        if (std::string_view(root.name()) != "economy") {
            Note(fileName_ + ":1: the root is <economy>; every price and reward keeps its built-in value");
            return economy;
        }
        // A missing element gives a null node, whose attributes are null as well, so One and List
        // return early and the fields keep their defaults without a fault.
        const pugi::xml_node prices = root.child("prices");
        // Equal bounds ask for an exact count: six rider prices pass, five or seven are refused.
        List(prices, "prices", "riders", economy.riderPrices, Economy::kRiders, Economy::kRiders);
        List(prices, "prices", "vehicles", economy.vehiclePrices, vehicle::VehicleCatalog::kCount,
             vehicle::VehicleCatalog::kCount);
        const pugi::xml_node rewards = root.child("rewards");
        One(rewards, "rewards", "welcome", economy.welcomeBonus);
        List(rewards, "rewards", "daily", economy.dailyRewards, Economy::kDailySlots, Economy::kDailySlots);
        One(rewards, "rewards", "video", economy.videoCoins);
        List(rewards, "rewards", "social", economy.socialRewards, Economy::kSocialRewards, Economy::kSocialRewards);
        const pugi::xml_node freeRoam = root.child("freeRoam");
        List(freeRoam, "freeRoam", "seconds", economy.freeRoamSeconds, 1, 8, 1);  // a run lasts a second at least
        List(freeRoam, "freeRoam", "targets", economy.freeRoamTargets, 1, 8);
        List(freeRoam, "freeRoam", "consolation", economy.freeRoamConsolation, 1, 8);
        One(freeRoam, "freeRoam", "sessionBonus", economy.freeRoamSessionBonus);
        return economy;
    }

private:
    void Note(std::string fault) {
        engine::Log::Error(fault);
        if (faults_) faults_->push_back(std::move(fault));
    }

    void Fault(pugi::xml_node node, const char* element, const char* field, const std::string& what) {
        Note(fileName_ + ":" + std::to_string(LineAt(text_, node.offset_debug())) + ": <economy/" + element +
             ">: attribute '" + field + "': " + what + "; its built-in value is used");
    }

    void One(pugi::xml_node node, const char* element, const char* field, int& value) {
        const pugi::xml_attribute a = node.attribute(field);
        if (!a) return;
        const std::optional<int> amount = Amount(a.value());
        if (!amount) {
            Fault(node, element, field,
                  "expected a whole number of coins from 0 to " + std::to_string(Economy::kMaxAmount) + ", got \"" +
                      std::string(std::string_view(a.value()).substr(0, 40)) + "\"");
            return;
        }
        value = *amount;
    }

    // `least` to `most` numbers, each from `lowest` up.
    void List(pugi::xml_node node, const char* element, const char* field, std::vector<int>& values, int least,
              int most, int lowest = 0) {
        const pugi::xml_attribute a = node.attribute(field);
        if (!a) return;
        std::istringstream in(a.value());
        // Collected apart from `values` and moved in only after every word and the count have
        // passed, so a bad fifth price cannot leave four new prices mixed with the old ones.
        std::vector<int> read;
        std::string word;
        while (in >> word) {
            const std::optional<int> amount = Amount(word, lowest);
            if (!amount) {
                Fault(node, element, field,
                      "\"" + word.substr(0, 20) + "\" is not a whole number from " + std::to_string(lowest) + " to " +
                          std::to_string(Economy::kMaxAmount));
                return;
            }
            read.push_back(*amount);
        }
        // A blank attribute yields no words, so count is 0 and a list with a lower bound of 1
        // refuses it.
        const int count = static_cast<int>(read.size());
        if (count < least || count > most) {
            const std::string wanted = least == most ? std::to_string(least)
                                                     : std::to_string(least) + " to " + std::to_string(most);
            Fault(node, element, field, "expected " + wanted + " numbers, got " + std::to_string(count));
            return;
        }
        values = std::move(read);
    }

    // The view and the reference below borrow the caller's text and file name, so both must
    // outlive the reader; Economy::Read uses it up within one expression.
    std::string_view text_;
    const std::string& fileName_;
    std::vector<std::string>* faults_;
};

}  // namespace

Economy Economy::Read(std::string_view text, const std::string& fileName, std::vector<std::string>* faults) {
    return EconomyReader(text, fileName, faults).Read();
}

Economy Economy::ReadFile(const std::filesystem::path& file, std::vector<std::string>* faults) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        const std::string fault = file.string() + ": cannot be opened; every price and reward keeps its built-in value";
        engine::Log::Error(fault);
        if (faults) faults->push_back(fault);
        return {};
    }
    // The extra parentheses round the first argument keep this from being parsed as a function
    // declaration.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return Read(text, file.string(), faults);
}

// The static is assigned in place, so the returned reference stays valid after a new read, but its
// values change then; do not hold pointers into its vectors across calls.
const Economy& Economy::Current() {
    static std::filesystem::path readFrom;
    static Economy economy;
    static bool read = false;
    const std::filesystem::path file = engine::AssetPath("economy.xml");
    if (!read || file != readFrom) {
        economy = ReadFile(file);
        readFrom = file;
        // Set even when the read failed, so a missing file is reported once and the defaults are
        // served until the path changes.
        read = true;
    }
    return economy;
}

}  // namespace game
