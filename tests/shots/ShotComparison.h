// Comparing a screenshot with its stored reference picture. Pictures are compared at half the
// window's size (each stored pixel the mean of a 2x2 block), which keeps the references small
// and evens out single-pixel rasteriser differences. A pixel differs when one of its channels is
// off by more than `channel`; a picture matches when few enough pixels differ and the mean
// difference stays low, so a different Mesa build passes and a moved button, a missing shadow,
// a changed text or a different frame of an animation fails.
#pragma once

#include <filesystem>
#include <string>

#include "render/Image.h"

namespace shots {

struct Tolerance {
    int channel = 24;               // of 255: a smaller step is a shade, not a change
    double differingShare = 0.002;  // of the pixels: 0.2% is 460 pixels of 640x360
    double meanDifference = 3.0;    // mean over all pixels of each one's largest channel step
};

struct Comparison {
    bool sameSize = false;
    long long differing = 0;       // pixels off by more than the tolerance's channel step
    double differingShare = 0;
    double meanDifference = 0;
    int largest = 0;               // the largest channel step anywhere
    // The reference dimmed to grey, with each differing pixel in red and each pixel that moved by
    // less than the threshold in a blue as strong as its step.
    render::RgbaImage difference;

    bool Within(const Tolerance& tolerance) const;
    std::string Summary(const Tolerance& tolerance) const;
};

// Each output pixel the mean of a `factor` x `factor` block (the edges' partial blocks dropped).
render::RgbaImage Downscale(const render::RgbaImage& image, int factor);

// A PNG without the alpha channel, which a screenshot does not use, compressed harder than the
// renderer's: a smaller reference.
bool WriteRgbPng(const std::filesystem::path& path, const render::RgbaImage& image);

Comparison Compare(const render::RgbaImage& expected, const render::RgbaImage& actual, const Tolerance& tolerance);

}  // namespace shots
