// The launcher's platform layer: everything that differs between Windows
// (exec_windows.cc) and POSIX systems (exec_posix.cc). Process starts,
// administrator rights, elevation, the browser, the executable's path,
// the system's random generator and the service command.
#pragma once

#include <cstddef>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qvx::launcher {

// The full path of the running executable.
std::expected<std::filesystem::path, std::string> executablePath();

// True when the process has administrator rights: on Windows the first
// physical drive opens for reading, elsewhere the effective user is root.
bool isAdmin();

// Starts the elevated copy of the executable at `exe`, with no arguments.
// Windows: `powershell -Command "Start-Process '<exe>' -Verb RunAs"`
// without waiting, and returns. POSIX: replaces this process with
// `sudo --preserve-env=<keepVariables joined by ','> <exe>` and returns
// only on failure. The error is the start failure's text.
std::expected<void, std::string> startElevatedCopy(const std::filesystem::path& exe,
                                                   std::span<const std::string_view> keepVariables);

// Starts the default browser on `url` without waiting for it: Windows
// `rundll32 url.dll,FileProtocolHandler <url>`, POSIX `xdg-open <url>`.
std::expected<void, std::string> openBrowser(const std::string& url);

// The local IPv4 address, dotted, of the interface that routes towards the
// IPv4 address `probe`: a UDP socket is connected to its port 80 and its
// local address read. Connecting a UDP socket sends nothing.
std::expected<std::string, std::string> outboundIPv4(const std::string& probe);

// Fills `out` from the operating system's random generator.
std::expected<void, std::string> systemRandomBytes(std::span<unsigned char> out);

// Removes a variable from the process environment (both the C runtime's
// copy and, on Windows, the process block that children inherit).
void removeEnvironmentVariable(const std::string& name);

// What to start. Standard input is always the null device.
struct ProcessSpec {
  // A path, or a bare name looked up in the directories of PATH.
  std::filesystem::path program;
  // The arguments after the program; each reaches the child as one
  // argument (quoted by the platform's rules where it has to be).
  std::vector<std::string> args;
  // The child's working directory; empty: this process's.
  std::filesystem::path workDir;
  // Variables set for the child, replacing inherited values; the rest of
  // the environment is this process's own.
  std::vector<std::pair<std::string, std::string>> setEnv;
};

// The reading end of a child's output pipe. Closed on destruction.
class PipeReader {
 public:
  PipeReader() = default;
  explicit PipeReader(std::intptr_t handle) : handle_(handle) {}
  ~PipeReader();
  PipeReader(PipeReader&& o) noexcept : handle_(std::exchange(o.handle_, kNone)) {}
  PipeReader& operator=(PipeReader&& o) noexcept;
  PipeReader(const PipeReader&) = delete;
  PipeReader& operator=(const PipeReader&) = delete;

  // Reads up to `out.size()` bytes, waiting for at least one; 0 at the
  // end of the pipe (every writer closed it).
  std::expected<std::size_t, std::string> read(std::span<char> out);

 private:
  static constexpr std::intptr_t kNone = -1;
  void close();
  std::intptr_t handle_ = kNone;
};

// A started child. Its output pipes must be read to their end (or closed)
// before wait(), or a child that fills a pipe never ends.
class ChildProcess {
 public:
  ChildProcess() = default;
  ChildProcess(std::intptr_t process, PipeReader out, PipeReader err)
      : process_(process), stdout_(std::move(out)), stderr_(std::move(err)) {}
  ~ChildProcess();
  ChildProcess(ChildProcess&& o) noexcept
      : process_(std::exchange(o.process_, kNone)), stdout_(std::move(o.stdout_)), stderr_(std::move(o.stderr_)) {}
  ChildProcess& operator=(ChildProcess&&) = delete;
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  PipeReader& stdoutPipe() { return stdout_; }
  PipeReader& stderrPipe() { return stderr_; }

  // Waits for the child to end: its exit status, or the failure's text (a
  // failed wait; on POSIX also "signal: <name>" for a child a signal ended).
  // Call once.
  std::expected<std::int64_t, std::string> wait();

 private:
  static constexpr std::intptr_t kNone = -1;
  std::intptr_t process_ = kNone;
  PipeReader stdout_;
  PipeReader stderr_;
};

// The start failure of a pipe that cannot be made begins with one of these.
inline constexpr std::string_view kStdoutPipeFailure = "stdout pipe: ";
inline constexpr std::string_view kStderrPipeFailure = "stderr pipe: ";

// Starts the child with standard output and standard error each on its own
// pipe. The error is the start failure's text (a pipe that cannot be made
// says which, by the prefixes above).
std::expected<ChildProcess, std::string> startProcess(const ProcessSpec& spec);

// The outcome of a command run to its end with its output collected.
struct CommandResult {
  // Empty on exit status 0; otherwise "exit status <n>", the start
  // failure's text or the wait failure's text.
  std::optional<std::string> failure;
  // Standard output and standard error together, in the order written.
  std::string output;
};

// Starts the child with standard output and standard error on one pipe,
// reads it to its end and waits for the child.
CommandResult runCombined(const ProcessSpec& spec);

// "exit status <n>".
std::string exitStatusText(std::int64_t status);

// Reads the child's standard output to its end and waits for it: what a
// command run to its end gives (the platforms' runCombined share it).
CommandResult collectCommandResult(ChildProcess& child);

// The updater's file name: "qvx-updater.exe" on Windows, "qvx-updater"
// elsewhere.
std::string_view updaterFileName();

enum class ServiceAction { Stop, Start };

// The command that stops or starts the service `name`: Windows `cmd /c
// "chcp 65001 >NUL && net stop <name>"` (or start; the code page makes the
// output UTF-8), POSIX `systemctl stop <name>` (or start).
ProcessSpec serviceCommand(ServiceAction action, const std::string& name);

}  // namespace qvx::launcher
