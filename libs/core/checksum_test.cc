#include "core/checksum.h"

#include <gtest/gtest.h>

#include "core/test_support.h"

namespace qvx {
namespace {

namespace fs = std::filesystem;

TEST(Sha256File, KnownDigestsAcrossBufferBoundaries) {
  const testing_support::TempDir tmp("checksum_test");
  const fs::path& dir = tmp.path();
  struct Case {
    std::string content;
    const char* digest;
  };
  const Case cases[] = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      // One million 'a': many full 64 KiB reads and a partial last one.
      {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
  };
  for (const auto& c : cases) {
    testing_support::write_file(dir / "f", c.content);
    auto r = sha256_file(dir / "f");
    ASSERT_TRUE(r) << r.error();
    EXPECT_EQ(*r, c.digest);
  }
  auto missing = sha256_file(dir / "absent");
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error(), (dir / "absent").string() + ": No such file or directory (os error 2)");
  auto directory = sha256_file(dir);
  ASSERT_FALSE(directory);
  EXPECT_EQ(directory.error(), "Is a directory (os error 21)");
}

}  // namespace
}  // namespace qvx
