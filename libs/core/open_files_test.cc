#include "core/open_files.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <thread>

#include <gtest/gtest.h>

namespace qvx {
namespace {

// The size of this process's descriptor table, as the kernel reports it.
long descriptor_table_size() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("FDSize:", 0) == 0) return std::stol(line.substr(7));
  }
  return -1;
}

// In a child, so that the limits set here stay there: the soft limit is
// raised to the hard one and the table is grown to what a run may use,
// once, whichever of the two is smaller.
TEST(PrepareOpenFiles, RaisesTheSoftLimitAndGrowsTheTableOnce) {
  struct Case {
    rlim_t hard;
    long table_at_least;
  };
  const Case cases[] = {{20000, 16384}, {1000, 1000}, {40, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hard);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      struct rlimit limit {std::min<rlim_t>(c.hard, 256), c.hard};
      if (::setrlimit(RLIMIT_NOFILE, &limit) != 0) ::_exit(10);
      // A thread shares the table: the case the growth is for.
      std::thread idle([] { ::usleep(1000); });
      prepare_open_files();
      idle.join();
      if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur != c.hard) ::_exit(11);
      if (descriptor_table_size() < c.table_at_least) ::_exit(12);
      // Nothing is left open by the growth.
      if (::fcntl(static_cast<int>(std::min<rlim_t>(c.hard, 16384)) - 1, F_GETFD) != -1) ::_exit(13);
      ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
  }
}

}  // namespace
}  // namespace qvx
