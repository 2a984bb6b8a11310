// The static file server over the embedded wizard files.
#pragma once

#include <expected>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <httplib.h>

#include "launcher/embedded_dist.h"

namespace qvx::launcher {

// The served tree: the embedded files by their path below dist.
class StaticFiles {
 public:
  // The tree of `files`; an error when it holds no "index.html".
  static std::expected<StaticFiles, std::string> open(std::span<const EmbeddedFile> files);

  // The content of the file at `path` ('/'-separated, below the root).
  std::optional<std::string_view> find(std::string_view path) const;

 private:
  explicit StaticFiles(std::span<const EmbeddedFile> files) : files_(files) {}
  std::span<const EmbeddedFile> files_;
};

// The content type by the file name's extension: the page, the script and
// the style sheet as UTF-8 text, "image/png", "font/woff2", else
// "application/octet-stream".
std::string_view contentTypeFor(std::string_view name);

// Answers a request for a non-API path: "/" gives index.html, "/index.html"
// is redirected (301) to "/" with the query kept, a file is delivered with
// its content type, anything else (directories included) answers 404
// "404 page not found".
void serveStatic(const StaticFiles& files, const httplib::Request& req, httplib::Response& res);

}  // namespace qvx::launcher
