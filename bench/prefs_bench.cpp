// Preferences store speed on a real file in a temporary directory.
// Targets: a committed SetInt at most 50 us median, a GetInt at most 5 us.
// Besides the mean per iteration, each benchmark reports per-call p50/p99 in microseconds.
#include "engine/prefs/PreferencesStore.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {
namespace fs = std::filesystem;
using engine::PreferencesStore;

class TempStore {
public:
    TempStore() {
        std::string pattern = (fs::temp_directory_path() / "rampline-prefs-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) dir_ = pattern;
        store_ = PreferencesStore::Open(dir_ / "prefs.db").store;
    }
    ~TempStore() {
        store_.reset();
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    PreferencesStore* get() const { return store_.get(); }

private:
    fs::path dir_;
    std::unique_ptr<PreferencesStore> store_;
};

// A realistic store: a few hundred keys already present.
void Populate(PreferencesStore& store) {
    for (int i = 0; i < 300; ++i) store.SetInt("setting." + std::to_string(i), i);
}

// Runs `op` once per iteration, timing each call, and reports p50/p99.
template <typename Op> void RunTimed(benchmark::State& state, Op op) {
    using Clock = std::chrono::steady_clock;
    std::vector<double> micros;
    micros.reserve(1 << 16);
    int i = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        op(i++);
        const auto end = Clock::now();
        if (micros.size() < micros.capacity()) {
            micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        }
    }
    if (micros.empty()) return;
    std::sort(micros.begin(), micros.end());
    state.counters["p50_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[micros.size() * 99 / 100];
}

void BM_SetIntCommitted(benchmark::State& state) {
    TempStore temp;
    if (!temp.get()) return state.SkipWithError("could not open the store");
    Populate(*temp.get());
    RunTimed(state, [&](int i) { temp.get()->SetInt("setting.42", i); });
}
BENCHMARK(BM_SetIntCommitted);

void BM_SetStringCommitted(benchmark::State& state) {
    TempStore temp;
    if (!temp.get()) return state.SkipWithError("could not open the store");
    Populate(*temp.get());
    // Alternating values: SQLite skips writing a row whose content did not change.
    const std::string names[] = {"A driver name of ordinary length", "Another driver name, also ordinary"};
    RunTimed(state, [&](int i) { temp.get()->SetString("player.name", names[i & 1]); });
}
BENCHMARK(BM_SetStringCommitted);

void BM_GetInt(benchmark::State& state) {
    TempStore temp;
    if (!temp.get()) return state.SkipWithError("could not open the store");
    Populate(*temp.get());
    int sum = 0;
    RunTimed(state, [&](int) { sum += temp.get()->GetInt("setting.42"); });
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_GetInt);

void BM_GetIntAbsent(benchmark::State& state) {
    TempStore temp;
    if (!temp.get()) return state.SkipWithError("could not open the store");
    Populate(*temp.get());
    int sum = 0;
    RunTimed(state, [&](int) { sum += temp.get()->GetInt("no.such.key", 1); });
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_GetIntAbsent);

void BM_GetIntInMemory(benchmark::State& state) {
    auto store = PreferencesStore::OpenInMemory();
    Populate(*store);
    int sum = 0;
    RunTimed(state, [&](int) { sum += store->GetInt("setting.42"); });
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_GetIntInMemory);

}  // namespace

BENCHMARK_MAIN();
