/*
 * Checks that the vehicle reader turns damaged text into a definition that can still be driven
 * plus a list of errors, and that the catalog logs those errors and still hands out a vehicle. The
 * reader tests load a bundled file as text, alter it in memory and parse it, with a
 * default-constructed VehicleDefinition as the source of the expected fallback values. The catalog
 * test instead writes a file under a temporary assets root and goes through VehicleCatalog::Get.
 * The attribute texts being replaced must occur literally in the bundled files, so editing vehicle
 * 3 or 4 can break these tests.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "engine/AssetsRoot.h"
#include "engine/Engine.h"
#include "engine/EngineConfig.h"
#include "engine/Log.h"
#include "vehicle/VehicleCatalog.h"
#include "vehicle/VehicleDefinition.h"

using vehicle::ParseVehicleDefinition;
using vehicle::VehicleCatalog;
using vehicle::VehicleDefinition;

namespace {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string GoodFile() { return ReadFile(VehicleCatalog::FileFor(4)); }

// Changes the first occurrence only. When `from` is absent the expectation fails but the text
// comes back unchanged, so the calling test goes on and may report further failures that follow
// from it.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

TEST(VehicleDefinitions, EveryBundledFileReadsCleanAndPerformanceGrowsWithTheIndex) {
    const VehicleDefinition defaults;
    // Starting from zero makes the first file prove a positive top speed and power-to-weight.
    // Later files must beat the one before on both, while grip may stay level.
    float lastTopSpeed = 0, lastPowerToWeight = 0, lastGrip = 0;
    for (int i = 0; i < VehicleCatalog::kCount; ++i) {
        SCOPED_TRACE(i);
        auto result = ParseVehicleDefinition(ReadFile(VehicleCatalog::FileFor(i)), "file");
        EXPECT_TRUE(result.usable);
        EXPECT_TRUE(result.errors.empty()) << result.errors.front();
        const VehicleDefinition& d = result.definition;
        EXPECT_GT(d.topSpeed, lastTopSpeed);
        EXPECT_GT(d.power / d.mass, lastPowerToWeight);
        EXPECT_GE(d.grip, lastGrip);
        lastTopSpeed = d.topSpeed;
        lastPowerToWeight = d.power / d.mass;
        lastGrip = d.grip;
    }
    // The built-in default is the starter bike, so a broken file 0 changes nothing.
    auto first = ParseVehicleDefinition(ReadFile(VehicleCatalog::FileFor(0)), "file").definition;
    EXPECT_EQ(first.mass, defaults.mass);
    EXPECT_EQ(first.topSpeed, defaults.topSpeed);
    EXPECT_EQ(first.suspensionTravel, defaults.suspensionTravel);
}

struct BadField {
    const char* from;
    const char* to;
    const char* message;  // expected in the single error
};

// Edits to vehicle 4 and the error they must cause. "130kg" shows that trailing characters spoil a
// number, and 1e30 that a value a float can hold is still bounded. A removed attribute and an
// empty name both count as missing.
const BadField kBadFields[] = {
    {"mass=\"130\"", "mass=\"-5\"", "vehicle_04.xml: body/mass \"-5\" is out of range"},
    {"mass=\"130\"", "mass=\"heavy\"", "body/mass \"heavy\" is not a number"},
    {"mass=\"130\"", "mass=\"130kg\"", "body/mass \"130kg\" is not a number"},
    {"mass=\"130\"", "mass=\"nan\"", "body/mass \"nan\" is not a number"},
    {"mass=\"130\"", "", "body/mass is missing"},
    {"count=\"2\"", "count=\"0\"", "wheels/count \"0\" is not 2 or 4"},
    {"topSpeed=\"28\"", "topSpeed=\"1e30\"", "engine/topSpeed \"1e30\" is out of range"},
    {"style=\"bike\"", "style=\"tank\"", "look/style \"tank\" is not a known style"},
    {"body=\"#f2d21e\"", "body=\"yellow\"", "look/body \"yellow\" is not a #rrggbb colour"},
    {"name=\"Motocross\"", "name=\"\"", "vehicle_04.xml: name is missing"},
};

TEST(VehicleDefinitions, ABadFieldIsNamedOnceAndTakesItsDefault) {
    const VehicleDefinition defaults;
    const auto good = ParseVehicleDefinition(GoodFile(), "vehicle_04.xml").definition;
    for (const BadField& c : kBadFields) {
        SCOPED_TRACE(c.to);
        auto result = ParseVehicleDefinition(Replace(GoodFile(), c.from, c.to), "vehicle_04.xml");
        EXPECT_TRUE(result.usable);
        // Has to be the fatal form, because the next lines read errors[0]. Requiring exactly one
        // error also shows that a bad field sets off no complaints about its neighbours.
        ASSERT_EQ(result.errors.size(), 1u);
        EXPECT_NE(result.errors[0].find(c.message), std::string::npos) << result.errors[0];
        EXPECT_NE(result.errors[0].find("the default is used"), std::string::npos);
    }
    // The fallback is per field: mass takes the default while the top speed still comes from the
    // file.
    auto negative = ParseVehicleDefinition(Replace(GoodFile(), "mass=\"130\"", "mass=\"-5\""), "f").definition;
    EXPECT_EQ(negative.mass, defaults.mass);
    EXPECT_EQ(negative.topSpeed, good.topSpeed);
}

TEST(VehicleDefinitions, AFourWheelerNeedsATrack) {
    std::string quad = ReadFile(VehicleCatalog::FileFor(3));
    // The file's 0.95 becomes 0 while its four wheels stay, so the reader has to put a track of at
    // least 0.4 in its place.
    auto result = ParseVehicleDefinition(Replace(quad, "track=\"0.95\"", "track=\"0\""), "vehicle_03.xml");
    ASSERT_EQ(result.errors.size(), 1u);
    EXPECT_NE(result.errors[0].find("wheels/track"), std::string::npos);
    EXPECT_GE(result.definition.track, 0.4f);
}

TEST(VehicleDefinitions, AnUnreadableFileGivesTheDefaultVehicle) {
    const VehicleDefinition defaults;
    // In turn: no text, an unclosed tag, well-formed XML with a different root, and control bytes.
    // These fail as whole documents, so usable is false, whereas a single bad field leaves it
    // true.
    for (const char* text : {"", "<vehicle", "<car/>", "\x01\x02garbage"}) {
        SCOPED_TRACE(text);
        auto result = ParseVehicleDefinition(text, "vehicle_07.xml");
        EXPECT_FALSE(result.usable);
        ASSERT_EQ(result.errors.size(), 1u);
        // A backward search from position 0 can match only at the start, so this is a prefix test.
        EXPECT_EQ(result.errors[0].rfind("vehicle_07.xml: ", 0), 0u) << result.errors[0];
        EXPECT_EQ(result.definition.name, defaults.name);
    }
}

TEST(VehicleCatalog, AMissingFileOrIndexIsLoggedAndTheDefaultVehicleUsed) {
    engine::Engine engine{engine::EngineConfig::Ephemeral()};
    engine::LogCapture log;
    auto root = std::filesystem::temp_directory_path() / "rampline-vehicles-missing";
    auto dir = root / "vehicles";
    std::filesystem::create_directories(dir);
    // Vehicle 4's text goes under index 1 with a bad grip, and index 0 gets no file. The temporary
    // stream closes at the end of the statement, so the file is complete before the catalog reads
    // it.
    std::ofstream(dir / "vehicle_01.xml") << Replace(GoodFile(), "grip=\"1.9\"", "grip=\"-1\"");
    engine::SetAssetsRoot(root);
    EXPECT_EQ(VehicleCatalog::Get(0).name, VehicleDefinition{}.name);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "vehicle_00.xml: cannot be opened; the default vehicle is used"));
    EXPECT_EQ(VehicleCatalog::Get(1).name, "Motocross");
    EXPECT_EQ(VehicleCatalog::Get(1).grip, VehicleDefinition{}.grip);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "vehicle_01.xml: handling/grip \"-1\" is out of range"));
    // Asking again must not log again: the count stays at 2, one error for the absent file 0 and
    // one for the grip in file 1. Index 99 is asked for after the count because it logs another.
    VehicleCatalog::Get(1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
    EXPECT_EQ(VehicleCatalog::Get(99).name, VehicleDefinition{}.name);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "vehicle 99 does not exist"));
    std::filesystem::remove_all(root);
}

// Seeded random mutations of a good file: whatever the reader is given, it returns a
// definition inside the ranges the dynamics relies on, and explains every departure.
TEST(VehicleDefinitions, SurvivesRandomMutationsOfAGoodFile) {
    const std::string good = GoodFile();
    const std::string alphabet = "<>/=\"' -.e0123456789#abcxyz\n\t&;";
    // The fixed seed repeats the same edits when the test is run again, so a failing text can be
    // reproduced.
    std::mt19937 random(20261224);
    for (int round = 0; round < 4000; ++round) {
        std::string text = good;
        int edits = 1 + static_cast<int>(random() % 6);
        // The emptiness check protects the modulo by text.size() below.
        for (int e = 0; e < edits && !text.empty(); ++e) {
            std::size_t at = random() % text.size();
            switch (random() % 4) {
                case 0: text[at] = alphabet[random() % alphabet.size()]; break;
                case 1: text.erase(at, 1 + random() % 12); break;
                case 2: text.insert(at, 1, alphabet[random() % alphabet.size()]); break;
                // Copies up to 23 characters from one place to another, which can double
                // attributes or tags. The start lies below the size, so substr cannot throw.
                default: text.insert(at, text.substr(random() % text.size(), random() % 24)); break;
            }
        }
        auto result = ParseVehicleDefinition(text, "fuzz.xml");
        const VehicleDefinition& d = result.definition;
        ASSERT_TRUE(std::isfinite(d.mass) && d.mass >= 20 && d.mass <= 5000) << text;
        ASSERT_TRUE(d.wheels == 2 || d.wheels == 4) << text;
        ASSERT_TRUE(d.wheels == 2 || d.track >= 0.4f) << text;
        ASSERT_TRUE(d.topSpeed >= 1 && d.wheelRadius >= 0.1f && d.suspensionTravel >= 0.05f) << text;
        // An edit may do no harm, so a changed text without errors is accepted. Errors that do
        // appear must start with the file name.
        if (text != good && !result.errors.empty()) {
            for (const std::string& error : result.errors) ASSERT_EQ(error.rfind("fuzz.xml: ", 0), 0u) << error;
        }
    }
}

}  // namespace
