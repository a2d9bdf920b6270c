// A file:// read of a 4 KB configuration document, from the request to its completion on the
// main thread (the engine stepping frames as fast as it can meanwhile), and the same read
// through the XML reader. Target: well within 50 ms. Reports p50/p99 in microseconds.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/Engine.h"
#include "engine/EngineConfig.h"
#include "web/WebRequest.h"
#include "xml/AttributeReader.h"

namespace {

namespace fs = std::filesystem;

// The process id in the name keeps concurrent runs from overwriting each other's document. The
// size is tested before each entry is added, so the text ends slightly above 4000 characters.
fs::path WriteDocument() {
    const fs::path path = fs::temp_directory_path() / ("rampline-web-bench-" + std::to_string(::getpid()) + ".xml");
    std::string text = "<TallowFinch>\n  <ShowAds showMenuAd=\"1\" AdsActive=\"1\" showExitPage=\"1\"/>\n"
                       "  <AdsInPages pagetype=\"1_0_0_1_1_0\"/>\n  <RateUs RateLevelNum=\"3 7\"/>\n";
    for (int i = 0; text.size() < 4000; ++i) {
        text += "  <MoreGames" + std::to_string(i) + " MoreGamesImageUrl=\"file:///games/icon" + std::to_string(i) +
                ".png\" MoreGamesImageLink=\"https://example.org/store/apps/details?id=game" + std::to_string(i) + "\"/>\n";
    }
    text += "</TallowFinch>\n";
    // The temporary stream is flushed and closed at the end of this statement, so the file is
    // complete before its path is returned.
    std::ofstream(path) << text;
    return path;
}

// Sorts the caller's samples in place. With 200 samples the picks are indices 100 and 198. There
// are none when the first request fails.
void Percentiles(benchmark::State& state, std::vector<double>& micros) {
    if (micros.empty()) return;
    std::sort(micros.begin(), micros.end());
    state.counters["p50_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
}

void BM_FileDocumentRequestToCompletion(benchmark::State& state) {
    engine::Engine engine{engine::EngineConfig::Ephemeral()};
    const fs::path path = WriteDocument();
    const std::string url = "file://" + path.string();
    const bool read = state.range(0) != 0;
    std::vector<double> micros;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // Completion is delivered on the main thread by a frame, so the wait has to keep stepping
        // the engine. A step of 0 adds no game time.
        web::WebRequest request = web::Get(url);
        while (!request.done()) engine.Frame(0);
        if (!request.result().ok()) {
            // SkipWithError only marks the run as failed; the break leads on to the code after the
            // loop, so the document is still removed.
            state.SkipWithError(request.result().error.c_str());
            break;
        }
        // With argument 1 the sample also covers parsing and one attribute lookup, since the clock
        // is read after this block.
        if (read) {
            xml::AttributeReader reader(xml::XmlDocument::Parse(request.result().text()));
            std::int32_t showAds = 0;
            reader.Int("TallowFinch/ShowAds", "AdsActive", showAds);
            benchmark::DoNotOptimize(showAds);
        }
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    Percentiles(state, micros);
    fs::remove(path);
}
BENCHMARK(BM_FileDocumentRequestToCompletion)->ArgName("withRead")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
