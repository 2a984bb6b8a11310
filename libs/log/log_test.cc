#include <gtest/gtest.h>

#include "log/capture.h"
#include "log/log.h"
#include "log/span.h"

namespace qvx::log {
namespace {

TEST(Log, CaptureRecordsFieldsInOrderWithTheirKinds) {
  Capture cap;
  info("engine", "copied", {{"path", path("/srv/a b")}, {"count", 3}, {"big", std::uint64_t{7}},
                             {"ok", true}, {"error", "boom"}, {"shown", display("x=1")}});
  auto e = cap->find("copied");
  ASSERT_TRUE(e);
  EXPECT_EQ(e->level, Level::Info);
  EXPECT_EQ(e->target, "engine");
  ASSERT_EQ(e->fields.size(), 6u);
  const std::pair<const char*, ValueKind> expected[] = {
      {"path", ValueKind::Path}, {"count", ValueKind::Int},  {"big", ValueKind::UInt},
      {"ok", ValueKind::Bool},   {"error", ValueKind::Text}, {"shown", ValueKind::Display}};
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(e->fields[i].first, expected[i].first);
    EXPECT_EQ(e->fields[i].second.kind(), expected[i].second);
  }
  EXPECT_EQ(e->text("path"), "/srv/a b");
  EXPECT_EQ(e->text("count"), "3");
  EXPECT_EQ(e->text("ok"), "true");
  EXPECT_EQ(e->text("missing"), "");
}

TEST(Log, CaptureLevelFiltersAndScopesNest) {
  Capture outer(LevelFilter::Info);
  debug("engine", "hidden");
  {
    Capture inner;
    warn("engine", "inner only");
    EXPECT_EQ(inner->count("inner only"), 1u);
  }
  warn("engine", "outer again");
  EXPECT_EQ(outer->messages(), std::vector<std::string>{"outer again"});
}

TEST(Log, NoRegistryMeansNothingHappens) {
  EXPECT_FALSE(enabled(Level::Error, "engine"));
  error("engine", "dropped");
  Span s(Level::Info, "engine", "file_ops", true);
  s.set_length(3);  // inert span: no crash, no state
  EXPECT_EQ(s.id(), 0u);
}

TEST(Log, SpansCarryBarsAndParentage) {
  Capture cap;
  {
    Span outer(Level::Info, "engine", "file_ops", true);
    outer.enter();
    outer.set_length(4);
    outer.inc();
    outer.inc(2);
    outer.set_message("File Replacement: copying files...");
    {
      Span child(Level::Info, "engine", "compliance_report_path", true);
      child.enter();
      info("engine", "inside child");
      EXPECT_EQ(current_span(), child.id());
    }
    EXPECT_EQ(current_span(), outer.id());
    outer.finish_with_message("done");
  }
  EXPECT_EQ(current_span(), 0u);
  auto spans = cap->spans();
  ASSERT_EQ(spans.size(), 2u);
  EXPECT_EQ(spans[0].name, "file_ops");
  EXPECT_TRUE(spans[0].closed);
  EXPECT_EQ(spans[0].bar.length, 4u);
  EXPECT_EQ(spans[0].bar.position, 3u);
  EXPECT_EQ(spans[0].bar.message, "File Replacement: copying files...");
  EXPECT_EQ(spans[0].bar.finish_message, "done");
  EXPECT_EQ(spans[1].info.parent, spans[0].info.id);
  EXPECT_EQ(cap->find("inside child")->span, spans[1].info.id);
}

TEST(Log, SpanWithoutBarIgnoresBarCalls) {
  Capture cap;
  Span s(Level::Info, "engine", "plain");
  s.set_length(9);
  EXPECT_EQ(s.bar().length, 0u);
}

TEST(Log, GlobalInstallOnlyOnce) {
  auto layer = std::make_shared<CaptureLayer>();
  auto reg = std::make_shared<Registry>();
  reg->add(layer, Filter(LevelFilter::Info));
  ASSERT_TRUE(install(reg));
  EXPECT_FALSE(install(std::make_shared<Registry>()));
  info("engine", "to the global one");
  EXPECT_EQ(layer->count("to the global one"), 1u);
}

}  // namespace
}  // namespace qvx::log
