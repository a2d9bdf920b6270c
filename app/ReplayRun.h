// rampline --replay FILE: rides a recorded run through the same physics and says whether it
// took the same path (the same run digest). A file that is not a sound replay is refused
// before anything starts.
#pragma once

#include <memory>
#include <string>

#include "AppOptions.h"

namespace app {

class ReplayVerdict {
public:
    // Reads the file and sets the run up to play it back (the mode, level, vehicle and rider it
    // was ridden with). Null, with `error` set to one line, when the file is refused.
    static std::shared_ptr<ReplayVerdict> Prepare(AppOptions& options, std::string& error);

    // The run is over: every recorded step ridden, or the run gone before that.
    bool over() const;
    // Ends the run if it is still going, prints the verdict and returns the exit code: 0 when
    // the ride gave the recorded digest, 1 otherwise.
    int Conclude();

private:
    std::string recordedDigest_;
    std::string recordedVersion_;
    bool levelChanged_ = false;
    bool ended_ = false;
    bool complete_ = false;
    std::string riddenDigest_;
    std::size_t stepsRidden_ = 0;
    std::size_t stepsRecorded_ = 0;
};

}  // namespace app
