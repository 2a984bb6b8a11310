#include "log/deferred.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "log/capture.h"
#include "log/format_layer.h"
#include "log/log.h"
#include "log/registry.h"
#include "log/span.h"

namespace qvx::log {
namespace {

// Records what a worker logs, as the merge's and the unpacking's workers do.
DeferredEvents record_on_worker(const std::shared_ptr<const Registry>& emitted_by) {
  DeferredEvents events;
  std::thread worker([&] {
    DeferEvents defer(events, emitted_by);
    info("merge", "first", {{"path", path("/srv/a")}, {"count", 3}});
    debug("merge", "not kept: no output takes debug");
    warn("merge", "second", {{"error", "boom"}});
    info("other", "third", {{"shown", display("k=v")}});
  });
  worker.join();
  return events;
}

TEST(DeferredEvents, ComeOutInOrderOnTheEmittingThreadThroughEachOutputsFilter) {
  auto all = std::make_shared<CaptureLayer>();
  auto warnings = std::make_shared<CaptureLayer>();
  auto reg = std::make_shared<Registry>();
  reg->add(all, Filter(LevelFilter::Info));
  reg->add(warnings, Filter(LevelFilter::Warn));
  ScopedRegistry scope(reg);
  Span span(Level::Info, "engine", "stage");
  span.enter();

  DeferredEvents events = record_on_worker(reg);
  EXPECT_TRUE(all->events().empty()) << "nothing goes out before emit()";
  events.emit();
  EXPECT_TRUE(events.empty());

  EXPECT_EQ(all->messages(), (std::vector<std::string>{"first", "second", "third"}));
  EXPECT_EQ(warnings->messages(), (std::vector<std::string>{"second"}));
  const auto got = all->events();
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0].text("path"), "/srv/a");
  EXPECT_EQ(got[0].text("count"), "3");
  EXPECT_EQ(got[0].fields.size(), 2u);
  EXPECT_EQ(got[1].text("error"), "boom");
  EXPECT_EQ(got[2].target, "other");
  EXPECT_EQ(got[2].field("shown")->kind(), ValueKind::Display);
  for (const auto& e : got) EXPECT_EQ(e.span, span.id()) << e.message;
}

// Keeps every line and counts the calls that brought them.
class CountingLines : public LineSink {
 public:
  void write_line(std::string_view line) override {
    std::lock_guard lock(mu_);
    lines_.emplace_back(line);
    ++calls_;
  }
  void write_lines(std::string_view text, std::span<const std::size_t> ends) override {
    std::lock_guard lock(mu_);
    std::size_t begin = 0;
    for (std::size_t end : ends) {
      lines_.emplace_back(text.substr(begin, end - begin));
      begin = end;
    }
    ++calls_;
  }
  std::vector<std::string> lines_;
  int calls_ = 0;

 private:
  std::mutex mu_;
};

TEST(DeferredEvents, AFileLayerWritesTheSameLinesAsOneByOneInOneCallWithOneTime) {
  struct Run {
    std::shared_ptr<CountingLines> sink = std::make_shared<CountingLines>();
    int stamps = 0;
    std::shared_ptr<Registry> reg = std::make_shared<Registry>();
    Run() {
      reg->add(std::make_shared<FormatLayer>(sink, file_style(),
                                             [this](std::string& out) { out += "T" + std::to_string(stamps++); }),
               Filter(LevelFilter::Info));
    }
  };
  Run one_by_one, batched;
  {
    ScopedRegistry scope(one_by_one.reg);
    info("merge", "first", {{"path", path("/srv/a")}, {"count", 3}});
    warn("merge", "second", {{"error", "boom"}});
    info("other", "third", {{"shown", display("k=v")}});
  }
  {
    ScopedRegistry scope(batched.reg);
    DeferredEvents events = record_on_worker(batched.reg);
    events.emit();
  }
  ASSERT_EQ(one_by_one.sink->lines_.size(), 3u);
  ASSERT_EQ(batched.sink->lines_.size(), 3u);
  EXPECT_EQ(batched.stamps, 1);
  EXPECT_EQ(batched.sink->calls_, 1);
  for (std::size_t i = 0; i < 3; ++i) {
    // The lines differ only in the time: T0, T1, T2 one by one, T0 for all.
    std::string expected = one_by_one.sink->lines_[i];
    expected.replace(0, 2, "T0");
    EXPECT_EQ(batched.sink->lines_[i], expected);
  }
  EXPECT_EQ(batched.sink->lines_[0], "T0  INFO first path=\"/srv/a\" count=3\n");
}

}  // namespace
}  // namespace qvx::log
