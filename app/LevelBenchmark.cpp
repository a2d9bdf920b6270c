/*
 * Collects frame times in two ways: the longest frame and game side from the load onwards, and the
 * percentiles and phase sums once the warm-up is past. SceneLoaded has to be called before Add
 * gets the loading frame, since it makes the next Add leave that frame out of the longest ones.
 */
#include "LevelBenchmark.h"

#include <utility>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

namespace app {

// Seconds become 1/60 s frames, at least one: 10 gives 600, and 0 gives 1.
LevelBenchmark::LevelBenchmark(std::string run, int vehicle, double seconds, double warmup)
    : run_(std::move(run)), warmup_(warmup), vehicle_(vehicle), frames_(std::max(1LL, std::llround(seconds * 60))) {}

void LevelBenchmark::Add(double gameSeconds, const FramePhases& phases) {
    if (done()) return;
    if (loaded_ && !skipLoadFrame_) {
        longestFrame_ = std::max(longestFrame_, phases.total());
        longestGameSide_ = std::max(longestGameSide_, phases.gameSide());
    }
    skipLoadFrame_ = false;
    // Frames up to and including the warm-up's last moment are not counted, so done() stays false
    // through them.
    if (gameSeconds <= warmup_) return;
    times_.Add(phases.total());
    totals_.update += phases.update;
    totals_.prepare += phases.prepare;
    totals_.present += phases.present;
    totals_.submit += phases.submit;
}

std::string LevelBenchmark::Report(int width, int height) const {
    // With no frames kept the divisor is 1, so the means print as 0.
    const double n = std::max<double>(1, static_cast<double>(times_.count()));
    const double p50 = times_.Percentile(50);
    char text[512];
    std::snprintf(text, sizeof text,
                  "level benchmark: %s on vehicle %d, %zu frames at %dx%d: p50 %.2f ms, p95 %.2f ms, %.1f fps\n"
                  "  mean per frame: update %.2f ms, prepare %.2f ms, present %.2f ms, submit %.2f ms\n"
                  "  the frame that loaded the level: %.1f ms\n"
                  "  p99 %.2f ms; after the loading frame: longest frame %.1f ms, longest game side %.2f ms\n",
                  run_.c_str(), vehicle_, times_.count(), width, height, p50, times_.Percentile(95),
                  p50 > 0 ? 1000 / p50 : 0.0, totals_.update / n, totals_.prepare / n, totals_.present / n,
                  totals_.submit / n, loadMilliseconds_, times_.Percentile(99), longestFrame_, longestGameSide_);
    return text;
}

}  // namespace app
