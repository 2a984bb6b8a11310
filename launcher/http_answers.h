// The forms of the launcher's HTTP answers.
#pragma once

#include <string>
#include <string_view>

#include <httplib.h>

namespace qvx::launcher {

inline constexpr std::string_view kPlainTextType = "text/plain; charset=utf-8";

// Status `status`, "application/json", the JSON text and a line feed.
void writeJSON(httplib::Response& res, int status, std::string_view json);

// A plain-text error: status `status`, "text/plain; charset=utf-8",
// "X-Content-Type-Options: nosniff" and the message with a line feed.
void writeTextError(httplib::Response& res, int status, std::string_view message);

// 405 "Method not allowed".
void writeMethodNotAllowed(httplib::Response& res);

// 404 "404 page not found".
void writeNotFound(httplib::Response& res);

}  // namespace qvx::launcher
