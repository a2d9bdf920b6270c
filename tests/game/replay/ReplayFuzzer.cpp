// libFuzzer entry for the replay reader (built with clang only):
//   build-fuzz/tests/game/replay/replay_fuzzer -max_total_time=60 tests/fuzz/corpus/replays
// Any input must give a replay or one line of refusal; a crash, a hang or a sanitizer report is a
// fault. What is read must write back to a file that reads again.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "replay/Replay.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const game::replay::ReplayRead read = game::replay::DecodeReplay(bytes);
    if (!read.replay) {
        if (read.problem.empty() || read.problem.find('\n') != std::string::npos) std::abort();
        return 0;
    }
    if (!game::replay::DecodeReplay(game::replay::EncodeReplay(*read.replay)).replay) std::abort();
    return 0;
}
