// Limits of one web request. The defaults suit the small documents and images the game fetches
// from its configuration host.
#pragma once

#include <chrono>
#include <cstddef>

namespace web {

struct RequestOptions {
    std::chrono::milliseconds connectTimeout{10'000};  // to reach the host
    std::chrono::milliseconds totalTimeout{30'000};    // the whole request, redirects included
    std::size_t maxBytes = 8 * 1024 * 1024;            // a longer body fails with Failure::TooLarge
    int maxRedirects = 5;                              // only to http and https addresses
};

}  // namespace web
