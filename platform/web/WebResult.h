// What a finished web request hands back on the main thread: the HTTP status, an error text
// that is empty exactly when the request succeeded, and the body as raw bytes. An image comes
// back as its encoded bytes; decoding it is the renderer's job.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace web {

enum class Failure {
    None,
    RefusedAddress,  // not http, https or file://, or not an address at all
    Timeout,         // connecting or the whole transfer took longer than allowed
    TooLarge,        // the body passed RequestOptions::maxBytes
    HttpStatus,      // the server answered 400 or above (the body is kept)
    Transfer,        // anything else: unreachable host, TLS refused, cut-off body, redirect loop, missing file
    Save,            // DownloadToFile only: the body was refused by the check or could not be written
};

struct WebResult {
    long status = 0;        // the HTTP status; 0 when no HTTP answer came (and for file://)
    std::string error;      // empty on success
    Failure failure = Failure::None;
    std::string body;       // the bytes received, also for an error status

    bool ok() const { return error.empty(); }
    const std::string& text() const { return body; }
    std::span<const std::uint8_t> bytes() const {
        return {reinterpret_cast<const std::uint8_t*>(body.data()), body.size()};
    }
};

}  // namespace web
