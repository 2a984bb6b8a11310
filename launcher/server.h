// The launcher's HTTP server: the route table, the access-token check in
// front of the API, the static files behind everything else, and the port
// search.
#pragma once

#include <expected>
#include <string>
#include <string_view>

#include <httplib.h>

#include "launcher/static_files.h"

namespace qvx::launcher {

inline constexpr int kFirstPort = 8095;
inline constexpr int kLastPort = 8194;

using RouteHandler = void (*)(const httplib::Request&, httplib::Response&);

struct ApiRoute {
  std::string_view path;  // matched exactly, any method (a handler refuses what it does not take)
  RouteHandler handler;
};

// "/api/config", "/api/zip-files", "/api/patch-info", "/api/run-update",
// "/api/shutdown" with their handlers.
extern const ApiRoute kApiRoutes[5];

// The body size beyond which a request is refused (413) before it reaches
// any handler: no request of this API carries more than a package name.
inline constexpr std::size_t kMaxRequestBody = 1024 * 1024;

// IPv4 only, no read, write or keep-alive time-outs, one thread per
// connection, the request-body cap. The server lives until the process
// ends: its connection threads are never joined.
void configureServer(httplib::Server& server);

// Registers kApiRoutes and the fall-back: a path under "/api/" without
// the header X-Patchhost-Token equal to `token` answers 403 before any
// routing; an unknown "/api/" path answers 404 "404 page not found";
// every other path is served from `files`.
void registerRoutes(httplib::Server& server, std::string token, const StaticFiles& files);

// Binds the first port from `first` to `last` that opens on 0.0.0.0; the
// port, or an error when none opened.
std::expected<int, std::string> bindFirstFreePort(httplib::Server& server, int first = kFirstPort,
                                                  int last = kLastPort);

}  // namespace qvx::launcher
