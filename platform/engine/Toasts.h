// Short messages over whatever page is showing ("+50 coins"); each replaces the one before and
// fades by itself. The desktop game shows them in-game (platform/device); the default only
// writes them to the log.
#pragma once

#include <string>

namespace engine {

class ToastDisplay {
public:
    virtual ~ToastDisplay() = default;
    virtual void Show(const std::string& message) = 0;
};

class LoggingToastDisplay : public ToastDisplay {
public:
    void Show(const std::string& message) override;
};

}  // namespace engine
