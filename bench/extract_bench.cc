// Times extract_package against GNU tar on one tar.gz package.
//
// Usage: extract_bench PACKAGE [--runs N] [--work DIR]
//
// Each round unpacks the package once with each gzip decoder of
// extract_package and once with `tar -xzf`, each into an empty folder below
// one work folder (so all three write to the same file system); the order
// rotates from round to round so that none always runs first. It prints the
// median times, the ratio ours/tar for each decoder and the peak memory of
// one extraction per decoder, measured in a child process of its own.
#include <fmt/format.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/extraction.h"
#include "core/updater_config.h"
#include "core/workdirs.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

enum class Method { Libarchive, Isal, Tar };
constexpr Method kMethods[] = {Method::Libarchive, Method::Isal, Method::Tar};

const char* method_name(Method m) {
  switch (m) {
    case Method::Libarchive: return "ours, libarchive gzip";
    case Method::Isal: return "ours, ISA-L gzip";
    case Method::Tar: return "GNU tar -xzf";
  }
  return "?";
}

qvx::GzipDecoder decoder_of(Method m) {
  return m == Method::Isal ? qvx::GzipDecoder::Isal : qvx::GzipDecoder::Libarchive;
}

[[noreturn]] void die(const std::string& what) {
  std::fprintf(stderr, "extract_bench: %s\n", what.c_str());
  std::exit(2);
}

// The settings of one extraction into the work tree <dir>.
qvx::UpdaterConfig work_config(const fs::path& package, const fs::path& dir) {
  qvx::UpdaterConfig config;
  config.package_path = package;
  config.staging_dir = dir / "staging";
  config.production_dir = dir / "production";
  config.backup_dir = dir / "backup";
  return config;
}

// Unpacks with extract_package into <dir>/staging/<stamp>; the subfolder.
fs::path extract_ours(const fs::path& package, const fs::path& dir, qvx::GzipDecoder decoder) {
  const qvx::UpdaterConfig config = work_config(package, dir);
  auto dirs = qvx::open_operational_dirs(config);
  if (!dirs) die("cannot open the work tree: " + dirs.error());
  auto sub = qvx::extract_package(config, *dirs, decoder);
  if (!sub) die("extract_package failed: " + sub.error());
  return *sub;
}

// Runs argv and waits; its resource usage. Dies when it does not exit 0.
struct rusage run_child(const std::vector<std::string>& argv) {
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  if (int err = ::posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ); err != 0) {
    die(fmt::format("cannot start {}: {}", argv[0], std::strerror(err)));
  }
  int status = 0;
  struct rusage usage {};
  if (::wait4(pid, &status, 0, &usage) < 0) die("wait4 failed");
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) die(argv[0] + std::string(" failed"));
  return usage;
}

struct TreeSize {
  std::uintmax_t files = 0;
  std::uintmax_t bytes = 0;
  bool operator==(const TreeSize&) const = default;
};

TreeSize measure(const fs::path& root) {
  TreeSize t;
  for (const auto& e : fs::recursive_directory_iterator(root)) {
    if (e.is_regular_file()) {
      ++t.files;
      t.bytes += e.file_size();
    }
  }
  return t;
}

double seconds_since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// One timed extraction into the empty folder `dir`; also what it unpacked.
std::pair<double, TreeSize> timed_run(Method m, const fs::path& package, const fs::path& dir) {
  fs::create_directories(dir);
  if (m == Method::Tar) {
    fs::path dest = dir / "tar";
    fs::create_directories(dest);
    auto start = Clock::now();
    run_child({"tar", "-xzf", package.string(), "-C", dest.string()});
    return {seconds_since(start), measure(dest)};
  }
  // The handles are opened outside the timing: the driver opens them once
  // per run, before stage 2.
  const qvx::UpdaterConfig config = work_config(package, dir);
  auto dirs = qvx::open_operational_dirs(config);
  if (!dirs) die("cannot open the work tree: " + dirs.error());
  auto start = Clock::now();
  auto sub = qvx::extract_package(config, *dirs, decoder_of(m));
  double t = seconds_since(start);
  if (!sub) die("extract_package failed: " + sub.error());
  return {t, measure(*sub)};
}

void remove_tree(const fs::path& dir) {
  std::error_code ec;
  fs::remove_all(dir, ec);
  if (ec) die("cannot remove " + dir.string() + ": " + ec.message());
}

int child_main(const char* decoder, const char* package, const char* dir) {
  extract_ours(package, dir, std::strcmp(decoder, "isal") == 0 ? qvx::GzipDecoder::Isal : qvx::GzipDecoder::Libarchive);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // A child that does one extraction, so that its peak memory is its own.
  if (argc == 5 && std::strcmp(argv[1], "--child-extract") == 0) return child_main(argv[2], argv[3], argv[4]);

  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  std::optional<fs::path> package;
  int runs = 5;
  fs::path work_base = std::getenv("TMPDIR") != nullptr ? std::getenv("TMPDIR") : "/tmp";
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--runs" && i + 1 < argc) {
      runs = std::atoi(argv[++i]);
    } else if (a == "--work" && i + 1 < argc) {
      work_base = argv[++i];
    } else if (!a.starts_with("--") && !package) {
      package = fs::absolute(a);
    } else {
      std::fprintf(stderr, "usage: extract_bench PACKAGE [--runs N] [--work DIR]\n");
      return 2;
    }
  }
  if (!package || runs < 1) {
    std::fprintf(stderr, "usage: extract_bench PACKAGE [--runs N] [--work DIR]\n");
    return 2;
  }
  fs::create_directories(work_base);
  std::string tmpl = (fs::absolute(work_base) / "extract-bench.XXXXXX").string();
  if (::mkdtemp(tmpl.data()) == nullptr) die("cannot make the work folder below " + work_base.string());
  const fs::path work = tmpl;

  std::printf("package %s: %.1f MB\n", package->c_str(), static_cast<double>(fs::file_size(*package)) / 1e6);
  std::vector<double> times[3];
  std::optional<TreeSize> reference;
  for (int round = 0; round < runs; ++round) {
    for (int k = 0; k < 3; ++k) {
      const int mi = (round + k) % 3;
      const Method m = kMethods[mi];
      const fs::path dir = work / fmt::format("round{}-{}", round, mi);
      auto [t, size] = timed_run(m, *package, dir);
      remove_tree(dir);
      times[mi].push_back(t);
      if (!reference) {
        reference = size;
        std::printf("unpacked: %ju files, %.1f MB\n", size.files, static_cast<double>(size.bytes) / 1e6);
      } else if (!(size == *reference)) {
        die(fmt::format("{} unpacked {} files / {} bytes, not {} / {}", method_name(m), size.files, size.bytes,
                        reference->files, reference->bytes));
      }
    }
  }

  std::printf("runs: %d, alternating\n", runs);
  std::printf("%-24s %10s %10s %10s\n", "method", "median s", "min s", "max s");
  double med[3];
  for (int mi = 0; mi < 3; ++mi) {
    med[mi] = median(times[mi]);
    std::printf("%-24s %10.3f %10.3f %10.3f\n", method_name(kMethods[mi]), med[mi],
                *std::min_element(times[mi].begin(), times[mi].end()),
                *std::max_element(times[mi].begin(), times[mi].end()));
  }
  std::printf("ratio ours/tar: libarchive gzip %.2f, ISA-L gzip %.2f\n", med[0] / med[2], med[1] / med[2]);

  // The link itself, not its target: it still names this program when the
  // file was replaced by a rebuild while the benchmark ran.
  const fs::path self = "/proc/self/exe";
  for (const char* decoder : {"libarchive", "isal"}) {
    const fs::path dir = work / fmt::format("peak-{}", decoder);
    struct rusage usage = run_child({self.string(), "--child-extract", decoder, package->string(), dir.string()});
    remove_tree(dir);
    std::printf("peak memory (max RSS of one extraction, %s gzip): %.1f MiB\n", decoder,
                static_cast<double>(usage.ru_maxrss) / 1024.0);
  }
  remove_tree(work);
  return 0;
}
