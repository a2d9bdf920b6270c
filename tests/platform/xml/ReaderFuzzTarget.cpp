// libFuzzer over the remote documents' reader: any bytes, read the way the configuration
// document is read. Built where the compiler is clang:
//   cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ && cmake --build build-fuzz --target xml_reader_fuzz
//   build-fuzz/tests/platform/xml/xml_reader_fuzz -max_total_time=60
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "xml/AttributeReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    xml::AttributeReader read(xml::XmlDocument::Parse(text));
    std::int32_t number = 0;
    float real = 0;
    bool flag = false;
    std::string pagetype, levels;
    std::vector<float> pages, rates;
    read.Int("TallowFinch/ShowAds", "showMenuAd", number) && read.Float("TallowFinch/ShowAds", "AdsActive", real) &&
        read.Bool("TallowFinch/ShowAds", "showExitPage", flag) &&
        read.Text("TallowFinch/AdsInPages", "pagetype", pagetype) && read.FloatList(pagetype, '_', pages) &&
        read.Text("TallowFinch/RateUs", "RateLevelNum", levels) && read.FloatList(levels, ' ', rates);
    if (read.problem()) (void)read.problem()->Describe();
    (void)xml::CheckRoot(text, "TallowFinch");
    return 0;
}
