// Small file-system helpers shared by the tests: a temporary directory that
// removes itself, and whole-file writes and reads.
#pragma once

#include <stdlib.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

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

}  // namespace qvx::testing_support
