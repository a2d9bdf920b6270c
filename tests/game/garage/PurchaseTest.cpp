// A purchase the disk refuses: the coins and the item are stored together or not at all, so
// the player never pays for a rider they do not get.
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Harness.h"
#include "garage/CharacterManager.h"
#include "progress/GameEnumsManager.h"

namespace {

using game::CharacterManager;
using game::GameEnumsManager;

// Runs `body` in a forked child; its exit code, or 100 + the signal that ended it.
int RunInChild(const std::function<int()>& body) {
    const pid_t pid = fork();
    if (pid == 0) _exit(body());
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

TEST(Purchase, ARefusedWriteTakesNoCoinsAndGivesNoRider) {
    const std::filesystem::path dataDir = harness::MakeTempDir("rampline-purchase");
    harness::HarnessOptions options;
    options.dataDir = dataDir;

    // The game, in a process of its own, buys rider 2 (4000 coins) on a disk that takes no
    // more bytes: the store's log cannot grow, so the purchase cannot be committed.
    const int code = RunInChild([&] {
        harness::Harness h(options);
        if (!GameEnumsManager::SetTotalCoins(5000)) return 1;
        CharacterManager::characterIndex = 2;
        h.LoadScene("CharacterSelection");
        h.Step();
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        rlimit full = limit;
        full.rlim_cur = std::filesystem::file_size(dataDir / "prefs.db-wal");
        setrlimit(RLIMIT_FSIZE, &full);
        if (!h.Press("BuyBtn")) return 2;
        h.Step();
        if (GameEnumsManager::TotalCoins() != 5000) return 3;
        if (GameEnumsManager::CharactersUnlocked() != "100000") return 4;
        if (h.TextOf("Amount") != "5000") return 5;
        if (!h.IsActive("BuyBtn") || h.IsActive("SelectBtn")) return 6;
        // Room again: the same press buys it.
        setrlimit(RLIMIT_FSIZE, &limit);
        if (!h.Press("BuyBtn")) return 7;
        h.Step();
        if (!h.IsActive("SelectBtn")) return 8;
        return 0;
    });
    EXPECT_EQ(code, 0);

    {
        harness::Harness after(options);
        EXPECT_EQ(GameEnumsManager::TotalCoins(), 1000) << "paid once, for the purchase that was saved";
        EXPECT_EQ(GameEnumsManager::CharactersUnlocked(), "101000");
    }
    std::filesystem::remove_all(dataDir);
}

}  // namespace
