// The event stream of one update run: the run writes its messages from any
// thread, the connection that carries the stream sends them to the page.
// The two are decoupled so that the run never waits for the page: a page
// that reads slowly, stops reading or goes away neither blocks nor ends the
// run, whose later messages are then dropped.
#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include <httplib.h>

#include "launcher/send_log.h"

namespace qvx::launcher {

// One message as one event block: "data: ", the message, two line feeds.
// A run of line feeds inside the message is written as one and a line feed
// at its end is left out, so that no message can end its block early or
// forge another (the page cuts the stream at blank lines); a message with
// single line breaks inside stays as it is.
std::string eventBlock(std::string_view message);

class RunStream : public std::enable_shared_from_this<RunStream> {
 public:
  static std::shared_ptr<RunStream> create() { return std::shared_ptr<RunStream>(new RunStream); }

  // The run's writer. Messages are queued in call order under the run's
  // mutex, so two messages never interleave.
  SendLog sender();

  // The run's end: the stream ends after the messages queued before it.
  void finish();

  // Makes `res`, the answer to `req`, the stream: status 200,
  // "Content-Type: text/event-stream", "Cache-Control: no-cache",
  // "Connection: keep-alive" (unless the request asked to close, which the
  // server library answers with "Connection: close" itself), and a body
  // that carries the queued messages as they come. When writing to the
  // page fails, or the response goes away unsent, later messages are
  // dropped.
  void attach(const httplib::Request& req, httplib::Response& res);

 private:
  RunStream() = default;
  void send(std::string_view message);
  // Takes what is queued, waiting while nothing is; false once the run has
  // finished and everything was taken.
  bool take(std::string& out);
  void drop();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::string queued_;
  bool finished_ = false;
  bool dropped_ = false;
};

}  // namespace qvx::launcher
