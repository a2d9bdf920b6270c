// Tweens on the frame loop: 10,000 endless tweens running at once, of the kinds the pages use
// (scale pulses, value tweens calling back by name, move-from entrances), advanced one frame at
// a time. The allocations counter counts heap allocations per frame; it should stay at 0.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/Engine.h"
#include "engine/EngineConfig.h"
#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "engine/World.h"
#include "tween/Tween.h"

namespace {

std::atomic<long> g_allocations{0};

class Receiver : public engine::Component {
public:
    float value = 0;
    const engine::MethodTable& Methods() const override {
        static const engine::MethodTable table{{engine::Method("ChangeVal", &Receiver::ChangeVal)}};
        return table;
    }

private:
    void ChangeVal(float v) { value = v; }
};

enum class Mix { Scale, Value, Mixed };

void StartTween(engine::GameObject& go, Mix mix, int i) {
    const auto looped = tween::Args().Time(0.5f + 0.001f * i).Loop(tween::LoopType::pingPong);
    const int kind = mix == Mix::Mixed ? i % 3 : (mix == Mix::Scale ? 0 : 1);
    switch (kind) {
        case 0: tween::ScaleTo(go, tween::Axes().X(1.1f).Y(1.1f), looped); break;
        case 1: tween::ValueTo(go, 0.0f, 1.0f, tween::Args(looped).OnUpdate("ChangeVal")); break;
        default: tween::MoveFrom(go, tween::Axes().Y(1000), tween::Args(looped).Local()); break;
    }
}

void RunTweens(benchmark::State& state, Mix mix) {
    engine::Engine engine(engine::EngineConfig::Ephemeral());
    engine::Scene& scene = engine::World::Current().activeScene();
    engine::GameObject& canvas = scene.CreateObject("Canvas");
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        engine::GameObject& go = scene.CreateObject("Element", &canvas);
        go.AddComponent<Receiver>();
        StartTween(go, mix, i);
    }
    engine.Frame(1.0f / 60);  // every tween joins and starts
    const long before = g_allocations.load();
    for (auto _ : state) engine.Frame(1.0f / 60);
    state.counters["tweens"] = count;
    state.counters["allocations/frame"] =
        benchmark::Counter(static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations()));
}

void BM_FrameWithScaleTweens(benchmark::State& state) { RunTweens(state, Mix::Scale); }
void BM_FrameWithValueTweens(benchmark::State& state) { RunTweens(state, Mix::Value); }
void BM_FrameWithMixedTweens(benchmark::State& state) { RunTweens(state, Mix::Mixed); }

}  // namespace

// Counting replacements of the global allocation functions; noinline keeps g++ from matching
// the malloc inside one against the free inside the other and warning about a mismatch.
[[gnu::noinline]] void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }

BENCHMARK(BM_FrameWithScaleTweens)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWithValueTweens)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWithMixedTweens)->Arg(10000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
