#include "remoteconfig/ImageCheck.h"

#include <algorithm>
#include <array>

namespace game {

namespace {

constexpr std::array<std::uint8_t, 8> kPngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr std::array<std::uint8_t, 3> kJpegSignature{0xff, 0xd8, 0xff};
// Wider or taller than this is no card of a promoted game, and would cost a lot to decode.
constexpr std::uint32_t kLargestSide = 4096;

bool StartsWith(std::span<const std::uint8_t> bytes, std::span<const std::uint8_t> prefix) {
    return bytes.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), bytes.begin());
}

std::uint32_t BigEndian32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) | (std::uint32_t{bytes[at + 2]} << 8) |
           std::uint32_t{bytes[at + 3]};
}

std::uint32_t BigEndian16(std::span<const std::uint8_t> bytes, std::size_t at) {
    return (std::uint32_t{bytes[at]} << 8) | std::uint32_t{bytes[at + 1]};
}

std::string SizeProblem(const char* format, std::uint32_t width, std::uint32_t height) {
    if (width != 0 && height != 0 && width <= kLargestSide && height <= kLargestSide) return {};
    return std::string("a ") + format + " image of " + std::to_string(width) + "x" + std::to_string(height) +
           " pixels, more than " + std::to_string(kLargestSide) + " a side or none";
}

// A JPEG's size is in its frame header (a SOF marker), after any number of other segments.
std::string JpegProblem(std::span<const std::uint8_t> bytes) {
    std::size_t at = 2;
    while (at + 4 <= bytes.size() && bytes[at] == 0xff) {
        const std::uint8_t marker = bytes[at + 1];
        if (marker == 0xff) {  // a fill byte before a marker
            ++at;
            continue;
        }
        if (marker == 0xda || marker == 0xd9) break;  // the image data, or its end, before any frame header
        const std::uint32_t length = BigEndian16(bytes, at + 2);
        const bool frame = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (frame) {
            if (length < 7 || at + 9 > bytes.size()) break;
            return SizeProblem("JPEG", BigEndian16(bytes, at + 7), BigEndian16(bytes, at + 5));
        }
        if (length < 2) break;
        at += 2 + length;
    }
    return "a JPEG image without its frame header";
}

}  // namespace

std::string ImageProblem(std::span<const std::uint8_t> bytes) {
    if (StartsWith(bytes, kPngSignature)) {
        // The first chunk of a PNG is IHDR: length, type, then width and height.
        if (bytes.size() < 24 || BigEndian32(bytes, 12) != 0x49484452u) return "a PNG image without its header";
        return SizeProblem("PNG", BigEndian32(bytes, 16), BigEndian32(bytes, 20));
    }
    if (StartsWith(bytes, kJpegSignature)) return JpegProblem(bytes);
    return bytes.empty() ? "an empty answer, not an image" : "not a PNG or JPEG image";
}

bool IsPng(std::span<const std::uint8_t> bytes) { return StartsWith(bytes, kPngSignature); }

}  // namespace game
