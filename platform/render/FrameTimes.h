// Frame durations kept for percentiles: the benchmark's report and the --fps overlay.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace render {

class FrameTimes {
public:
    // Keeps the latest `capacity` samples (0: all of them).
    explicit FrameTimes(std::size_t capacity = 0) : capacity_(capacity) {}

    void Add(double milliseconds);
    std::size_t count() const { return samples_.size(); }
    // Nearest-rank percentile, p in 0..100; 0 when empty.
    double Percentile(double p) const;
    // "16.2 ms p50 / 18.9 ms p95 (61 fps)"
    std::string Summary() const;

private:
    std::size_t capacity_;
    std::size_t next_ = 0;
    std::vector<double> samples_;
};

}  // namespace render
