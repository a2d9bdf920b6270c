/*
 * Collects frame durations, overwriting the oldest once a set capacity is reached, and works out
 * percentiles from a sorted copy.
 */
#include "render/FrameTimes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace render {

void FrameTimes::Add(double milliseconds) {
    if (capacity_ == 0 || samples_.size() < capacity_) {
        samples_.push_back(milliseconds);
        return;
    }
    // When full, next_ points at the oldest sample.
    samples_[next_] = milliseconds;
    next_ = (next_ + 1) % capacity_;
}

double FrameTimes::Percentile(double p) const {
    if (samples_.empty()) return 0;
    std::vector<double> sorted = samples_;
    std::sort(sorted.begin(), sorted.end());
    // With 10 samples, the 95th percentile has rank ceil(9.5) = 10, index 9; p = 0 gives rank 0
    // and takes the smallest.
    const double rank = std::ceil(std::clamp(p, 0.0, 100.0) / 100.0 * static_cast<double>(sorted.size()));
    const std::size_t index = rank < 1 ? 0 : static_cast<std::size_t>(rank) - 1;
    return sorted[std::min(index, sorted.size() - 1)];
}

std::string FrameTimes::Summary() const {
    const double p50 = Percentile(50);
    char text[96];
    std::snprintf(text, sizeof text, "%.1f ms p50 / %.1f ms p95 (%.0f fps)", p50, Percentile(95),
                  p50 > 0 ? 1000.0 / p50 : 0.0);
    return text;
}

}  // namespace render
