/*
 * Exercises the preferences store against real files: typed values and their round trips, grouped
 * writes, recovery from damaged files, locking, and disks that are full or read-only. Each test
 * works in its own temporary directory and opens the store by path, often closing and reopening it
 * to see what reached the disk. A file can be held by one store at a time, so the first must be
 * destroyed before the next is opened. Whatever changes the whole process, such as a crash, a
 * resource limit or a mount, happens in a forked child that reports back to the test.
 */
#include "engine/prefs/PreferencesStore.h"

#include "engine/Log.h"
#include "ChildChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <random>
#include <string>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sched.h>
#include <unistd.h>
#include <vector>

namespace engine {

// Lets the test framework print a status by name when a check fails; it is found through the
// namespace of its argument, so it has to stay in this one. The names are indexed by the enum's
// value and must keep its order.
void PrintTo(PreferencesStore::OpenStatus status, std::ostream* out) {
    const char* names[] = {"Opened", "Recovered", "Locked", "Failed", "ReadOnly"};
    *out << names[static_cast<int>(status)];
}

namespace {
namespace fs = std::filesystem;
using Status = PreferencesStore::OpenStatus;

// Reads in binary so that bytes can be compared exactly. A file that cannot be opened reads as an
// empty string.
std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
    // The stream is a temporary, so the bytes are flushed and the file closed by the end of the
    // statement.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Runs `body` in a forked child and returns its exit code (or 100 + signal when it died).
int RunInChild(const std::function<int()>& body) {
    const pid_t pid = fork();
    // _exit skips the destructors and exit handlers the child copied from the test runner. The
    // child works on a copy of memory: what the body changes in captured variables, or a failed
    // EXPECT there, never reaches the parent, so only the exit code counts.
    if (pid == 0) _exit(body());
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

using harness::ChildChecks;
using harness::RunChecksInChild;

// Makes `path` read-only for this process: by permissions, or for root (whom permissions do not
// stop) by a read-only bind mount in a mount namespace of its own. Call it in a child.
std::string MakeReadOnly(const fs::path& path) {
    // Returns an empty string on success and otherwise the reason, which callers use to skip. A
    // directory keeps its execute bits, so the files in it can still be reached.
    if (geteuid() != 0) {
        return chmod(path.c_str(), fs::is_directory(path) ? 0555 : 0444) == 0 ? "" : "chmod failed";
    }
    // Mounts are made private throughout the new namespace first; otherwise the read-only mount
    // could spread to the rest of the system.
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        return "no mount namespace for a read-only bind mount here";
    }
    // Two calls are needed because Linux ignores the read-only flag while making a bind mount and
    // takes it only on the remount.
    if (mount(path.c_str(), path.c_str(), nullptr, MS_BIND, nullptr) != 0 ||
        mount(nullptr, path.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
        return "cannot bind-mount " + path.string() + " read-only";
    }
    return {};
}

class PreferencesStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "rampline-prefs-XXXXXX").string();
        // mkdtemp writes the chosen name over the six X's in place, so it needs the string's own
        // buffer, and the path is read from it afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        // Only a path so far; the tests decide what stands there before the store is opened.
        file_ = dir_ / "prefs.db";
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Opens file_ as it is at the time of the call, so a test may point it elsewhere first. A
    // failure is recorded but does not stop the test, and the store may then be null, which is why
    // many callers assert on it.
    std::unique_ptr<PreferencesStore> OpenOk() {
        auto result = PreferencesStore::Open(file_);
        EXPECT_EQ(result.status, Status::Opened) << result.message;
        return std::move(result.store);
    }

    std::vector<fs::path> AsideFiles() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(dir_)) {
            if (entry.path().filename().string().rfind("prefs.db.corrupt-", 0) == 0) found.push_back(entry.path());
        }
        // Sorting puts a moved database before its own "-wal" companion, whose name is the same
        // with more at the end, so the first entry is the database.
        std::sort(found.begin(), found.end());
        return found;
    }

    // Collects what is logged during the test, so a test can demand a warning or the absence of
    // errors.
    LogCapture log_;
    fs::path dir_;
    fs::path file_;
};

TEST_F(PreferencesStoreTest, AbsentKeysYieldDefaults) {
    auto store = OpenOk();
    ASSERT_TRUE(store);
    EXPECT_FALSE(store->HasKey("missing"));
    EXPECT_EQ(store->GetInt("missing"), 0);
    EXPECT_EQ(store->GetInt("missing", -7), -7);
    EXPECT_EQ(store->GetFloat("missing"), 0.0f);
    EXPECT_EQ(store->GetFloat("missing", 2.5f), 2.5f);
    EXPECT_EQ(store->GetString("missing"), "");
    EXPECT_EQ(store->GetString("missing", "fallback"), "fallback");
    EXPECT_EQ(store->File(), file_);
}

TEST_F(PreferencesStoreTest, ReadingAsAnotherTypeYieldsDefault) {
    enum class Type { Int, Float, String };
    struct Case {
        Type written;
        Type read;
    };
    const Case cases[] = {
        {Type::Int, Type::Float},   {Type::Int, Type::String},   {Type::Float, Type::Int},
        {Type::Float, Type::String}, {Type::String, Type::Int}, {Type::String, Type::Float},
    };
    // All cases share one key, so each write also has to replace the type the case before it left
    // behind.
    auto store = OpenOk();
    for (const Case& c : cases) {
        // Two digits name the pair: a String (2) read as an Int (0) is traced as 20.
        SCOPED_TRACE(static_cast<int>(c.written) * 10 + static_cast<int>(c.read));
        // Every value would convert cleanly if the store coerced types.
        switch (c.written) {
            case Type::Int: store->SetInt("k", 12); break;
            case Type::Float: store->SetFloat("k", 12.0f); break;
            case Type::String: store->SetString("k", "12"); break;
        }
        switch (c.read) {
            // The defaults differ from the 12 that was written, so a converted value could not
            // pass for the default.
            case Type::Int: EXPECT_EQ(store->GetInt("k", -1), -1); break;
            case Type::Float: EXPECT_EQ(store->GetFloat("k", 2.0f), 2.0f); break;
            case Type::String: EXPECT_EQ(store->GetString("k", "x"), "x"); break;
        }
        EXPECT_TRUE(store->HasKey("k"));
    }
}

// Edge values written, read back at once, then again after the file is closed and reopened.
TEST_F(PreferencesStoreTest, EdgeValuesRoundTripAndSurviveReopen) {
    const int ints[] = {0, 1, -1, INT_MIN, INT_MAX};
    // Includes both zeros, the smallest normal and subnormal numbers, the largest in each
    // direction and both infinities. These are the values that a detour through text or a careless
    // conversion would spoil.
    const float floats[] = {0.0f,
                            -0.0f,
                            0.1f,
                            -123456.789f,
                            std::numeric_limits<float>::min(),
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::lowest(),
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity()};
    // Quotes, statement fragments and placeholder marks must be stored as plain text. The string
    // with a zero byte is given its length, 3 + 1 + 6 = 10, because it would otherwise end at the
    // zero. The last one is 1 MiB long.
    const std::string strings[] = {"",
                                   "plain",
                                   "it's a \"quote\"",
                                   "'); DROP TABLE preferences; --",
                                   "?1 :name @x $y",
                                   "ünïcødé ラ 🏁",
                                   std::string("nul\0inside", 10),
                                   std::string(1 << 20, 'z')};

    auto check = [&](PreferencesStore& store) {
        // The default of 42 is not among the stored integers, so a missing key cannot look like a
        // match.
        for (size_t i = 0; i < std::size(ints); ++i) EXPECT_EQ(store.GetInt("int" + std::to_string(i), 42), ints[i]);
        for (size_t i = 0; i < std::size(floats); ++i) {
            const float got = store.GetFloat("float" + std::to_string(i), 42.0f);
            EXPECT_EQ(got, floats[i]) << i;
            // 0.0 and -0.0 compare equal, so only the sign bit shows whether the negative zero
            // survived.
            EXPECT_EQ(std::signbit(got), std::signbit(floats[i])) << i;
        }
        // NaN is unequal even to itself and needs a check of its own.
        EXPECT_TRUE(std::isnan(store.GetFloat("nan", 1.0f)));
        for (size_t i = 0; i < std::size(strings); ++i) {
            EXPECT_EQ(store.GetString("string" + std::to_string(i), "default"), strings[i]) << i;
            // The same strings work as keys.
            EXPECT_TRUE(store.HasKey(strings[i])) << i;
            EXPECT_EQ(store.GetInt(strings[i], -1), static_cast<int>(i)) << i;
        }
    };

    {
        // The inner scope closes the store before the file is opened again; a second open while it
        // lives would be refused as locked.
        auto store = OpenOk();
        ASSERT_TRUE(store);
        for (size_t i = 0; i < std::size(ints); ++i) store->SetInt("int" + std::to_string(i), ints[i]);
        for (size_t i = 0; i < std::size(floats); ++i) store->SetFloat("float" + std::to_string(i), floats[i]);
        store->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        for (size_t i = 0; i < std::size(strings); ++i) {
            store->SetString("string" + std::to_string(i), strings[i]);
            store->SetInt(strings[i], static_cast<int>(i));
        }
        check(*store);
    }
    auto reopened = OpenOk();
    ASSERT_TRUE(reopened);
    check(*reopened);
    EXPECT_EQ(log_.Count(LogLevel::Error), 0);
}

TEST_F(PreferencesStoreTest, OverwriteReplacesValueAndType) {
    auto store = OpenOk();
    store->SetInt("volume", 3);
    store->SetInt("volume", 9);
    EXPECT_EQ(store->GetInt("volume"), 9);
    store->SetString("volume", "loud");
    // Only one value exists per key: once the string is stored, the integer 9 is gone and not kept
    // beside it.
    EXPECT_EQ(store->GetInt("volume", -1), -1);
    EXPECT_EQ(store->GetString("volume"), "loud");
}

TEST_F(PreferencesStoreTest, DeleteKeyAndDeleteAll) {
    auto store = OpenOk();
    store->SetInt("best", 1);
    store->SetInt("best_lap", 2);
    store->SetString("name", "driver");

    store->DeleteKey("best");
    EXPECT_FALSE(store->HasKey("best"));
    EXPECT_EQ(store->GetInt("best", -1), -1);
    EXPECT_TRUE(store->HasKey("best_lap"));  // a key sharing the prefix is untouched
    store->DeleteKey("never-written");       // harmless

    store->DeleteAll();
    EXPECT_FALSE(store->HasKey("best_lap"));
    EXPECT_FALSE(store->HasKey("name"));
    store->SetInt("best", 5);  // the store stays usable
    // Closes the file so that the next open reads what is on disk, not what the old store
    // remembers.
    store.reset();
    EXPECT_EQ(OpenOk()->GetInt("best"), 5);
    EXPECT_EQ(log_.Count(LogLevel::Error), 0);
}

// A game that dies without closing the store (and without Save) keeps every committed write.
TEST_F(PreferencesStoreTest, WritesSurviveACrashedProcess) {
    // The parent opens the file only after the child is dead, so the child's hold on it has ended.
    // The deleted key is part of the test: a removal has to survive the crash just as a write
    // does.
    const int code = RunInChild([&] {
        auto result = PreferencesStore::Open(file_);
        if (!result.store) return 1;
        result.store->SetInt("coins", 1234);
        result.store->SetString("car", "red");
        result.store->DeleteKey("car");
        result.store->SetFloat("sensitivity", 0.75f);
        std::abort();  // no destructor, no checkpoint
    });
    // SIGABRT is 6 on Linux, so the expected code is 106; a 1 would mean that the child could not
    // open the store.
    EXPECT_EQ(code, 100 + SIGABRT);
    auto store = OpenOk();
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetInt("coins"), 1234);
    EXPECT_FALSE(store->HasKey("car"));
    EXPECT_EQ(store->GetFloat("sensitivity"), 0.75f);
}

// A write of several keys is one transaction: a refused one (here the last value does not fit)
// leaves every key as it was, even one that would have fitted on its own.
TEST_F(PreferencesStoreTest, SetAllStoresEveryKeyOrNone) {
    auto store = OpenOk();
    ASSERT_TRUE(store->SetAll({{"coins", 900}, {"character", std::string("110000")}, {"volume", 0.5f}}));
    EXPECT_EQ(store->GetInt("coins"), 900);
    EXPECT_EQ(store->GetString("character"), "110000");
    EXPECT_EQ(store->GetFloat("volume"), 0.5f);

    // 64 KiB is far too little for the 1 MiB string that follows, while the coins written in the
    // same call would fit.
    store->LimitSize(64 * 1024);
    EXPECT_FALSE(store->SetAll({{"coins", 100}, {"character", std::string(1 << 20, '1')}}));
    EXPECT_EQ(store->GetInt("coins"), 900) << "the coins went back with the refused unlock";
    EXPECT_EQ(store->GetString("character"), "110000");
    EXPECT_EQ(store->writeProblem(), PreferencesStore::WriteProblem::DiskFull);

    // Raised to 1 GiB, which gives the same keys room. The problem ends because this call saves
    // both keys that were refused, not merely because there is space.
    store->LimitSize(std::int64_t{1} << 30);
    EXPECT_TRUE(store->SetAll({{"coins", 100}, {"character", std::string("111000")}}));
    EXPECT_EQ(store->writeProblem(), PreferencesStore::WriteProblem::None) << "both refused keys are saved now";
    store.reset();
    store = OpenOk();
    EXPECT_EQ(store->GetInt("coins"), 100);
    EXPECT_EQ(store->GetString("character"), "111000");
}

TEST_F(PreferencesStoreTest, SaveCheckpointsWithoutLosingData) {
    auto store = OpenOk();
    store->SetInt("laps", 7);
    // Leaves the store open and usable, with the write-ahead log file still there but cut to
    // nothing; the value written next goes through the log again.
    store->Save();
    EXPECT_EQ(fs::file_size(fs::path(file_.string() + "-wal")), 0u);  // folded into the database
    EXPECT_EQ(store->GetInt("laps"), 7);
    store->SetInt("laps", 8);
    store.reset();
    EXPECT_EQ(OpenOk()->GetInt("laps"), 8);
    EXPECT_EQ(log_.Count(LogLevel::Error), 0);
}

TEST_F(PreferencesStoreTest, CreatesMissingDirectories) {
    // Two directory levels are missing, and opening the store has to create both.
    file_ = dir_ / "profile" / "slot1" / "prefs.db";
    auto store = OpenOk();
    ASSERT_TRUE(store);
    store->SetInt("x", 1);
    EXPECT_TRUE(fs::exists(file_));
}

TEST_F(PreferencesStoreTest, FailsWhenTheDirectoryCannotBeMade) {
    WriteBytes(dir_ / "blocker", "a file where a directory should be");
    file_ = dir_ / "blocker" / "prefs.db";
    auto result = PreferencesStore::Open(file_);
    EXPECT_EQ(result.status, Status::Failed);
    EXPECT_EQ(result.store, nullptr);
    // The message names the part of the path that stands in the way, not the preferences file
    // below it.
    EXPECT_NE(result.message.find((dir_ / "blocker").string() + ": part of that path is a file"), std::string::npos)
        << result.message;
}

TEST_F(PreferencesStoreTest, APathThatIsNotAFileIsRefusedByName) {
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"a directory", [&] { fs::create_directory(file_); }},
        {"a link to nothing", [&] { fs::create_symlink(dir_ / "gone.db", file_); }},
    };
    for (const auto& [what, make] : cases) {
        make();
        auto result = PreferencesStore::Open(file_);
        EXPECT_EQ(result.status, Status::Failed) << what;
        // rfind from position 0 matches only at the start, so the message has to begin with the
        // path and the kind of thing found there.
        EXPECT_EQ(result.message.rfind(file_.string() + " is not a file: it is " + what, 0), 0u) << result.message;
        // Clears the way for the next case; for the link this removes the link itself.
        fs::remove(file_);
    }
}

// Writes a real preferences database with enough rows to span many pages.
void MakeDatabase(const fs::path& file) {
    // About 2000 * 200 = 400,000 bytes of values, or roughly a hundred pages of 4 KiB, so cutting
    // or overwriting part of the file hits real content. Save moves everything into the main file,
    // which matters because the callers damage that file alone and the log beside it is deleted.
    auto result = PreferencesStore::Open(file);
    for (int i = 0; i < 2000; ++i) result.store->SetString("key" + std::to_string(i), std::string(200, 'v'));
    result.store->Save();
}

TEST_F(PreferencesStoreTest, CorruptFilesAreMovedAsideAndTheStoreStartsEmpty) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> damage;
        bool withWal;  // leave a -wal file beside the damaged one
    };
    const Case cases[] = {
        {"text file", [](const fs::path& f) { WriteBytes(f, "volume=7\nname=driver\n"); }, false},
        {"random bytes",
         [](const fs::path& f) {
             // The fixed seed makes the same bytes on every run, so a failure can be repeated.
             std::mt19937 rng(7);
             std::string bytes(64 * 1024, '\0');
             for (char& b : bytes) b = static_cast<char>(rng());
             WriteBytes(f, bytes);
         },
         true},
        {"database truncated to half",
         [](const fs::path& f) {
             MakeDatabase(f);
             fs::resize_file(f, fs::file_size(f) / 2);
         },
         false},
        {"database truncated inside its header",
         [](const fs::path& f) {
             MakeDatabase(f);
             // An SQLite header is 100 bytes long, so 40 leaves it incomplete.
             fs::resize_file(f, 40);
         },
         false},
        {"database with a page overwritten",
         [](const fs::path& f) {
             MakeDatabase(f);
             std::string bytes = ReadBytes(f);
             // Overwrites bytes 12288 to 16383, the fourth page at 4 KiB a page. The header stays
             // intact, so the damage can be found only by looking at the contents.
             std::fill(bytes.begin() + 4096 * 3, bytes.begin() + 4096 * 4, '\xff');
             WriteBytes(f, bytes);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case from an empty directory; files moved aside by the case before it would
        // otherwise be taken for this one's.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        log_.Clear();
        c.damage(file_);
        // Removes the companions the database may have left, so that the damaged file stands
        // alone. The junk log is then written only for the case that wants one.
        fs::remove(file_.string() + "-wal");
        fs::remove(file_.string() + "-shm");
        if (c.withWal) WriteBytes(file_.string() + "-wal", "not a wal");
        // Has to be read before the open, which moves the file away and puts a new one in its
        // place.
        const std::string original = ReadBytes(file_);

        auto result = PreferencesStore::Open(file_);
        ASSERT_EQ(result.status, Status::Recovered) << result.message;
        ASSERT_TRUE(result.store);

        const auto aside = AsideFiles();
        ASSERT_FALSE(aside.empty());
        EXPECT_EQ(ReadBytes(aside[0]), original);  // kept, byte for byte
        if (c.withWal) {
            EXPECT_EQ(ReadBytes(aside[0].string() + "-wal"), "not a wal");
        }
        EXPECT_TRUE(log_.Contains(LogLevel::Warning, "moved aside"));
        EXPECT_TRUE(log_.Contains(LogLevel::Warning, aside[0].string()));
        EXPECT_NE(result.message.find(aside[0].string()), std::string::npos) << result.message;

        // One of the keys MakeDatabase writes, so its absence shows that the new store was not
        // filled from the damaged one.
        EXPECT_FALSE(result.store->HasKey("key1"));
        result.store->SetInt("fresh", 1);
        result.store.reset();
        auto again = OpenOk();
        ASSERT_TRUE(again);
        EXPECT_EQ(again->GetInt("fresh"), 1);
        // Opening once more must not move anything else, so the number of files aside stays the
        // same.
        EXPECT_EQ(AsideFiles().size(), aside.size());  // the new file is sound
    }
}

TEST_F(PreferencesStoreTest, RepeatedRecoveriesKeepEveryMovedAsideFile) {
    for (int i = 0; i < 3; ++i) {
        WriteBytes(file_, "garbage " + std::to_string(i));
        // Clears any log left by the store of the previous round, which would otherwise lie beside
        // the new garbage and could be moved aside and counted too.
        fs::remove(file_.string() + "-wal");
        auto result = PreferencesStore::Open(file_);
        EXPECT_EQ(result.status, Status::Recovered);
    }
    const auto aside = AsideFiles();
    ASSERT_EQ(aside.size(), 3u);
    std::vector<std::string> contents;
    for (const auto& f : aside) contents.push_back(ReadBytes(f));
    // The order of the file names need not be the order in which the files were moved, so the
    // contents are sorted before they are compared.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"garbage 0", "garbage 1", "garbage 2"}));
}

TEST_F(PreferencesStoreTest, AStoreHeldByAnotherProcessIsLocked) {
    // Two pipes keep the processes in step: on the first the child says whether it holds the
    // store, on the second the parent tells it to let go.
    int ready[2], release[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(release), 0);
    const pid_t pid = fork();
    if (pid == 0) {
        auto result = PreferencesStore::Open(file_);
        if (result.store) result.store->SetInt("owner", 1);
        const char ok = result.store ? 'y' : 'n';
        (void)!write(ready[1], &ok, 1);
        // Blocks until the parent writes, which keeps the store open in the child during the
        // parent's attempt.
        char done;
        (void)!read(release[0], &done, 1);
        _exit(0);
    }
    char ok = 0;
    // Waits for the child's answer, so the parent cannot get to the file first.
    ASSERT_EQ(read(ready[0], &ok, 1), 1);
    ASSERT_EQ(ok, 'y');

    auto locked = PreferencesStore::Open(file_);
    EXPECT_EQ(locked.status, Status::Locked);
    EXPECT_EQ(locked.store, nullptr);
    EXPECT_EQ(locked.message,
              "Preferences file " + file_.string() + " is in use by another running copy of Rampline");
    // A file in use must not be mistaken for a damaged one and moved away under its owner.
    EXPECT_TRUE(AsideFiles().empty());

    (void)!write(release[1], "x", 1);
    int status = 0;
    // The child's hold ends with its process, so the parent waits for that before it opens the
    // file.
    waitpid(pid, &status, 0);
    for (int fd : {ready[0], ready[1], release[0], release[1]}) close(fd);

    auto store = OpenOk();
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetInt("owner"), 1);  // the file is intact
}

// A separate case from the one with two processes, because some file locks belong to the process
// and would let it open the same file again. The refused attempt must also leave the first store
// working.
TEST_F(PreferencesStoreTest, OpeningTheSameFileTwiceInOneProcessIsLocked) {
    auto first = OpenOk();
    first->SetInt("a", 1);
    auto second = PreferencesStore::Open(file_);
    EXPECT_EQ(second.status, Status::Locked);
    EXPECT_EQ(second.store, nullptr);
    EXPECT_EQ(first->GetInt("a"), 1);
    first.reset();
    auto third = OpenOk();
    ASSERT_TRUE(third);
    EXPECT_EQ(third->GetInt("a"), 1);
}

// A write that the file system refuses (here: a file size limit) fails, is logged as an error,
// and the store keeps its old value and keeps working.
TEST_F(PreferencesStoreTest, RefusedWritesAreLoggedNotFatal) {
    // Runs in a child because the limit and the ignored signal apply to the whole process. Each
    // check has its own exit code, so the number tells which step failed.
    const int code = RunInChild([&] {
        LogCapture capture;
        auto result = PreferencesStore::Open(file_);
        if (!result.store) return 1;
        PreferencesStore& store = *result.store;
        store.SetString("name", "before");
        // Going over the file size limit raises SIGXFSZ, which ends the process by default.
        // Ignored, it turns into a failed write that the store can report.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        rlimit small = limit;
        // Only the soft limit is lowered; the hard one stays as it was, so the old limit can be
        // put back below without privileges.
        small.rlim_cur = 64 * 1024;
        setrlimit(RLIMIT_FSIZE, &small);
        if (store.SetString("name", std::string(1 << 20, 'x'))) return 5;
        if (!capture.Contains(LogLevel::Error, "name")) return 2;
        if (store.GetString("name") != "before") return 3;
        setrlimit(RLIMIT_FSIZE, &limit);
        if (!store.SetString("name", "after") || store.GetString("name") != "after") return 4;
        if (store.writeProblem() != PreferencesStore::WriteProblem::None) return 6;
        return 0;
    });
    EXPECT_EQ(code, 0);
    // The parent reads the file itself, which shows that the write after the refusal really
    // reached the disk.
    EXPECT_EQ(OpenOk()->GetString("name"), "after");
}

// A full disk, by the store's own size limit and, where a mount namespace can be had, by a tiny
// real file system: every refused write says so, the old values stay, the cause is logged once
// and named with the directory, and the problem ends once every refused key is saved.
TEST_F(PreferencesStoreTest, AFullDiskRefusesWritesKeepsValuesAndSaysSoOnce) {
    // Shared by both kinds of full disk; results go into checks because one of them runs in a
    // child, and `how` marks which of the two failed.
    auto fill = [](PreferencesStore& store, ChildChecks& checks, const std::string& dir, const char* how) {
        const std::string on = std::string(how) + ": ";
        LogCapture capture;
        checks.Expect(store.SetInt("coins", 41), on + "the first write");
        int refused = 0;
        // 400 values of 4000 bytes come to 1.6 MB, far beyond either limit, so the loop normally
        // ends at the third refusal. Three are needed to show that the cause is not logged again
        // for each write.
        for (int i = 0; i < 400 && refused < 3; ++i) {
            const std::string key = "filler" + std::to_string(i);
            if (store.SetString(key, std::string(4000, 'f'))) continue;
            ++refused;
            checks.Expect(!store.HasKey(key), on + "a refused write stores nothing");
        }
        checks.Expect(refused == 3, on + "writes refused on a full disk");
        checks.Expect(store.writeProblem() == PreferencesStore::WriteProblem::DiskFull, on + "kind");
        checks.Expect(store.writeProblemMessage() == "the disk holding " + dir + " is full",
                      on + "message " + store.writeProblemMessage());
        checks.Expect(capture.Count(LogLevel::Error) == 1, on + "logged once, not per write");
        // A small change may still fit in a page already there; either way the answer is true.
        const bool saved = store.SetInt("coins", 42);
        checks.Expect(store.GetInt("coins") == (saved ? 42 : 41), on + "the write's answer matches the store");
    };

    {
        auto store = OpenOk();
        ASSERT_TRUE(store);
        ChildChecks checks;
        store->LimitSize(64 * 1024);
        fill(*store, checks, dir_.string(), "size limit");
        store->LimitSize(std::int64_t{1} << 30);
        EXPECT_TRUE(store->SetInt("coins", 42));
        // Space is back and the coins are saved, but the problem is about the filler keys that
        // were refused and still are not stored.
        EXPECT_EQ(store->writeProblem(), PreferencesStore::WriteProblem::DiskFull) << "the refused keys are unsaved";
        // Deleting a refused key settles it as well as saving it would. All 400 are deleted
        // because fill does not say which were refused, and deleting an absent key does no harm.
        for (int i = 0; i < 400; ++i) store->DeleteKey("filler" + std::to_string(i));
        EXPECT_EQ(store->writeProblem(), PreferencesStore::WriteProblem::None);
        EXPECT_EQ(store->writeProblemMessage(), "");
        EXPECT_EQ(checks.failures, "");
    }

    const fs::path disk = dir_ / "disk";
    fs::create_directory(disk);
    // The mount is made in a child to keep it away from the test process. Where it is not
    // permitted, the reason comes back in `skipped` and not as a failure.
    ChildChecks real = RunChecksInChild([&](ChildChecks& checks) {
        if (std::string why = harness::MountSmallDisk(disk, "256k"); !why.empty()) {
            checks.skipped = why;
            return;
        }
        auto result = PreferencesStore::Open(disk / "prefs.db");
        checks.Expect(result.status == Status::Opened, "opens on the small disk: " + result.message);
        if (result.store) fill(*result.store, checks, disk.string(), "tmpfs");
    });
    EXPECT_EQ(real.failures, "");
    // Comes last so that failures from the first half are still reported when the second could not
    // run.
    if (!real.skipped.empty()) GTEST_SKIP() << "the size limit was checked; the real full disk not: " << real.skipped;
}

// A disk that is full when the game starts: the store opens for reading, and once space comes
// back it writes again, with no write needed to notice (the banner goes by RetryOpen alone) or
// through the next write; a key refused meanwhile stays a problem until it is written.
TEST_F(PreferencesStoreTest, AStoreOpenedOnAFullDiskWritesAgainOnceThereIsRoom) {
    const fs::path disk = dir_ / "disk";
    fs::create_directory(disk);
    ChildChecks checks = RunChecksInChild([&](ChildChecks& check) {
        if (std::string why = harness::MountSmallDisk(disk, "256k"); !why.empty()) {
            check.skipped = why;
            return;
        }
        const fs::path file = disk / "prefs.db";
        // Creates the database while there is room and closes it by the end of the statement, so
        // the later opens find a valid file and nobody holding it.
        PreferencesStore::Open(file).store->SetInt("coins", 41);
        const fs::path filler = disk / "filler";
        auto fill = [&] {
            std::ofstream out(filler, std::ios::binary);
            const std::string block(4096, 'f');
            // Writes blocks of 4 KiB until the stream fails, which happens when the disk has no
            // room left. The file stays behind and holds the space until it is removed.
            while (out.write(block.data(), block.size())) {}
        };
        auto afterASecond = [] { usleep(1'100'000); };  // retries come at most once a second
        // The second round finds the filler already removed and the first round's store closed, so
        // it fills the disk again and opens the same file.
        for (const bool refusedWrite : {false, true}) {
            const std::string on = refusedWrite ? "with a refused write: " : "without a write: ";
            fill();
            auto result = PreferencesStore::Open(file);
            check.Expect(result.status == Status::ReadOnly, on + "opens for reading: " + result.message);
            if (!result.store) return;
            PreferencesStore& store = *result.store;
            check.Expect(store.writeProblem() == PreferencesStore::WriteProblem::DiskFull, on + "the disk is full");
            if (refusedWrite) check.Expect(!store.SetInt("coins", 42), on + "refused while full");
            fs::remove(filler);
            afterASecond();
            check.Expect(store.RetryOpen(), on + "writes again once there is room");
            // Without a refused write, reopening is enough to end the problem. With one, the value
            // 42 for the coins was never stored, so the problem stays until the write below
            // replaces it.
            check.Expect(store.writeProblem() == (refusedWrite ? PreferencesStore::WriteProblem::DiskFull
                                                               : PreferencesStore::WriteProblem::None),
                         on + "the problem lasts only while a refused key is unsaved");
            check.Expect(store.SetInt("coins", 43) && store.GetInt("coins") == 43, on + "the write goes through");
            check.Expect(store.writeProblem() == PreferencesStore::WriteProblem::None, on + "no problem once saved");
        }
        check.Expect(PreferencesStore::Open(file).store->GetInt("coins") == 43, "the file holds the last write");
    });
    EXPECT_EQ(checks.failures, "");
    if (!checks.skipped.empty()) GTEST_SKIP() << checks.skipped;
}

// A store that can be read but not written opens for reading: what is stored is there, every
// write is refused, and the cause is said once with the path.
TEST_F(PreferencesStoreTest, AReadOnlyStoreIsReadAndRefusesWrites) {
    {
        auto store = OpenOk();
        ASSERT_TRUE(store);
        store->SetInt("coins", 41);
    }
    struct Case {
        const char* what;
        fs::path readOnly;
        fs::path store;
        int coins;  // what the store reads
    } cases[] = {
        {"a read-only directory", dir_, file_, 41},
        {"a read-only file", file_, file_, 41},
        {"a read-only directory with no store yet", dir_, dir_ / "none" / "prefs.db", 0},
    };
    std::string skipped;
    for (const Case& c : cases) {
        ChildChecks checks = RunChecksInChild([&](ChildChecks& check) {
            if (std::string why = MakeReadOnly(c.readOnly); !why.empty()) {
                check.skipped = why;
                return;
            }
            // Set up inside the child and before the open, since the one message it is to count is
            // logged by the open itself.
            LogCapture capture;
            auto result = PreferencesStore::Open(c.store);
            check.Expect(result.status == Status::ReadOnly, "status, message: " + result.message);
            if (!result.store) return;
            PreferencesStore& store = *result.store;
            check.Expect(store.GetInt("coins") == c.coins, "reads what is stored");
            check.Expect(!store.SetInt("coins", 42) && !store.DeleteAll(), "writes are refused");
            check.Expect(store.GetInt("coins") == c.coins, "the refused writes changed nothing");
            check.Expect(store.writeProblem() == PreferencesStore::WriteProblem::NotWritable, "kind");
            const std::string expected = "cannot write to " + c.readOnly.string() + ": ";
            // Only the start of the message is fixed, as the rest gives the cause in words. It
            // must also be the very text that the open returned.
            check.Expect(store.writeProblemMessage().rfind(expected, 0) == 0 && result.message == store.writeProblemMessage(),
                         "message: " + store.writeProblemMessage());
            // The two writes refused above add nothing to the log: one warning from the open and
            // no errors.
            check.Expect(capture.Count(LogLevel::Warning) == 1 && capture.Count(LogLevel::Error) == 0,
                         "said once, when opened");
        });
        EXPECT_EQ(checks.failures, "") << c.what;
        if (!checks.skipped.empty()) skipped = checks.skipped;
    }
    EXPECT_EQ(OpenOk()->GetInt("coins"), 41) << "the file itself is untouched";
    if (!skipped.empty()) GTEST_SKIP() << skipped;
}

TEST(PreferencesStoreInMemoryTest, WorksWithoutAFile) {
    // With no file behind it, the store reports an empty path, and Save has nothing to fold but
    // must still be harmless. Types are kept as strictly as on disk, so the string read as a float
    // gives the default.
    auto store = PreferencesStore::OpenInMemory();
    ASSERT_TRUE(store);
    EXPECT_TRUE(store->File().empty());
    store->SetInt("a", INT_MIN);
    store->SetString("b", "text");
    store->Save();
    EXPECT_EQ(store->GetInt("a"), INT_MIN);
    EXPECT_EQ(store->GetString("b"), "text");
    EXPECT_EQ(store->GetFloat("b", 3.0f), 3.0f);
}

}  // namespace
}  // namespace engine
