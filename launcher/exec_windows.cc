// The platform layer on Windows: CreateProcessW with pipes and the
// argument-quoting rules, the raw-drive test for administrator rights,
// PowerShell for elevation, rundll32 for the browser, cmd and net for
// services.
#include <winsock2.h>
#include <ws2tcpip.h>

#include <windows.h>

#include <bcrypt.h>

#include <cstdlib>
#include <thread>

#include "launcher/exec.h"
#include "launcher/exec_windows.h"

namespace qvx::launcher {

namespace fs = std::filesystem;

namespace {

HANDLE asHandle(std::intptr_t h) { return reinterpret_cast<HANDLE>(h); }
std::intptr_t asInt(HANDLE h) { return reinterpret_cast<std::intptr_t>(h); }

std::string lastErrorText(DWORD err) {
  wchar_t* buf = nullptr;
  const DWORD n = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                     FORMAT_MESSAGE_IGNORE_INSERTS,
                                 nullptr, err, 0, reinterpret_cast<wchar_t*>(&buf), 0, nullptr);
  std::string text = n > 0 && buf != nullptr ? narrow(std::wstring_view(buf, n)) : "unknown error";
  if (buf != nullptr) LocalFree(buf);
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ' || text.back() == '.')) {
    text.pop_back();
  }
  return text + " (os error " + std::to_string(err) + ")";
}

std::string lastErrorText() { return lastErrorText(GetLastError()); }

// Closes a handle when it goes out of scope.
struct Owned {
  HANDLE h = nullptr;
  Owned() = default;
  explicit Owned(HANDLE handle) : h(handle) {}
  ~Owned() { reset(); }
  Owned(const Owned&) = delete;
  Owned& operator=(const Owned&) = delete;
  void reset() {
    if (h != nullptr && h != INVALID_HANDLE_VALUE) CloseHandle(h);
    h = nullptr;
  }
  HANDLE release() {
    HANDLE r = h;
    h = nullptr;
    return r;
  }
};

bool hasSeparator(std::wstring_view s) { return s.find_first_of(L"\\/:") != std::wstring_view::npos; }

bool isFile(const std::wstring& p) {
  const DWORD attrs = GetFileAttributesW(p.c_str());
  return attrs != INVALID_FILE_ATTRIBUTES && (attrs & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// The program's file: a path as it is, a bare name searched in the
// absolute directories of PATH (never the current or the program's own
// directory, where a file of that name could have been put), with ".com"
// or ".exe" added when the name has no extension.
std::expected<std::wstring, std::string> lookPath(const fs::path& program) {
  const std::wstring name = widen(program.string());
  if (hasSeparator(name)) return name;
  const bool hasExtension = name.find(L'.') != std::wstring::npos;
  const DWORD size = GetEnvironmentVariableW(L"PATH", nullptr, 0);
  std::wstring path(size, L'\0');
  if (size > 0) path.resize(GetEnvironmentVariableW(L"PATH", path.data(), size));
  std::wstring_view rest = path;
  while (!rest.empty()) {
    const auto semi = rest.find(L';');
    std::wstring dir(rest.substr(0, semi));
    rest = semi == std::wstring_view::npos ? std::wstring_view{} : rest.substr(semi + 1);
    if (dir.size() >= 2 && dir.front() == L'"' && dir.back() == L'"') dir = dir.substr(1, dir.size() - 2);
    const bool absolute = dir.size() >= 3 && dir[1] == L':' && (dir[2] == L'\\' || dir[2] == L'/');
    if (!absolute) continue;
    if (dir.back() != L'\\' && dir.back() != L'/') dir += L'\\';
    if (hasExtension && isFile(dir + name)) return dir + name;
    for (const wchar_t* ext : {L".com", L".exe"}) {
      if (!hasExtension && isFile(dir + name + ext)) return dir + name + ext;
    }
  }
  return std::unexpected("exec: \"" + program.string() + "\": executable file not found in %PATH%");
}

bool sameName(std::wstring_view a, std::wstring_view b) {
  return CompareStringOrdinal(a.data(), static_cast<int>(a.size()), b.data(), static_cast<int>(b.size()), TRUE) ==
         CSTR_EQUAL;
}

// This process's environment block with `setEnv` put in (names compared
// without regard to case, as Windows does).
std::wstring environmentBlock(const std::vector<std::pair<std::string, std::string>>& setEnv) {
  std::vector<std::wstring> entries;
  if (wchar_t* block = GetEnvironmentStringsW()) {
    for (const wchar_t* p = block; *p != L'\0'; p += wcslen(p) + 1) entries.emplace_back(p);
    FreeEnvironmentStringsW(block);
  }
  std::wstring out;
  for (const auto& e : entries) {
    // "=C:=C:\dir" entries keep the current directory of each drive.
    const auto eq = e.find(L'=', 1);
    const std::wstring_view name = std::wstring_view(e).substr(0, eq);
    bool replaced = false;
    for (const auto& [n, v] : setEnv) replaced = replaced || sameName(name, widen(n));
    if (replaced) continue;
    out += e;
    out += L'\0';
  }
  for (const auto& [n, v] : setEnv) {
    out += widen(n + "=" + v);
    out += L'\0';
  }
  out += L'\0';
  return out;
}

// Starts `spec` with the given standard handles (all three or none) made
// inheritable for this child alone.
std::expected<PROCESS_INFORMATION, std::string> create(const ProcessSpec& spec, HANDLE in, HANDLE out, HANDLE err) {
  auto app = lookPath(spec.program);
  if (!app) return std::unexpected(app.error());
  std::wstring cmdline = widen(windowsCommandLine(narrow(*app), spec.args));
  std::wstring env;
  if (!spec.setEnv.empty()) env = environmentBlock(spec.setEnv);
  const std::wstring dir = spec.workDir.empty() ? std::wstring() : widen(spec.workDir.string());

  STARTUPINFOEXW si{};
  si.StartupInfo.cb = sizeof si;
  std::vector<HANDLE> inherit;
  std::vector<char> attrStorage;
  const bool withHandles = in != nullptr;
  if (withHandles) {
    si.StartupInfo.dwFlags = STARTF_USESTDHANDLES;
    si.StartupInfo.hStdInput = in;
    si.StartupInfo.hStdOutput = out;
    si.StartupInfo.hStdError = err;
    for (HANDLE h : {in, out, err}) {
      bool seen = false;
      for (HANDLE k : inherit) seen = seen || k == h;
      if (!seen) inherit.push_back(h);
    }
    SIZE_T size = 0;
    InitializeProcThreadAttributeList(nullptr, 1, 0, &size);
    attrStorage.resize(size);
    si.lpAttributeList = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(attrStorage.data());
    if (!InitializeProcThreadAttributeList(si.lpAttributeList, 1, 0, &size) ||
        !UpdateProcThreadAttribute(si.lpAttributeList, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST, inherit.data(),
                                   inherit.size() * sizeof(HANDLE), nullptr, nullptr)) {
      return std::unexpected("cannot limit the inherited handles: " + lastErrorText());
    }
  }
  PROCESS_INFORMATION pi{};
  const DWORD flags = CREATE_UNICODE_ENVIRONMENT | (withHandles ? EXTENDED_STARTUPINFO_PRESENT : 0);
  const BOOL ok = CreateProcessW(app->c_str(), cmdline.data(), nullptr, nullptr, withHandles ? TRUE : FALSE, flags,
                                 env.empty() ? nullptr : env.data(), dir.empty() ? nullptr : dir.c_str(),
                                 &si.StartupInfo, &pi);
  const DWORD startError = GetLastError();
  if (withHandles) DeleteProcThreadAttributeList(si.lpAttributeList);
  if (!ok) return std::unexpected("exec: \"" + spec.program.string() + "\": " + lastErrorText(startError));
  CloseHandle(pi.hThread);
  return pi;
}

// An inheritable pipe whose reading end stays in this process.
std::expected<std::pair<Owned*, Owned*>, std::string> makePipe(Owned& read, Owned& write) {
  SECURITY_ATTRIBUTES sa{sizeof sa, nullptr, TRUE};
  HANDLE r = nullptr;
  HANDLE w = nullptr;
  if (!CreatePipe(&r, &w, &sa, 0)) return std::unexpected(lastErrorText());
  read.h = r;
  write.h = w;
  if (!SetHandleInformation(r, HANDLE_FLAG_INHERIT, 0)) return std::unexpected(lastErrorText());
  return std::pair{&read, &write};
}

std::expected<HANDLE, std::string> openNullInput() {
  SECURITY_ATTRIBUTES sa{sizeof sa, nullptr, TRUE};
  HANDLE h = CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &sa, OPEN_EXISTING, 0, nullptr);
  if (h == INVALID_HANDLE_VALUE) return std::unexpected("NUL: " + lastErrorText());
  return h;
}

std::expected<void, std::string> startDetached(const ProcessSpec& spec) {
  auto pi = create(spec, nullptr, nullptr, nullptr);
  if (!pi) return std::unexpected(pi.error());
  CloseHandle(pi->hProcess);
  return {};
}

}  // namespace

std::wstring widen(std::string_view s) {
  if (s.empty()) return {};
  const int n = MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), nullptr, 0);
  std::wstring out(static_cast<std::size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), out.data(), n);
  return out;
}

std::string narrow(std::wstring_view s) {
  if (s.empty()) return {};
  const int n = WideCharToMultiByte(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), out.data(), n, nullptr, nullptr);
  return out;
}

std::string quoteWindowsArg(std::string_view arg) {
  if (!arg.empty() && arg.find_first_of(" \t\n\v\"") == std::string_view::npos) return std::string(arg);
  std::string out = "\"";
  std::size_t backslashes = 0;
  for (char c : arg) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    // Backslashes count only before a double quote: there each one is
    // doubled and the quote itself escaped.
    if (c == '"') {
      out.append(backslashes * 2 + 1, '\\');
    } else {
      out.append(backslashes, '\\');
    }
    backslashes = 0;
    out += c;
  }
  // Before the closing quote, trailing backslashes are doubled too.
  out.append(backslashes * 2, '\\');
  out += '"';
  return out;
}

std::string windowsCommandLine(std::string_view program, const std::vector<std::string>& args) {
  std::string line = quoteWindowsArg(program);
  for (const auto& a : args) {
    line += ' ';
    line += quoteWindowsArg(a);
  }
  return line;
}

std::string elevationCommandText(std::string_view exePath) {
  std::string quoted;
  for (char c : exePath) {
    if (c == '\'') quoted += '\'';
    quoted += c;
  }
  return "Start-Process '" + quoted + "' -Verb RunAs";
}

std::expected<fs::path, std::string> executablePath() {
  std::wstring buf(MAX_PATH, L'\0');
  for (;;) {
    const DWORD n = GetModuleFileNameW(nullptr, buf.data(), static_cast<DWORD>(buf.size()));
    if (n == 0) return std::unexpected(lastErrorText());
    if (n < buf.size()) {
      buf.resize(n);
      return fs::path(narrow(buf));
    }
    buf.resize(buf.size() * 2);
  }
}

bool isAdmin() {
  // Only an administrator may open the raw device of a disk.
  HANDLE h = CreateFileW(L"\\\\.\\PHYSICALDRIVE0", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                         OPEN_EXISTING, 0, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  CloseHandle(h);
  return true;
}

std::expected<void, std::string> startElevatedCopy(const fs::path& exe, std::span<const std::string_view>) {
  // The elevated copy gets a fresh environment: it reads its settings from
  // the file beside it, so there is nothing to hand over here.
  return startDetached(ProcessSpec{
      .program = "powershell", .args = {"-Command", elevationCommandText(exe.string())}, .workDir = {}, .setEnv = {}});
}

std::expected<void, std::string> openBrowser(const std::string& url) {
  return startDetached(
      ProcessSpec{.program = "rundll32", .args = {"url.dll,FileProtocolHandler", url}, .workDir = {}, .setEnv = {}});
}

std::expected<std::string, std::string> outboundIPv4(const std::string& probe) {
  WSADATA wsa;
  if (WSAStartup(MAKEWORD(2, 2), &wsa) != 0) return std::unexpected("WSAStartup failed");
  sockaddr_in dst{};
  dst.sin_family = AF_INET;
  dst.sin_port = htons(80);
  std::expected<std::string, std::string> result = std::unexpected("not an IPv4 address: " + probe);
  if (inet_pton(AF_INET, probe.c_str(), &dst.sin_addr) == 1) {
    SOCKET s = socket(AF_INET, SOCK_DGRAM, IPPROTO_UDP);
    sockaddr_in local{};
    int len = sizeof local;
    char text[INET_ADDRSTRLEN] = {};
    if (s == INVALID_SOCKET) {
      result = std::unexpected("socket: " + lastErrorText(static_cast<DWORD>(WSAGetLastError())));
    } else if (connect(s, reinterpret_cast<const sockaddr*>(&dst), sizeof dst) != 0 ||
               getsockname(s, reinterpret_cast<sockaddr*>(&local), &len) != 0 ||
               inet_ntop(AF_INET, &local.sin_addr, text, sizeof text) == nullptr) {
      result = std::unexpected("udp: " + lastErrorText(static_cast<DWORD>(WSAGetLastError())));
    } else {
      result = std::string(text);
    }
    if (s != INVALID_SOCKET) closesocket(s);
  }
  WSACleanup();
  return result;
}

std::expected<void, std::string> systemRandomBytes(std::span<unsigned char> out) {
  const NTSTATUS status =
      BCryptGenRandom(nullptr, out.data(), static_cast<ULONG>(out.size()), BCRYPT_USE_SYSTEM_PREFERRED_RNG);
  if (status != 0) return std::unexpected("BCryptGenRandom failed with status " + std::to_string(status));
  return {};
}

void removeEnvironmentVariable(const std::string& name) {
  const std::wstring wname = widen(name);
  SetEnvironmentVariableW(wname.c_str(), nullptr);
  _wputenv_s(wname.c_str(), L"");
}

void PipeReader::close() {
  if (handle_ != kNone) CloseHandle(asHandle(handle_));
  handle_ = kNone;
}

std::expected<std::size_t, std::string> PipeReader::read(std::span<char> out) {
  if (handle_ == kNone) return std::unexpected("the pipe is closed");
  DWORD n = 0;
  if (!ReadFile(asHandle(handle_), out.data(), static_cast<DWORD>(out.size()), &n, nullptr)) {
    const DWORD err = GetLastError();
    if (err == ERROR_BROKEN_PIPE) return 0;
    return std::unexpected(lastErrorText(err));
  }
  return static_cast<std::size_t>(n);
}

ChildProcess::~ChildProcess() {
  if (process_ != kNone) CloseHandle(asHandle(process_));
}

std::expected<std::int64_t, std::string> ChildProcess::wait() {
  if (process_ == kNone) return std::unexpected("the process was already waited for");
  Owned process(asHandle(std::exchange(process_, kNone)));
  if (WaitForSingleObject(process.h, INFINITE) != WAIT_OBJECT_0) return std::unexpected("wait: " + lastErrorText());
  DWORD code = 0;
  if (!GetExitCodeProcess(process.h, &code)) return std::unexpected("wait: " + lastErrorText());
  return static_cast<std::int64_t>(code);
}

std::expected<ChildProcess, std::string> startProcess(const ProcessSpec& spec) {
  Owned outR, outW, errR, errW;
  if (auto p = makePipe(outR, outW); !p) return std::unexpected(std::string(kStdoutPipeFailure) + p.error());
  if (auto p = makePipe(errR, errW); !p) return std::unexpected(std::string(kStderrPipeFailure) + p.error());
  auto nul = openNullInput();
  if (!nul) return std::unexpected(nul.error());
  Owned in(*nul);
  auto pi = create(spec, in.h, outW.h, errW.h);
  if (!pi) return std::unexpected(pi.error());
  return ChildProcess(asInt(pi->hProcess), PipeReader(asInt(outR.release())), PipeReader(asInt(errR.release())));
}

CommandResult runCombined(const ProcessSpec& spec) {
  Owned r, w;
  if (auto p = makePipe(r, w); !p) return {.failure = "pipe: " + p.error(), .output = {}};
  auto nul = openNullInput();
  if (!nul) return {.failure = nul.error(), .output = {}};
  Owned in(*nul);
  auto pi = create(spec, in.h, w.h, w.h);
  w.reset();
  if (!pi) return {.failure = pi.error(), .output = {}};
  ChildProcess child(asInt(pi->hProcess), PipeReader(asInt(r.release())), PipeReader{});

  return collectCommandResult(child);
}


std::string_view updaterFileName() { return "qvx-updater.exe"; }

ProcessSpec serviceCommand(ServiceAction action, const std::string& name) {
  return ProcessSpec{.program = "cmd",
                     .args = {"/c", std::string("chcp 65001 >NUL && net ") +
                                        (action == ServiceAction::Stop ? "stop " : "start ") + name},
                     .workDir = {},
                     .setEnv = {}};
}

}  // namespace qvx::launcher
