#include "launcher/http_answers.h"

namespace qvx::launcher {

void writeJSON(httplib::Response& res, int status, std::string_view json) {
  res.status = status;
  std::string body(json);
  body += '\n';
  res.set_content(body, "application/json");
}

void writeTextError(httplib::Response& res, int status, std::string_view message) {
  res.status = status;
  res.set_header("X-Content-Type-Options", "nosniff");
  std::string body(message);
  body += '\n';
  res.set_content(body, std::string(kPlainTextType).c_str());
}

void writeMethodNotAllowed(httplib::Response& res) { writeTextError(res, 405, "Method not allowed"); }

void writeNotFound(httplib::Response& res) { writeTextError(res, 404, "404 page not found"); }

}  // namespace qvx::launcher
