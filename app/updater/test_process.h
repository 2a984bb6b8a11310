// Test support: runs a program with its standard streams captured, as the
// caller or as the account permission cases run as.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/test_privileges.h"

namespace qvx::testing_support {

// The outcome of one run: the exit status (-1 when it did not exit
// normally, 128 + N after signal N) and what it wrote.
struct ProcessResult {
  int status = -1;
  std::string out, err;
};

// Who the program runs as: the caller, or the case account (nobody when
// the caller is root; see test_privileges.h).
enum class RunAs { caller, case_account };

// Called with the child's id and the standard error read so far, each time
// more of it arrives; it may send the child signals.
using ErrWatcher = std::function<void(pid_t, const std::string& err)>;

// A started program: its id (-1 when it could not be started) and the read
// ends of its standard output and standard error.
struct StartedProcess {
  pid_t pid = -1;
  int out_fd = -1, err_fd = -1;
};

// Starts `program` with `args` and exactly the environment `env` ("NAME=value"
// entries) in `cwd` (when given), standard input from /dev/null, and the
// default action for SIGTERM, SIGINT and SIGHUP whatever the test runner
// ignores or blocks. As the case
// account the child drops root before it changes directory, so `cwd` must
// be reachable by nobody. When a step in the child fails it writes the reason
// to its standard error and exits with status 127.
inline StartedProcess start_process(const std::string& program, const std::vector<std::string>& args,
                                    const std::vector<std::string>& env,
                                    const std::optional<std::filesystem::path>& cwd = std::nullopt,
                                    RunAs as = RunAs::caller) {
  std::optional<Account> drop_to_account;
  if (as == RunAs::case_account && case_needs_drop()) {
    drop_to_account = case_account();
    if (!drop_to_account) return {};
  }
  // Everything the child uses is made before the fork.
  std::vector<std::string> argv_text{program};
  argv_text.insert(argv_text.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& a : argv_text) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> env_text = env;
  std::vector<char*> envp;
  for (auto& e : env_text) envp.push_back(e.data());
  envp.push_back(nullptr);
  const std::string dir = cwd ? cwd->string() : std::string();

  int out_pipe[2], err_pipe[2];
  if (::pipe2(out_pipe, O_CLOEXEC) != 0) return {};
  if (::pipe2(err_pipe, O_CLOEXEC) != 0) {
    ::close(out_pipe[0]);
    ::close(out_pipe[1]);
    return {};
  }
  const pid_t pid = ::fork();
  if (pid == 0) {
    const auto die = [](std::string_view what) {
      const char* why = std::strerror(errno);
      (void)!::write(STDERR_FILENO, what.data(), what.size());
      (void)!::write(STDERR_FILENO, ": ", 2);
      (void)!::write(STDERR_FILENO, why, std::strlen(why));
      (void)!::write(STDERR_FILENO, "\n", 1);
      ::_exit(127);
    };
    // dup2 clears close-on-exec on the copies; the originals go at exec.
    if (::dup2(out_pipe[1], STDOUT_FILENO) < 0 || ::dup2(err_pipe[1], STDERR_FILENO) < 0) ::_exit(127);
    const int in = ::open("/dev/null", O_RDONLY);
    if (in < 0 || ::dup2(in, STDIN_FILENO) < 0) die("test child: /dev/null");
    sigset_t terminating;
    sigemptyset(&terminating);
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
      ::signal(sig, SIG_DFL);
      sigaddset(&terminating, sig);
    }
    ::sigprocmask(SIG_UNBLOCK, &terminating, nullptr);
    if (drop_to_account && !drop_to(*drop_to_account)) die("test child: becoming nobody");
    if (!dir.empty() && ::chdir(dir.c_str()) != 0) die("test child: chdir");
    ::execve(program.c_str(), argv.data(), envp.data());
    die("test child: execve");
  }
  ::close(out_pipe[1]);
  ::close(err_pipe[1]);
  if (pid < 0) {
    ::close(out_pipe[0]);
    ::close(err_pipe[0]);
    return {};
  }
  return StartedProcess{pid, out_pipe[0], err_pipe[0]};
}

// Collects the started program's standard output and standard error until
// both close (or nothing comes for a minute), showing standard error to
// `watch` (when given), then waits for it to end.
inline ProcessResult finish_process(StartedProcess& child, const ErrWatcher& watch = {}) {
  ProcessResult run;
  if (child.pid < 0) return run;
  pollfd fds[2] = {{child.out_fd, POLLIN, 0}, {child.err_fd, POLLIN, 0}};
  std::string* sinks[2] = {&run.out, &run.err};
  int open_fds = 2;
  while (open_fds > 0 && ::poll(fds, 2, 60000) > 0) {
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      char buf[8192];
      const ssize_t n = ::read(fds[i].fd, buf, sizeof buf);
      if (n > 0) {
        sinks[i]->append(buf, static_cast<std::size_t>(n));
        if (i == 1 && watch) watch(child.pid, run.err);
      } else {
        fds[i].fd = -1;
        --open_fds;
      }
    }
  }
  int wstatus = 0;
  if (::waitpid(child.pid, &wstatus, 0) == child.pid) {
    if (WIFEXITED(wstatus)) run.status = WEXITSTATUS(wstatus);
    if (WIFSIGNALED(wstatus)) run.status = 128 + WTERMSIG(wstatus);
  }
  ::close(child.out_fd);
  ::close(child.err_fd);
  child = StartedProcess{};
  return run;
}

// start_process, then finish_process.
inline ProcessResult run_process(const std::string& program, const std::vector<std::string>& args,
                                 const std::vector<std::string>& env,
                                 const std::optional<std::filesystem::path>& cwd = std::nullopt,
                                 RunAs as = RunAs::caller) {
  StartedProcess child = start_process(program, args, env, cwd, as);
  return finish_process(child);
}

// The same, showing standard error to `watch` as it arrives.
inline ProcessResult run_process(const std::string& program, const std::vector<std::string>& args,
                                 const std::vector<std::string>& env, const std::optional<std::filesystem::path>& cwd,
                                 const ErrWatcher& watch, RunAs as = RunAs::caller) {
  StartedProcess child = start_process(program, args, env, cwd, as);
  return finish_process(child, watch);
}

}  // namespace qvx::testing_support
