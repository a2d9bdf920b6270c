// The notification service's cost on the main thread, on a real store in a temporary directory
// with no desktop to show on: a frame between checks, the once-a-second check of a schedule of
// ten, and scheduling one (a committed write).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/Log.h"
#include "notify/DesktopNotifications.h"

namespace {
namespace fs = std::filesystem;
using namespace std::chrono_literals;

const engine::TimePoint kStart = std::chrono::sys_days{std::chrono::year{2027} / 1 / 5} + 9h;

class TempService {
public:
    TempService() {
        engine::Log::SetMinimumLevel(engine::LogLevel::Off);  // it says once per service that nothing shows here
        std::string pattern = (fs::temp_directory_path() / "rampline-notify-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) dir_ = pattern;
        notify::DesktopNotificationsSetup setup;
        setup.storeFile = dir_ / notify::DesktopNotifications::kStoreFileName;
        service_ = std::make_unique<notify::DesktopNotifications>(std::move(setup));
        service_->RegisterChannel({"c", "Channel", engine::NotificationImportance::Default, ""});
        for (int i = 0; i < 10; ++i) service_->Schedule({0, "t", "x", "c", kStart + (i + 1) * 24h, 0s});
    }
    ~TempService() {
        service_.reset();
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    notify::DesktopNotifications& get() { return *service_; }

private:
    fs::path dir_;
    std::unique_ptr<notify::DesktopNotifications> service_;
};

void BM_FrameBetweenChecks(benchmark::State& state) {
    TempService service;
    service.get().FrameStart(kStart);
    for (auto _ : state) service.get().FrameStart(kStart + 100ms);
}
BENCHMARK(BM_FrameBetweenChecks);

void BM_CheckOfTenScheduled(benchmark::State& state) {
    TempService service;
    engine::TimePoint now = kStart;
    for (auto _ : state) {
        now += 1s;
        service.get().FrameStart(now);
    }
}
BENCHMARK(BM_CheckOfTenScheduled);

void BM_ScheduleOne(benchmark::State& state) {
    TempService service;
    for (auto _ : state) benchmark::DoNotOptimize(service.get().Schedule({0, "t", "x", "c", kStart + 24h, 0s}));
}
BENCHMARK(BM_ScheduleOne);

}  // namespace

BENCHMARK_MAIN();
