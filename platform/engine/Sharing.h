// The device's share sheet: hands a plain-text message (a subject and a text) to whatever the
// player shares with. The desktop game shows an in-game sheet (platform/device); the default
// only writes the message to the log.
#pragma once

#include <string>

namespace engine {

struct ShareMessage {
    std::string subject;
    std::string text;
};

class ShareSheet {
public:
    virtual ~ShareSheet() = default;
    virtual void Share(const ShareMessage& message) = 0;
};

class LoggingShareSheet : public ShareSheet {
public:
    void Share(const ShareMessage& message) override;
};

}  // namespace engine
