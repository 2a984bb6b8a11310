// Test support: runs a program with its standard streams captured.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qvx::testing_support {

// The outcome of one run: the exit status (-1 when it did not exit
// normally, 128 + N after signal N) and what it wrote.
struct ProcessResult {
  int status = -1;
  std::string out, err;
};

// Called with the child's id and the standard error read so far, each time
// more of it arrives; it may send the child signals.
using ErrWatcher = std::function<void(pid_t, const std::string& err)>;

// Runs `program` with `args` and exactly the environment `env`
// ("NAME=value" entries) in `cwd` (when given), standard input from
// /dev/null and the default action for SIGTERM, SIGINT and SIGHUP whatever
// the test runner ignores; collects standard output and standard error
// until both close, showing standard error to `watch` (when given).
inline ProcessResult run_process(const std::string& program, const std::vector<std::string>& args,
                                 const std::vector<std::string>& env,
                                 const std::optional<std::filesystem::path>& cwd = std::nullopt,
                                 const ErrWatcher& watch = {}) {
  int out_pipe[2], err_pipe[2];
  if (::pipe(out_pipe) != 0) return {};
  if (::pipe(err_pipe) != 0) {
    ::close(out_pipe[0]);
    ::close(out_pipe[1]);
    return {};
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, out_pipe[1], 1);
  posix_spawn_file_actions_adddup2(&actions, err_pipe[1], 2);
  for (int fd : {out_pipe[0], out_pipe[1], err_pipe[0], err_pipe[1]}) posix_spawn_file_actions_addclose(&actions, fd);
  if (cwd) posix_spawn_file_actions_addchdir_np(&actions, cwd->c_str());

  std::vector<std::string> argv_text{program};
  argv_text.insert(argv_text.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& a : argv_text) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> env_text = env;
  std::vector<char*> envp;
  for (auto& e : env_text) envp.push_back(e.data());
  envp.push_back(nullptr);

  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t defaults;
  sigemptyset(&defaults);
  for (int sig : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&defaults, sig);
  posix_spawnattr_setsigdefault(&attr, &defaults);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF);

  pid_t pid = -1;
  const int rc = posix_spawn(&pid, program.c_str(), &actions, &attr, argv.data(), envp.data());
  posix_spawnattr_destroy(&attr);
  posix_spawn_file_actions_destroy(&actions);
  ::close(out_pipe[1]);
  ::close(err_pipe[1]);
  ProcessResult run;
  if (rc == 0) {
    pollfd fds[2] = {{out_pipe[0], POLLIN, 0}, {err_pipe[0], POLLIN, 0}};
    std::string* sinks[2] = {&run.out, &run.err};
    int open_fds = 2;
    while (open_fds > 0 && ::poll(fds, 2, 60000) > 0) {
      for (int i = 0; i < 2; ++i) {
        if (fds[i].fd < 0 || fds[i].revents == 0) continue;
        char buf[8192];
        const ssize_t n = ::read(fds[i].fd, buf, sizeof buf);
        if (n > 0) {
          sinks[i]->append(buf, static_cast<std::size_t>(n));
          if (i == 1 && watch) watch(pid, run.err);
        } else {
          fds[i].fd = -1;
          --open_fds;
        }
      }
    }
    int wstatus = 0;
    if (::waitpid(pid, &wstatus, 0) == pid) {
      if (WIFEXITED(wstatus)) run.status = WEXITSTATUS(wstatus);
      if (WIFSIGNALED(wstatus)) run.status = 128 + WTERMSIG(wstatus);
    }
  }
  ::close(out_pipe[0]);
  ::close(err_pipe[0]);
  return run;
}

}  // namespace qvx::testing_support
