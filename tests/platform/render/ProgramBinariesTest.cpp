// The folder of shader program binaries: a binary kept is found again by a later start, and a
// damaged or foreign file is never handed to the driver.
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "render/ProgramBinaries.h"

namespace {

namespace fs = std::filesystem;

// Gives each test a folder path of its own, built from the process id and the test's name, so
// tests running at once don't share files. The fixture only names the folder and clears it before
// and after; creating it is left to the code under test.
struct ProgramBinariesTest : ::testing::Test {
    fs::path dir = fs::temp_directory_path() /
                   ("rampline-binaries-" + std::to_string(getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override { fs::remove_all(dir); }
    void TearDown() override { fs::remove_all(dir); }

    // A count other than one fails the test without stopping it, so the empty case returns an
    // empty path instead of calling front() on an empty vector.
    fs::path OnlyFile() const {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(dir)) files.push_back(entry.path());
        EXPECT_EQ(files.size(), 1u);
        return files.empty() ? fs::path() : files.front();
    }
};

// The bytes include a zero and a value above 127, which would show up a store that treated them as
// a C string or as text.
const render::ProgramBinary kBinary{0x8740, {1, 2, 3, 250, 0, 7}};

TEST_F(ProgramBinariesTest, AKeptBinaryIsFoundByTheNextStartUnderItsKeyOnly) {
    const auto key = render::ProgramBinaries::Key("llvmpipe\n4.5", "vertex", "fragment");
    {
        // This store is gone before the next one opens the folder, so what the second finds must
        // have come from disk.
        render::ProgramBinaries store(dir / "shaders");  // made on the first keep
        EXPECT_FALSE(store.Find(key));
        store.Keep(key, kBinary);
        EXPECT_EQ(store.kept(), 1);
    }
    render::ProgramBinaries later(dir / "shaders");
    const auto found = later.Find(key);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->format, kBinary.format);
    EXPECT_EQ(found->bytes, kBinary.bytes);
    EXPECT_EQ(later.found(), 1);
    EXPECT_FALSE(later.Find(key + 1));

    // Forget also takes back the hit: found() drops from 1 to 0.
    later.Forget(key);  // the driver refused it
    EXPECT_EQ(later.found(), 0);
    EXPECT_FALSE(later.Find(key));
}

TEST(ProgramBinaryKey, ChangesWithTheDriverAndWhereOneSourceEndsAndTheNextBegins) {
    using render::ProgramBinaries;
    const auto key = ProgramBinaries::Key("llvmpipe\n4.5", "ab", "c");
    EXPECT_EQ(key, ProgramBinaries::Key("llvmpipe\n4.5", "ab", "c"));
    EXPECT_NE(key, ProgramBinaries::Key("llvmpipe\n4.6", "ab", "c"));
    // Both pairs join to "abc", so a key made from the plain concatenation would be the same for
    // both.
    EXPECT_NE(key, ProgramBinaries::Key("llvmpipe\n4.5", "a", "bc"));
    EXPECT_NE(key, ProgramBinaries::Key("llvmpipe\n4.5", "ab", "d"));
}

TEST_F(ProgramBinariesTest, ADamagedFileIsNotHandedOutAndIsRemoved) {
    struct Damage {
        const char* what;
        void (*apply)(std::string&);
    };
    const Damage damages[] = {
        {"cut short", [](std::string& s) { s.resize(s.size() - 2); }},
        {"a byte changed", [](std::string& s) { s.back() ^= 0x5a; }},
        {"another program's magic", [](std::string& s) { s[0] = 'X'; }},
        {"empty", [](std::string& s) { s.clear(); }},
        {"a byte more", [](std::string& s) { s += '!'; }},
    };
    const auto key = render::ProgramBinaries::Key("driver", "v", "f");
    for (const Damage& damage : damages) {
        // Every round reuses the folder and key; the removal checked below is what leaves OnlyFile
        // a single file next time.
        render::ProgramBinaries store(dir);
        store.Keep(key, kBinary);
        const fs::path file = OnlyFile();
        std::string content;
        {
            std::ifstream in(file, std::ios::binary);
            content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        damage.apply(content);
        // The temporary stream closes at the end of this statement, so the damaged content is
        // written out before Find reads it.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << content;
        EXPECT_FALSE(store.Find(key)) << damage.what;
        EXPECT_FALSE(fs::exists(file)) << damage.what;
        EXPECT_EQ(store.found(), 0) << damage.what;
    }
}

TEST_F(ProgramBinariesTest, AFolderThatCannotBeMadeLeavesTheProgramUncached) {
    // With a regular file at this path, no "shaders" folder can be created beneath it. Keep has to
    // take that without throwing, and count nothing.
    std::ofstream(dir) << "a file where the folder would be";
    render::ProgramBinaries store(dir / "shaders");
    const auto key = render::ProgramBinaries::Key("driver", "v", "f");
    store.Keep(key, kBinary);
    EXPECT_EQ(store.kept(), 0);
    EXPECT_FALSE(store.Find(key));
}

}  // namespace
