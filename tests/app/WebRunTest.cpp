// Scripted runs of the real binary against a real HTTP host on 127.0.0.1, and the ways the game
// is asked to end while a request is still out.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <thread>

#include "GameRun.h"
#include "Harness.h"
#include "TestServer.h"
#include "notify/NotificationStore.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;
using apptest::GameRun;
using apptest::Quote;
using apptest::RunGame;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct WebRunTest : ::testing::Test {
    fs::path dir = harness::MakeTempDir("rampline-webrun");
    webtest::TestServer host;
    std::atomic<bool> answering{true};  // false: every request waits until the test ends
    std::atomic<int> requests{0};

    // The bundled host's folder, served over http, each answer a little slow as a real host is.
    void SetUp() override {
        host.routes().Get(R"(/(.*))", [this](const httplib::Request& request, httplib::Response& response) {
            ++requests;
            const auto until = std::chrono::steady_clock::now() + 300ms;
            while (!answering || std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(10ms);
            const fs::path file = fs::path(RAMPLINE_CONFIGHOST_DIR) / request.matches[1].str();
            if (!fs::is_regular_file(file)) {
                response.status = 404;
                return;
            }
            response.set_content(ReadFile(file), file.extension() == ".png" ? "image/png" : "text/xml");
        });
        host.Listen();
    }
    void TearDown() override {
        answering = true;
        host.Stop();
        fs::remove_all(dir);
    }
    fs::path Data() const { return dir / "data"; }
};

// Headless game time runs far faster than the clock; a run against a real host waits for its
// answers, so it saves what a player's run of the same length would.
TEST_F(WebRunTest, AHeadlessRunWaitsForItsHostAndSavesWhatAPlayersRunWould) {
    GameRun run = RunGame("--headless --seconds 4 --config-host " + Quote(host.Url("/")) + " --data-dir " +
                          Quote(Data().string()));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(ReadFile(Data() / "Pennywhistle.xml"), ReadFile(fs::path(RAMPLINE_CONFIGHOST_DIR) / "Pennywhistle.xml"))
        << run.output;
    EXPECT_TRUE(fs::is_regular_file(Data() / "adorder.xml")) << run.output;
    EXPECT_TRUE(fs::is_regular_file(Data() / "adsetup.xml")) << "the menu-ad document, fetched after the first\n"
                                                            << run.output;
    std::error_code ec;
    EXPECT_FALSE(fs::is_empty(Data() / "remoteimages", ec) || ec) << "its pictures too\n" << run.output;
    EXPECT_EQ(run.output.find("not taken"), std::string::npos) << run.output;
}

// Starts the binary with `environment` added, its output into `log`.
pid_t Spawn(const std::vector<std::string>& args, const std::vector<std::string>& environment, const fs::path& log) {
    const pid_t pid = fork();
    if (pid != 0) return pid;
    const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(out, 1);
    dup2(out, 2);
    for (const std::string& variable : environment) putenv(const_cast<char*>(variable.c_str()));
    std::vector<char*> argv{const_cast<char*>(RAMPLINE_BINARY)};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    execv(RAMPLINE_BINARY, argv.data());
    _exit(127);
}

// The exit status, or -1 when the process is still running after `bound` (it is killed then).
int WaitAtMost(pid_t pid, std::chrono::seconds bound) {
    const auto giveUp = std::chrono::steady_clock::now() + bound;
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > giveUp) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(20ms);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

// A terminal closed, Ctrl+C, a session ending: each closes the game as its quit does, at once,
// with the configuration host still not answering (its request is abandoned, not waited for),
// and the reminders go to the user's timers (here stand-ins that record what they are asked).
TEST_F(WebRunTest, EveryWayOfAskingTheGameToEndHandsTheRemindersToTheUserTimersAtOnce) {
    answering = false;
    const fs::path bin = dir / "bin";
    const fs::path runtime = dir / "runtime";
    fs::create_directories(bin);
    fs::create_directories(runtime / "systemd" / "private");
    const fs::path calls = dir / "calls";
    for (const char* program : {"systemd-run", "systemctl", "notify-send"}) {
        std::ofstream(bin / program) << "#!/bin/sh\necho \"$0 $*\" >> " << Quote(calls.string()) << "\n";
        fs::permissions(bin / program, fs::perms::owner_all);
    }
    const std::vector<std::string> environment = {"PATH=" + bin.string() + ":" + std::getenv("PATH"),
                                                  "XDG_RUNTIME_DIR=" + runtime.string()};
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        fs::remove_all(Data());
        fs::remove(calls);
        requests = 0;
        const fs::path log = dir / "log";
        const pid_t game = Spawn({"--headless", "--seconds", "60", "--config-host", host.Url("/"), "--data-dir",
                                  Data().string()},
                                 environment, log);
        // The reminders are scheduled as the splash starts, before its first request goes out.
        const auto giveUp = std::chrono::steady_clock::now() + 10s;
        while (requests == 0 && std::chrono::steady_clock::now() < giveUp) std::this_thread::sleep_for(20ms);
        std::this_thread::sleep_for(500ms);
        kill(game, signal);
        // Well within the host's 10 s limit: quitting does not wait for it.
        EXPECT_EQ(WaitAtMost(game, 5s), 128 + signal) << ReadFile(log);
        EXPECT_NE(ReadFile(log).find(std::string("Quit on SIG")), std::string::npos) << ReadFile(log);
        const std::string asked = ReadFile(calls);
        EXPECT_NE(asked.find("systemd-run --user"), std::string::npos) << asked;
        auto stored = notify::NotificationStore::OpenForReading(Data() / "notifications.db");
        ASSERT_TRUE(stored.store) << stored.message;
        const auto reminders = stored.store->Notifications();
        EXPECT_EQ(reminders.size(), 3u);
        for (const auto& reminder : reminders) EXPECT_NE(reminder.timerUnit, "") << "handed to a timer";
    }
}

// A local host whose documents are FIFOs (or name /dev/stdin) would leave the download waiting
// for a writer for ever: it is refused, and the game still ends at once when asked.
TEST_F(WebRunTest, AFifoOnALocalHostNeverHoldsTheGameFromQuitting) {
    const fs::path local = dir / "host";
    fs::create_directories(local);
    for (const char* document : {"Pennywhistle.xml", "adorder.xml"}) {
        ASSERT_EQ(mkfifo((local / document).c_str(), 0600), 0);
    }
    const fs::path log = dir / "log";
    const pid_t game = Spawn({"--headless", "--seconds", "10000000", "--config-host", "file://" + local.string() + "/",
                              "--data-dir", Data().string()},
                             {}, log);
    std::this_thread::sleep_for(1s);
    kill(game, SIGTERM);
    EXPECT_EQ(WaitAtMost(game, 5s), 128 + SIGTERM) << ReadFile(log);
    EXPECT_NE(ReadFile(log).find("names no regular file"), std::string::npos) << ReadFile(log);
}

}  // namespace
