// The wait for the application platform's web server after an update.
#pragma once

#include <chrono>
#include <string>

#include "launcher/send_log.h"

namespace qvx::launcher {

struct HealthWaitTiming {
  std::chrono::milliseconds limit{120'000};        // no new request after this
  std::chrono::milliseconds pause{2'000};          // between two requests
  std::chrono::milliseconds requestLimit{3'000};   // for one whole request
};

// Polls `url` with GET requests (redirects followed) until one answers
// with a status below 500, and reports the wait as messages. True when it
// answered (or the URL is empty, then at once and silently), false after
// the limit.
bool waitForURL(const std::string& url, const SendLog& sendLog, const HealthWaitTiming& timing = {});

}  // namespace qvx::launcher
