// The check a downloaded image passes before it is saved: a PNG or JPEG image whose header names
// a size of at most 4096 pixels a side. A JPEG's size sits in its frame header, after the other
// segments, so a huge JPEG (which would take gigabytes to decode) is refused as a huge PNG is.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "remoteconfig/ImageCheck.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes ReadSeed(const char* name) {
    std::ifstream in(std::string(RAMPLINE_FUZZ_CORPUS_DIR) + "/image/" + name, std::ios::binary);
    return Bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Bytes Png(std::uint32_t width, std::uint32_t height) {
    Bytes b{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    for (std::uint32_t v : {width, height}) {
        for (int shift : {24, 16, 8, 0}) b.push_back(static_cast<std::uint8_t>(v >> shift));
    }
    return b;
}

// Start of image, an APP0 segment, a fill byte, then a baseline frame header of that size.
Bytes Jpeg(std::uint16_t width, std::uint16_t height) {
    return {0xff, 0xd8, 0xff, 0xe0, 0, 4, 'J', 'F', 0xff, 0xff, 0xc0, 0, 11, 8,
            static_cast<std::uint8_t>(height >> 8), static_cast<std::uint8_t>(height),
            static_cast<std::uint8_t>(width >> 8), static_cast<std::uint8_t>(width), 1, 1, 0x11, 0};
}

Bytes Cut(Bytes bytes, std::size_t size) {
    bytes.resize(size);
    return bytes;
}

TEST(ImageCheck, PassesImagesOfACardsSizeAndNamesWhatIsWrongWithTheRest) {
    struct Case {
        const char* what;
        Bytes bytes;
        std::string problem;  // empty: passes
    };
    const Case cases[] = {
        {"PNG file", ReadSeed("rgba.png"), ""},
        {"JPEG file", ReadSeed("small.jpg"), ""},
        {"PNG at the limit", Png(4096, 1), ""},
        {"JPEG at the limit", Jpeg(4096, 4096), ""},
        {"wide PNG", Png(4097, 1), "a PNG image of 4097x1 pixels, more than 4096 a side or none"},
        {"empty PNG", Png(0, 10), "a PNG image of 0x10 pixels, more than 4096 a side or none"},
        {"tall JPEG", Jpeg(10, 60000), "a JPEG image of 10x60000 pixels, more than 4096 a side or none"},
        {"JPEG of no height", Jpeg(10, 0), "a JPEG image of 10x0 pixels, more than 4096 a side or none"},
        {"PNG cut short", Bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0}, "a PNG image without its header"},
        {"JPEG signature alone", Bytes{0xff, 0xd8, 0xff}, "a JPEG image without its frame header"},
        {"JPEG cut in its frame header", Cut(Jpeg(10, 10), 15),
         "a JPEG image without its frame header"},
        {"JPEG with data before a frame", Bytes{0xff, 0xd8, 0xff, 0xda, 0, 2, 0xff, 0xc0, 0, 11, 8, 0, 1, 0, 1},
         "a JPEG image without its frame header"},
        {"JPEG segment of length 0", Bytes{0xff, 0xd8, 0xff, 0xe0, 0, 0, 0xff, 0xc0, 0, 11, 8, 0, 1, 0, 1},
         "a JPEG image without its frame header"},
        {"nothing", Bytes{}, "an empty answer, not an image"},
        {"a web page", Bytes{'<', 'h', 't', 'm', 'l', '>'}, "not a PNG or JPEG image"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(game::ImageProblem(c.bytes), c.problem) << c.what;
    }
    EXPECT_TRUE(game::IsPng(ReadSeed("rgba.png")));
    EXPECT_FALSE(game::IsPng(ReadSeed("small.jpg")));
}

}  // namespace
