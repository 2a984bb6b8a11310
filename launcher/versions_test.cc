#include "launcher/versions.h"

#include <gtest/gtest.h>

namespace qvx::launcher {
namespace {

TEST(Versions, IsVersionLowerThan) {
  struct Case {
    const char* version;
    const char* target;
    bool lower;
  };
  const Case cases[] = {
      {"5.0.8", "5.0.9", true},
      {"v5.1", "5.0.9", false},
      {"5.0", "5.0.1", true},
      {"5.0.9-SNAPSHOT", "5.0.9", false},
      {"5.0.9", "5.0.9-SNAPSHOT", false},
      {"5.0.rc", "5.0.1", true},   // a part without a number is 0
      {" V5.0.10 ", "5.0.9", false},
      {"5.0.9", "5.0.10", true},   // numbers, not text
      {"5.0.0rc1", "5.0.1", true},  // the number is read from the part's start
      {"5.0.-1", "5.0.0", true},
      {"5.0.99999999999999999999", "5.0.1", true},  // beyond 64 bits: 0
      {"", "5.0.9", true},
      {"5.0.9", "5.0.9", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(isVersionLowerThan(c.version, c.target), c.lower) << c.version << " < " << c.target;
  }
}

TEST(Versions, FloorRaisesOnlyLowerVersions) {
  EXPECT_EQ(applyVersionFloor("5.0.1"), "5.0.9");
  EXPECT_EQ(applyVersionFloor("5.2.0"), "5.2.0");
  EXPECT_EQ(applyVersionFloor("5.0.9-SNAPSHOT"), "5.0.9-SNAPSHOT");
  EXPECT_EQ(applyVersionFloor(""), "");
}

}  // namespace
}  // namespace qvx::launcher
