// libFuzzer entry for the layout reader (built with clang only):
//   build-fuzz/tests/game/layout/layout_fuzzer -max_total_time=60 assets/levels assets/themes
// Any input must give a layout or one error naming the file; a crash, a hang or a sanitizer
// report is a fault.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "layout/LayoutLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    game::layout::LoadResult result = game::layout::ParseLayout(text, "fuzz.xml", "fuzz");
    if (!result.layout && result.error.rfind("fuzz.xml", 0) != 0) std::abort();
    return 0;
}
