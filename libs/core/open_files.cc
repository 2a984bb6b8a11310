#include "core/open_files.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>

namespace qvx {

namespace {

// The merge keeps a handle of every folder it wrote a file in until the
// replacement renames the file, and the unpacking keeps a share of the
// limit as folder handles: a few thousand in a large package, more than the
// usual soft limit of 1024, far less than the hard one.
constexpr rlim_t kTableSize = 1 << 14;

}  // namespace

void prepare_open_files() {
  struct rlimit limit;
  if (::getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
  if (limit.rlim_cur < limit.rlim_max) {
    limit.rlim_cur = limit.rlim_max;
    if (::setrlimit(RLIMIT_NOFILE, &limit) != 0) (void)::getrlimit(RLIMIT_NOFILE, &limit);
  }
  // The kernel grows the table by doubling as descriptors are opened. Once
  // the process has threads, every growth waits for an RCU grace period
  // (10-30 ms here) while each thread that opens a file waits with it: the
  // unpacking of a large package went through about eight of them. One
  // descriptor at the top grows it once; the table never shrinks, so the
  // growth outlives the descriptor.
  const rlim_t size = std::min(limit.rlim_cur, kTableSize);
  if (size <= 64) return;
  const int probe = ::open("/", O_PATH | O_CLOEXEC);
  if (probe < 0) return;
  const int top = ::fcntl(probe, F_DUPFD_CLOEXEC, static_cast<int>(size - 1));
  if (top >= 0) ::close(top);
  ::close(probe);
}

}  // namespace qvx
