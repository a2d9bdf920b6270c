/*
 * Holds frames back while web requests are pending, sleeping until the wall clock reaches the game
 * time counted since the wait began.
 */
#include "WebPacing.h"

#include <thread>

#include "web/WebClient.h"

namespace app {

void WebPacing::BeforeFrame(double step) {
    if (web::WebClient::Get().requestsPending() == 0) {
        waiting_ = false;
        return;
    }
    if (!waiting_) {
        waiting_ = true;
        since_ = Clock::now();
        gameSince_ = 0;
    }
    std::this_thread::sleep_until(since_ + std::chrono::duration_cast<Clock::duration>(
                                               std::chrono::duration<double>(gameSince_)));
    // Added after the sleep, so the first waiting frame is not delayed.
    gameSince_ += step;
}

}  // namespace app
