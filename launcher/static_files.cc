#include "launcher/static_files.h"

#include <algorithm>
#include <vector>

#include "launcher/http_answers.h"

namespace qvx::launcher {

namespace {

// The path's elements with "." and ".." resolved lexically; nullopt for a
// path that ends in a directory ("/" or a trailing separator).
std::optional<std::string> cleanFilePath(std::string_view path) {
  if (path.empty() || path.back() == '/') return std::nullopt;
  std::vector<std::string_view> parts;
  while (!path.empty()) {
    const auto slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
      continue;
    }
    parts.push_back(part);
  }
  if (parts.empty()) return std::nullopt;
  std::string out;
  for (auto p : parts) {
    if (!out.empty()) out += '/';
    out += p;
  }
  return out;
}

}  // namespace

std::expected<StaticFiles, std::string> StaticFiles::open(std::span<const EmbeddedFile> files) {
  StaticFiles tree(files);
  if (!tree.find("index.html")) return std::unexpected("open dist/index.html: file does not exist");
  return tree;
}

std::optional<std::string_view> StaticFiles::find(std::string_view path) const {
  const auto it = std::lower_bound(files_.begin(), files_.end(), path,
                                   [](const EmbeddedFile& f, std::string_view p) { return f.path < p; });
  if (it == files_.end() || it->path != path) return std::nullopt;
  return it->content;
}

std::string_view contentTypeFor(std::string_view name) {
  const auto dot = name.rfind('.');
  std::string ext = dot == std::string_view::npos ? std::string() : std::string(name.substr(dot));
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
  if (ext == ".html" || ext == ".htm") return "text/html; charset=utf-8";
  if (ext == ".js" || ext == ".mjs") return "text/javascript; charset=utf-8";
  if (ext == ".css") return "text/css; charset=utf-8";
  if (ext == ".png") return "image/png";
  if (ext == ".woff2") return "font/woff2";
  return "application/octet-stream";
}

void serveStatic(const StaticFiles& files, const httplib::Request& req, httplib::Response& res) {
  if (req.path == "/index.html") {
    const auto q = req.target.find('?');
    res.status = 301;
    res.set_header("Location", q == std::string::npos ? "/" : "/" + req.target.substr(q));
    return;
  }
  const std::optional<std::string> path = req.path == "/" ? std::optional<std::string>("index.html")
                                                          : cleanFilePath(req.path);
  const std::optional<std::string_view> content = path ? files.find(*path) : std::nullopt;
  if (!content) {
    writeNotFound(res);
    return;
  }
  res.status = 200;
  res.set_content(std::string(*content), std::string(contentTypeFor(*path)).c_str());
}

}  // namespace qvx::launcher
