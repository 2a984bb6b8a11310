// The platform layer on POSIX systems (Linux): posix_spawn with pipes,
// root as the administrator, sudo for elevation, xdg-open for the browser.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <signal.h>
#include <spawn.h>
#include <sys/random.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <thread>

#include <fmt/format.h>

#include "launcher/exec.h"

extern char** environ;

namespace qvx::launcher {

namespace fs = std::filesystem;

namespace {

std::string errnoText(int err) { return fmt::format("{} (os error {})", std::strerror(err), err); }

// Closes a descriptor of the parent's, keeping errno.
void closeFd(int fd) {
  const int saved = errno;
  if (fd >= 0) ::close(fd);
  errno = saved;
}

struct FileActions {
  posix_spawn_file_actions_t actions;
  FileActions() { posix_spawn_file_actions_init(&actions); }
  ~FileActions() { posix_spawn_file_actions_destroy(&actions); }
  FileActions(const FileActions&) = delete;
  FileActions& operator=(const FileActions&) = delete;
};

// argv or envp: strings kept alive with their pointer array.
struct CStrings {
  std::vector<std::string> strings;
  std::vector<char*> pointers;
  char** get() {
    pointers.clear();
    for (auto& s : strings) pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers.data();
  }
};

CStrings childEnvironment(const std::vector<std::pair<std::string, std::string>>& setEnv) {
  CStrings env;
  for (char** e = environ; e != nullptr && *e != nullptr; ++e) {
    const std::string_view entry(*e);
    const std::string_view name = entry.substr(0, entry.find('='));
    bool replaced = false;
    for (const auto& [n, v] : setEnv) replaced = replaced || n == name;
    if (!replaced) env.strings.emplace_back(entry);
  }
  for (const auto& [n, v] : setEnv) env.strings.push_back(n + "=" + v);
  return env;
}

// Reaps a child nobody waits for, so that it leaves no zombie behind.
void reapInBackground(pid_t pid) {
  std::thread([pid] {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
}

// Spawns `spec` with the descriptors `out` and `err` (the child's 1 and 2;
// -1: inherited) and the null device as standard input. Every other
// descriptor of this process stays out of the child.
std::expected<pid_t, std::string> spawn(const ProcessSpec& spec, int out, int err) {
  FileActions fa;
  posix_spawn_file_actions_addopen(&fa.actions, 0, "/dev/null", O_RDONLY, 0);
  if (out >= 0) posix_spawn_file_actions_adddup2(&fa.actions, out, 1);
  if (err >= 0) posix_spawn_file_actions_adddup2(&fa.actions, err, 2);
  posix_spawn_file_actions_addclosefrom_np(&fa.actions, 3);
  if (!spec.workDir.empty()) posix_spawn_file_actions_addchdir_np(&fa.actions, spec.workDir.c_str());

  CStrings argv;
  argv.strings.push_back(spec.program.string());
  for (const auto& a : spec.args) argv.strings.push_back(a);
  CStrings env = childEnvironment(spec.setEnv);

  pid_t pid = -1;
  const bool search = spec.program.string().find('/') == std::string::npos;
  const int rc = search ? ::posix_spawnp(&pid, spec.program.c_str(), &fa.actions, nullptr, argv.get(), env.get())
                        : ::posix_spawn(&pid, spec.program.c_str(), &fa.actions, nullptr, argv.get(), env.get());
  if (rc != 0) return std::unexpected(fmt::format("{}: {}", spec.program.string(), errnoText(rc)));
  return pid;
}

}  // namespace

std::expected<fs::path, std::string> executablePath() {
  std::error_code ec;
  std::string p = fs::read_symlink("/proc/self/exe", ec).string();
  if (ec) return std::unexpected(fmt::format("{} (os error {})", ec.message(), ec.value()));
  // The kernel marks a program whose file was removed while it runs.
  constexpr std::string_view kDeleted = " (deleted)";
  if (p.ends_with(kDeleted)) p.resize(p.size() - kDeleted.size());
  return fs::path(p);
}

bool isAdmin() { return ::geteuid() == 0; }

std::expected<void, std::string> startElevatedCopy(const fs::path& exe, std::span<const std::string_view> keepVariables) {
  std::string keep;
  for (std::string_view name : keepVariables) {
    if (!keep.empty()) keep += ',';
    keep += name;
  }
  std::vector<std::string> args = {"sudo"};
  if (!keep.empty()) args.push_back("--preserve-env=" + keep);
  args.push_back(exe.string());
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::fflush(stdout);
  std::fflush(stderr);
  ::execvp("sudo", argv.data());
  return std::unexpected(fmt::format("sudo: {}", errnoText(errno)));
}

std::expected<void, std::string> openBrowser(const std::string& url) {
  auto pid = spawn(ProcessSpec{.program = "xdg-open", .args = {url}, .workDir = {}, .setEnv = {}}, -1, -1);
  if (!pid) return std::unexpected(pid.error());
  reapInBackground(*pid);
  return {};
}

std::expected<std::string, std::string> outboundIPv4(const std::string& probe) {
  sockaddr_in dst{};
  dst.sin_family = AF_INET;
  dst.sin_port = htons(80);
  if (::inet_pton(AF_INET, probe.c_str(), &dst.sin_addr) != 1) {
    return std::unexpected(fmt::format("not an IPv4 address: {}", probe));
  }
  const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return std::unexpected(fmt::format("socket: {}", errnoText(errno)));
  sockaddr_in local{};
  socklen_t len = sizeof local;
  const bool ok = ::connect(fd, reinterpret_cast<const sockaddr*>(&dst), sizeof dst) == 0 &&
                  ::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &len) == 0;
  const int err = errno;
  closeFd(fd);
  if (!ok) return std::unexpected(fmt::format("udp: {}", errnoText(err)));
  char text[INET_ADDRSTRLEN];
  if (::inet_ntop(AF_INET, &local.sin_addr, text, sizeof text) == nullptr) {
    return std::unexpected(fmt::format("inet_ntop: {}", errnoText(errno)));
  }
  return std::string(text);
}

std::expected<void, std::string> systemRandomBytes(std::span<unsigned char> out) {
  std::size_t done = 0;
  while (done < out.size()) {
    const ssize_t n = ::getrandom(out.data() + done, out.size() - done, 0);
    if (n < 0) {
      if (errno == EINTR) continue;
      return std::unexpected(fmt::format("getrandom: {}", errnoText(errno)));
    }
    done += static_cast<std::size_t>(n);
  }
  return {};
}

void removeEnvironmentVariable(const std::string& name) { ::unsetenv(name.c_str()); }

void PipeReader::close() {
  if (handle_ != kNone) closeFd(static_cast<int>(handle_));
  handle_ = kNone;
}

std::expected<std::size_t, std::string> PipeReader::read(std::span<char> out) {
  if (handle_ == kNone) return std::unexpected("the pipe is closed");
  for (;;) {
    const ssize_t n = ::read(static_cast<int>(handle_), out.data(), out.size());
    if (n >= 0) return static_cast<std::size_t>(n);
    if (errno != EINTR) return std::unexpected(errnoText(errno));
  }
}

ChildProcess::~ChildProcess() {
  if (process_ != kNone) reapInBackground(static_cast<pid_t>(process_));
}

std::expected<std::int64_t, std::string> ChildProcess::wait() {
  if (process_ == kNone) return std::unexpected("the process was already waited for");
  const auto pid = static_cast<pid_t>(std::exchange(process_, kNone));
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return std::unexpected(fmt::format("wait: {}", errnoText(errno)));
  }
  if (WIFSIGNALED(status)) return std::unexpected(fmt::format("signal: {}", ::strsignal(WTERMSIG(status))));
  return static_cast<std::int64_t>(WEXITSTATUS(status));
}

std::expected<ChildProcess, std::string> startProcess(const ProcessSpec& spec) {
  int out[2];
  if (::pipe2(out, O_CLOEXEC) != 0) return std::unexpected(fmt::format("{}{}", kStdoutPipeFailure, errnoText(errno)));
  PipeReader outReader(out[0]);
  int err[2];
  if (::pipe2(err, O_CLOEXEC) != 0) {
    closeFd(out[1]);
    return std::unexpected(fmt::format("{}{}", kStderrPipeFailure, errnoText(errno)));
  }
  PipeReader errReader(err[0]);
  auto pid = spawn(spec, out[1], err[1]);
  closeFd(out[1]);
  closeFd(err[1]);
  if (!pid) return std::unexpected(pid.error());
  return ChildProcess(*pid, std::move(outReader), std::move(errReader));
}

CommandResult runCombined(const ProcessSpec& spec) {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) return {.failure = fmt::format("pipe: {}", errnoText(errno)), .output = {}};
  PipeReader reader(fds[0]);
  auto pid = spawn(spec, fds[1], fds[1]);
  closeFd(fds[1]);
  if (!pid) return {.failure = pid.error(), .output = {}};
  ChildProcess child(*pid, std::move(reader), PipeReader{});

  return collectCommandResult(child);
}


std::string_view updaterFileName() { return "qvx-updater"; }

ProcessSpec serviceCommand(ServiceAction action, const std::string& name) {
  return ProcessSpec{.program = "systemctl",
                     .args = {action == ServiceAction::Stop ? "stop" : "start", name},
                     .workDir = {},
                     .setEnv = {}};
}

}  // namespace qvx::launcher
