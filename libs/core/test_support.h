// Small helpers shared by the tests: a temporary directory that removes
// itself, whole-file writes and reads, tree listings to compare before and
// after, shell commands and tar packages, and captured log events as text.
#pragma once

#include <stdlib.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "log/capture.h"

namespace qvx::testing_support {

// A fresh directory /tmp/<prefix>.XXXXXX, created on construction (throws
// std::system_error when it cannot be) and removed with everything in it on
// destruction, even where a test took permissions from directories inside.
class TempDir {
 public:
  explicit TempDir(std::string_view prefix) {
    std::string tmpl = "/tmp/";
    tmpl.append(prefix).append(".XXXXXX");
    if (::mkdtemp(tmpl.data()) == nullptr) {
      throw std::system_error(errno, std::generic_category(), "mkdtemp " + tmpl);
    }
    path_ = std::filesystem::canonical(tmpl);
  }
  ~TempDir() {
    try {
      restore_owner_access(path_);
      std::error_code ec;
      std::filesystem::remove_all(path_, ec);
    } catch (...) {
      // Nothing sensible is left to do about a directory that stays behind.
    }
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  // The directory's canonical path, fixed for the object's lifetime.
  const std::filesystem::path& path() const { return path_; }

 private:
  // Gives the owner rwx on `dir` and, top down, on every directory below it;
  // links are not followed.
  static void restore_owner_access(const std::filesystem::path& dir) {
    struct stat st {};
    if (::lstat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return;
    if ((st.st_mode & S_IRWXU) != S_IRWXU) ::chmod(dir.c_str(), (st.st_mode & 07777) | S_IRWXU);
    std::error_code ec;
    for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
      std::error_code type_ec;
      if (it->symlink_status(type_ec).type() == std::filesystem::file_type::directory) {
        restore_owner_access(it->path());
      }
    }
  }

  std::filesystem::path path_;
};

// Sets (or, given nullopt, unsets) an environment variable for its lifetime
// and puts the old value back afterwards.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::optional<std::string>& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    set(value);
  }
  ~ScopedEnv() { set(old_); }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

  void set(const std::optional<std::string>& value) {
    if (value) {
      ::setenv(name_.c_str(), value->c_str(), 1);
    } else {
      ::unsetenv(name_.c_str());
    }
  }

 private:
  std::string name_;
  std::optional<std::string> old_;
};

// Writes exactly `content` to `p` (binary, truncating), creating missing parent
// directories first; throws when the file cannot be written.
inline void write_file(const std::filesystem::path& p, std::string_view content) {
  if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(content.data(), static_cast<std::streamsize>(content.size()));
  out.close();
  if (!out) throw std::runtime_error("cannot write " + p.string());
}

// Every byte of the file at `p`; throws when it cannot be opened or read.
inline std::string read_file(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open " + p.string());
  std::string content{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) throw std::runtime_error("cannot read " + p.string());
  return content;
}

// write_file, then exactly the permission bits `mode` on the file, whatever
// the umask; throws when either fails.
inline void put_file(const std::filesystem::path& p, std::string_view content, mode_t mode = 0644) {
  write_file(p, content);
  std::filesystem::permissions(p, static_cast<std::filesystem::perms>(mode));
}

// The permission bits (st_mode & 07777) of `p` itself, a link not followed;
// a failed lstat fails the current test and gives 0.
inline mode_t mode_of(const std::filesystem::path& p) {
  struct stat st {};
  EXPECT_EQ(::lstat(p.c_str(), &st), 0) << p;
  return st.st_mode & 07777;
}

// What tree_listing leaves out and adds.
struct TreeListingOptions {
  std::filesystem::path skip{};  // this entry and all below it, when not empty
  bool owners = false;           // "uid:gid" after each mode
};

// Every entry below `root`, links not followed, by its path relative to
// `root`: "<st_mode in octal> " (owners: then "<uid>:<gid> ") and a link's
// "-> target" or a file's bytes. Empty when `root` does not exist.
inline std::map<std::string, std::string> tree_listing(const std::filesystem::path& root,
                                                       const TreeListingOptions& options = {}) {
  namespace fs = std::filesystem;
  std::map<std::string, std::string> out;
  if (!fs::exists(fs::symlink_status(root))) return out;
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
    const fs::path& p = it->path();
    if (!options.skip.empty() && p == options.skip) {
      it.disable_recursion_pending();
      continue;
    }
    struct stat st {};
    EXPECT_EQ(::lstat(p.c_str(), &st), 0) << p;
    std::string desc = options.owners ? fmt::format("{:o} {}:{} ", st.st_mode, st.st_uid, st.st_gid)
                                      : fmt::format("{:o} ", st.st_mode);
    if (it->is_symlink()) {
      desc += "-> " + fs::read_symlink(p).string();
    } else if (it->is_regular_file()) {
      desc += read_file(p);
    }
    out[p.lexically_relative(root).string()] = std::move(desc);
  }
  return out;
}

// Runs `cmd` through /bin/sh; throws std::runtime_error naming the command
// when it does not exit with status 0.
inline void run_shell(const std::string& cmd) {
  if (std::system(cmd.c_str()) != 0) throw std::runtime_error("command failed: " + cmd);
}

// Packs `members` of `dir` (paths relative to it; directories with all below
// them) into the gzipped tar `archive` with GNU tar, via run_shell.
inline void make_tar_gz(const std::filesystem::path& archive, const std::filesystem::path& dir,
                        const std::vector<std::string>& members) {
  std::string cmd = fmt::format("tar -czf '{}' -C '{}'", archive.string(), dir.string());
  for (const auto& m : members) cmd += fmt::format(" '{}'", m);
  run_shell(cmd);
}

// The events `cap` recorded for `target`, in order, each as
// "message name=value ..." with the values' plain text.
inline std::vector<std::string> event_lines(const log::CaptureLayer& cap, std::string_view target) {
  std::vector<std::string> out;
  for (const auto& ev : cap.events()) {
    if (ev.target != target) continue;
    std::string line = ev.message;
    for (const auto& [name, value] : ev.fields) line += fmt::format(" {}={}", name, value.plain());
    out.push_back(std::move(line));
  }
  return out;
}

}  // namespace qvx::testing_support
