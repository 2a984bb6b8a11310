#include "launcher/server.h"

#include <sys/socket.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <limits>
#include <thread>

#include <fmt/format.h>

#include "launcher/access_token.h"
#include "launcher/api.h"
#include "launcher/http_answers.h"
#include "launcher/run_update.h"

namespace qvx::launcher {

const ApiRoute kApiRoutes[5] = {
    {"/api/config", handleConfig},        {"/api/zip-files", handleZipFiles},
    {"/api/patch-info", handlePatchInfo}, {"/api/run-update", handleRunUpdate},
    {"/api/shutdown", handleShutdown},
};

namespace {

// Every connection gets a thread of its own: an event stream or an idle
// keep-alive connection never holds up another request.
class ThreadPerConnection : public httplib::TaskQueue {
 public:
  void enqueue(std::function<void()> fn) override { std::thread(std::move(fn)).detach(); }
  void shutdown() override {}
};

std::string regexEscape(std::string_view s) {
  std::string out;
  for (char c : s) {
    if (std::string_view(R"(\^$.|?*+()[]{}-)").find(c) != std::string_view::npos) out += '\\';
    out += c;
  }
  return out;
}

void onEveryMethod(httplib::Server& server, const std::string& pattern, const httplib::Server::Handler& h) {
  server.Get(pattern, h);
  server.Post(pattern, h);
  server.Put(pattern, h);
  server.Patch(pattern, h);
  server.Delete(pattern, h);
  server.Options(pattern, h);
}

bool isApiPath(const std::string& path) { return path.starts_with("/api/"); }

}  // namespace

void configureServer(httplib::Server& server) {
  server.set_address_family(AF_INET);
  // The library's default adds SO_REUSEPORT, with which a second launcher
  // would share a port that the first one listens on instead of moving on
  // to the next: only SO_REUSEADDR, for ports left in TIME_WAIT.
  server.set_socket_options([](socket_t sock) {
    int yes = 1;
    ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  });
  // A negative time-out makes the library's poll wait without limit.
  server.set_read_timeout(-1, 0);
  server.set_write_timeout(-1, 0);
  // The keep-alive wait has no "none": a century stands for it.
  server.set_keep_alive_timeout(100LL * 365 * 24 * 3600);
  server.set_keep_alive_max_count(std::numeric_limits<std::size_t>::max());
  server.set_payload_max_length(kMaxRequestBody);
  server.new_task_queue = [] { return new ThreadPerConnection; };
}

void registerRoutes(httplib::Server& server, std::string token, const StaticFiles& files) {
  // The check runs inside each handler, after the library has read the
  // request's body: answering before that would leave the body in the
  // connection, to be misread as the next request.
  const auto allowed = [token](const httplib::Request& req) {
    return tokenMatches(token, req.get_header_value(std::string(kTokenHeader)));
  };
  for (const ApiRoute& route : kApiRoutes) {
    onEveryMethod(server, regexEscape(route.path),
                  [allowed, handler = route.handler](const httplib::Request& req, httplib::Response& res) {
                    if (!allowed(req)) {
                      writeTextError(res, 403, "403 forbidden");
                      return;
                    }
                    handler(req, res);
                  });
  }
  onEveryMethod(server, ".*", [allowed, files](const httplib::Request& req, httplib::Response& res) {
    if (isApiPath(req.path)) {
      if (!allowed(req)) {
        writeTextError(res, 403, "403 forbidden");
      } else {
        writeNotFound(res);
      }
      return;
    }
    serveStatic(files, req, res);
  });
}

std::expected<int, std::string> bindFirstFreePort(httplib::Server& server, int first, int last) {
  for (int port = first; port <= last; ++port) {
    if (server.bind_to_port("0.0.0.0", port)) return port;
  }
  return std::unexpected(fmt::format("❌ 無法找到可用 Port (已嘗試 {} ~ {})", first, last));
}

}  // namespace qvx::launcher
