#include "log/filter.h"

#include <gtest/gtest.h>

namespace qvx::log {
namespace {

TEST(Directives, ParseKeepsGoodItemsAndReportsBadOnes) {
  auto parsed = parse_directives(" debug , engine=trace,,backup=OFF,bogus,=info,x=loud");
  ASSERT_EQ(parsed.directives.size(), 3u);
  EXPECT_EQ(parsed.directives[0].target, "");
  EXPECT_EQ(parsed.directives[0].level, LevelFilter::Debug);
  EXPECT_EQ(parsed.directives[1].target, "engine");
  EXPECT_EQ(parsed.directives[1].level, LevelFilter::Trace);
  EXPECT_EQ(parsed.directives[2].target, "backup");
  EXPECT_EQ(parsed.directives[2].level, LevelFilter::Off);
  EXPECT_EQ(parsed.rejected, (std::vector<std::string>{"bogus", "=info", "x=loud"}));
}

struct FilterCase {
  Level level;
  const char* target;
  bool enabled;
};

TEST(Filter, MostSpecificTargetDecides) {
  Filter f(LevelFilter::Warn);
  f.add({"engine", LevelFilter::Debug});
  f.add({"engine::rollback", LevelFilter::Error});
  const FilterCase cases[] = {
      {Level::Warn, "backup", true},       {Level::Info, "backup", false},
      {Level::Debug, "engine", true},      {Level::Trace, "engine", false},
      {Level::Debug, "engine::x", true},   {Level::Warn, "engine::rollback", false},
      {Level::Error, "engine::rollback", true},
      {Level::Debug, "engineering", false},  // whole components only
  };
  for (const auto& c : cases) {
    EXPECT_EQ(f.enabled(c.level, c.target), c.enabled) << c.target << " " << level_name(c.level);
  }
  EXPECT_EQ(f.max_level(), LevelFilter::Debug);
}

TEST(Filter, BareLevelReplacesDefaultAndOffSilencesAll) {
  Filter f(LevelFilter::Info);
  f.add({"", LevelFilter::Off});
  EXPECT_FALSE(f.enabled(Level::Error, "engine"));
  f.add({"engine", LevelFilter::Info});
  EXPECT_TRUE(f.enabled(Level::Info, "engine"));
  EXPECT_FALSE(f.enabled(Level::Error, "backup"));
}

}  // namespace
}  // namespace qvx::log
