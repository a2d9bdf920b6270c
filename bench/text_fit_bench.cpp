// What fitting a text to its box adds to drawing it: the layout a text needs anyway, against
// the measure that checks it fits (a text that fits is measured once) and the shrink of one that
// does not, with the system's DejaVu Sans Bold as the pages use it. Also the catalogue lookup.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <map>
#include <memory>

#include "i18n/Translate.h"
#include "i18n/Translator.h"
#include "render/FontAtlas.h"
#include "render/SystemFonts.h"
#include "render/TextFit.h"
#include "render/TextLayout.h"

namespace {

struct Faces {
    render::FontData data;
    std::map<int, std::unique_ptr<render::FontAtlas>> atlases;
    Faces() {
        std::string error;
        if (auto files = render::FindSystemFonts(error)) {
            std::ifstream in(files->bold, std::ios::binary);
            data = render::FontDataOf(std::vector<unsigned char>(std::istreambuf_iterator<char>(in),
                                                                       std::istreambuf_iterator<char>()));
        }
    }
    const render::GlyphSource* At(int pixels) {
        auto& atlas = atlases[pixels];
        if (!atlas) atlas = render::FontAtlas::Bake(data, pixels);
        return atlas.get();
    }
};

Faces& SharedFaces() {
    static Faces faces;
    return faces;
}

constexpr const char* kLabel = "ПРИНЯТЬ И ИГРАТЬ";

void BM_LayoutLabel(benchmark::State& state) {
    const render::GlyphSource* font = SharedFaces().At(32);
    if (!font) return state.SkipWithError("no system fonts");
    for (auto _ : state) {
        benchmark::DoNotOptimize(render::LayoutText(kLabel, *font, {0, 0, 340, 76}, engine::TextAnchor::MiddleCenter, false));
    }
}
BENCHMARK(BM_LayoutLabel);

void BM_FitLabelThatFits(benchmark::State& state) {
    Faces& faces = SharedFaces();
    if (!faces.At(32)) return state.SkipWithError("no system fonts");
    const render::FontAt at = [&faces](int pixels) { return faces.At(pixels); };
    for (auto _ : state) benchmark::DoNotOptimize(render::FitPixelHeight(kLabel, 32, 340, 76, false, at));
}
BENCHMARK(BM_FitLabelThatFits);

void BM_FitLabelThatShrinks(benchmark::State& state) {
    Faces& faces = SharedFaces();
    if (!faces.At(32)) return state.SkipWithError("no system fonts");
    const render::FontAt at = [&faces](int pixels) { return faces.At(pixels); };
    for (auto _ : state) benchmark::DoNotOptimize(render::FitPixelHeight(kLabel, 32, 220, 76, false, at));
}
BENCHMARK(BM_FitLabelThatShrinks);

void BM_TranslateLookup(benchmark::State& state) {
    i18n::Translator::SetCatalogueFolder(RAMPLINE_BENCH_LOCALE_DIR);
    if (!i18n::Translator::Use("ru")) return state.SkipWithError("no Russian catalogue");
    for (auto _ : state) benchmark::DoNotOptimize(i18n::Tr("ACCEPT & PLAY"));
    i18n::Translator::Use("en");
}
BENCHMARK(BM_TranslateLookup);

}  // namespace

BENCHMARK_MAIN();
