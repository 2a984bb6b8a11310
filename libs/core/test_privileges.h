// Test support: permission cases that must meet a denial even when the tests
// run as root, whom permission bits do not stop. Such a case runs as "the
// case account": the calling user when that is not root, else "nobody", in a
// child process that drops root first.
#pragma once

#include <grp.h>
#include <pwd.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <functional>
#include <optional>

#include <gtest/gtest.h>

namespace qvx::testing_support {

// A user id with its group id.
struct Account {
  uid_t uid;
  gid_t gid;
};

// Whether a permission case has to leave this process's user: true for root.
inline bool case_needs_drop() { return ::geteuid() == 0; }

// The account permission cases run as: the calling user, or "nobody" from
// the user database when the caller is root (nullopt when there is none).
inline std::optional<Account> case_account() {
  if (!case_needs_drop()) return Account{::geteuid(), ::getegid()};
  const passwd* pw = ::getpwnam("nobody");
  if (pw == nullptr) return std::nullopt;
  return Account{pw->pw_uid, pw->pw_gid};
}

// Makes the calling process `account` for good: no supplementary groups,
// then the group and the user as real, effective and saved ids. Only for a
// child process made to run one case; async-signal-safe. False, errno set,
// when a step fails.
inline bool drop_to(const Account& account) {
  return ::setgroups(0, nullptr) == 0 && ::setresgid(account.gid, account.gid, account.gid) == 0 &&
         ::setresuid(account.uid, account.uid, account.uid) == 0;
}

// Gives `path` (a link itself, not its target) to the case account, so that
// only its permission bits decide what the case may do there. Does nothing
// when the caller is not root: its files are its own already.
inline void give_to_case_account(const std::filesystem::path& path) {
  if (!case_needs_drop()) return;
  const std::optional<Account> account = case_account();
  ASSERT_TRUE(account) << "there is no user \"nobody\" to run permission cases as";
  ASSERT_EQ(::lchown(path.c_str(), account->uid, account->gid), 0) << path << ": " << std::strerror(errno);
}

// Adds read and search for group and others to the directory `dir`
// (mkdtemp makes 0700), so that the case account reaches what lies below.
inline void open_to_case_account(const std::filesystem::path& dir) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::permissions(dir, fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec,
                  fs::perm_options::add, ec);
  ASSERT_FALSE(ec) << dir << ": " << ec.message();
}

// Runs `body` as the case account: right here when the caller is not root,
// else in a forked child that drops to nobody and runs nothing but `body`.
// The child's failed assertions are printed as usual and end it with status
// 1 (a fatal one returns from `body`; an exception counts as a failure); the
// parent expects status 0. Whatever `body` touches by path must be reachable
// by nobody (see open_to_case_account).
inline void run_as_case_account(const std::function<void()>& body) {
  if (!case_needs_drop()) {
    body();
    return;
  }
  const std::optional<Account> account = case_account();
  ASSERT_TRUE(account) << "there is no user \"nobody\" to run permission cases as";
  // Buffered output would otherwise be written twice, once by each process.
  std::fflush(nullptr);
  const pid_t pid = ::fork();
  ASSERT_NE(pid, -1) << "fork: " << std::strerror(errno);
  if (pid == 0) {
    if (!drop_to(*account)) {
      ADD_FAILURE() << "cannot become nobody: " << std::strerror(errno);
    } else {
      try {
        body();
      } catch (const std::exception& e) {
        ADD_FAILURE() << "exception: " << e.what();
      } catch (...) {
        ADD_FAILURE() << "unknown exception";
      }
    }
    const int status = ::testing::Test::HasFailure() ? 1 : 0;
    std::fflush(nullptr);
    // No destructors: the fixture's files belong to the parent.
    ::_exit(status);
  }
  int wstatus = 0;
  pid_t waited = -1;
  do {
    waited = ::waitpid(pid, &wstatus, 0);
  } while (waited == -1 && errno == EINTR);
  ASSERT_EQ(waited, pid) << "waitpid: " << std::strerror(errno);
  const bool passed = WIFEXITED(wstatus) && WEXITSTATUS(wstatus) == 0;
  EXPECT_TRUE(passed) << "the case failed when run as nobody (wait status " << wstatus
                      << "; its messages are above)";
}

}  // namespace qvx::testing_support
