// The configuration document from the bundled host as the game takes it: the file:// download
// checked and saved over the last copy, then read value by value from the saved file. Timed from
// the request to the last value read, with the engine stepping frames back to back and, as in
// the game, at 60 frames a second (a completion waits for the next frame). Target: within 50 ms.
// Reports p50/p99 in milliseconds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/EngineConfig.h"
#include "remoteconfig/ConfigDocument.h"
#include "remoteconfig/RemoteSettings.h"
#include "web/WebRequest.h"

namespace {

void BM_ConfigReadFromTheBundledHost(benchmark::State& state) {
    engine::Engine engine{engine::EngineConfig::Ephemeral()};
    const game::RemoteSettings& settings = game::RemoteSettings::Current();
    const std::string url = settings.configHost + settings.configDocument;
    const auto saved = engine::Application::persistentDataPath() / "rampline-bench-Pennywhistle.xml";
    const bool paced = state.range(0) != 0;
    std::vector<double> millis;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        web::WebRequest request = web::DownloadToFile(
            url, saved, [](std::string_view text) { return xml::CheckRoot(text, game::kConfigRoot); },
            settings.documentRequests);
        while (!request.done()) {
            if (paced) std::this_thread::sleep_for(std::chrono::microseconds(16'667));
            engine.Frame(paced ? 1.0f / 60 : 0);
        }
        if (!request.result().ok()) {
            state.SkipWithError(request.result().error.c_str());
            break;
        }
        game::ConfigDocumentFields fields;
        const game::DocumentRead read = game::ReadConfigDocument(xml::XmlDocument::Load(saved), fields);
        if (!read.complete()) {
            state.SkipWithError("the bundled configuration does not read completely");
            break;
        }
        millis.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(millis.begin(), millis.end());
    if (!millis.empty()) {
        state.counters["p50_ms"] = millis[millis.size() / 2];
        state.counters["p99_ms"] = millis[std::min(millis.size() - 1, millis.size() * 99 / 100)];
    }
    std::filesystem::remove(saved);
}
BENCHMARK(BM_ConfigReadFromTheBundledHost)->ArgName("paced60Hz")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
