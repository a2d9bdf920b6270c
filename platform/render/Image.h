// Pixels on the CPU: decoding an image file's bytes (PNG or JPEG, through SDL2_image) and
// writing a PNG (stb_image_write). RGBA, 8 bits a channel, the top row first.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace render {

struct RgbaImage {
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;
};

// Empty when the bytes are not a PNG or JPEG image that decodes; every other format is refused.
std::optional<RgbaImage> DecodeImage(const std::vector<std::uint8_t>& bytes);
std::optional<RgbaImage> LoadImageFile(const std::filesystem::path& path);

bool WritePng(const std::filesystem::path& path, const RgbaImage& image);

}  // namespace render
