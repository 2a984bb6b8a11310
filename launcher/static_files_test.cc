#include "launcher/static_files.h"

#include <gtest/gtest.h>

namespace qvx::launcher {
namespace {

const EmbeddedFile kTree[] = {
    {"assets/app.js", "console.log(1)"},
    {"assets/bg.png", "PNG"},
    {"assets/font.woff2", "W"},
    {"assets/style.css", "a{}"},
    {"index.html", "<html></html>"},
};

httplib::Response get(const StaticFiles& files, std::string path, std::string query = "") {
  httplib::Request req;
  req.method = "GET";
  req.path = path;
  req.target = query.empty() ? path : path + "?" + query;
  httplib::Response res;
  serveStatic(files, req, res);
  return res;
}

TEST(StaticFiles, PathsContentTypesAndMisses) {
  const StaticFiles files = StaticFiles::open(kTree).value();
  struct Case {
    const char* path;
    int status;
    const char* type;
    const char* body;
  };
  const Case cases[] = {
      {"/", 200, "text/html; charset=utf-8", "<html></html>"},
      {"/assets/app.js", 200, "text/javascript; charset=utf-8", "console.log(1)"},
      {"/assets/style.css", 200, "text/css; charset=utf-8", "a{}"},
      {"/assets/bg.png", 200, "image/png", "PNG"},
      {"/assets/font.woff2", 200, "font/woff2", "W"},
      {"/assets/../assets/app.js", 200, "text/javascript; charset=utf-8", "console.log(1)"},
      {"/../../index.html/../assets/bg.png", 200, "image/png", "PNG"},
      {"/assets", 404, "text/plain; charset=utf-8", "404 page not found\n"},
      {"/assets/", 404, "text/plain; charset=utf-8", "404 page not found\n"},
      {"/api", 404, "text/plain; charset=utf-8", "404 page not found\n"},
      {"/nothing.js", 404, "text/plain; charset=utf-8", "404 page not found\n"},
  };
  for (const auto& c : cases) {
    const httplib::Response res = get(files, c.path);
    EXPECT_EQ(res.status, c.status) << c.path;
    EXPECT_EQ(res.get_header_value("Content-Type"), c.type) << c.path;
    EXPECT_EQ(res.body, c.body) << c.path;
  }
  EXPECT_EQ(get(files, "/nothing.js").get_header_value("X-Content-Type-Options"), "nosniff");
}

TEST(StaticFiles, IndexRedirectKeepsTheQuery) {
  const StaticFiles files = StaticFiles::open(kTree).value();
  const httplib::Response plain = get(files, "/index.html");
  EXPECT_EQ(plain.status, 301);
  EXPECT_EQ(plain.get_header_value("Location"), "/");
  EXPECT_EQ(get(files, "/index.html", "token=ab12&x=1").get_header_value("Location"), "/?token=ab12&x=1");
}

TEST(StaticFiles, ATreeWithoutIndexIsRefused) {
  const EmbeddedFile noIndex[] = {{"assets/app.js", "x"}};
  EXPECT_FALSE(StaticFiles::open(noIndex));
}

}  // namespace
}  // namespace qvx::launcher
