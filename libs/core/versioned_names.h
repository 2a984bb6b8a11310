// File names that carry a release (lib-1.2.jar): splitting them into base
// name, version and extension, and finding the production file that a
// staged file of such a name supersedes.
#pragma once

#include <expected>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "core/dir_handle.h"

struct pcre2_real_code_8;

namespace qvx {

// The pattern every versioned name is matched against, as its text.
inline constexpr std::string_view kVersionedFilePattern =
    R"(^(?P<name>[\w\-]+)-(?P<version>\d+\.\d+[\w.\-]*)(?P<ext>\.[a-zA-Z0-9.]+)$)";

// The compiled versioned-name pattern (Unicode \w and \d, backtracking
// semantics, anchored at both ends of the whole name). Owns its code; movable.
class VersionedFileRegex {
 public:
  VersionedFileRegex() = default;
  ~VersionedFileRegex();
  VersionedFileRegex(VersionedFileRegex&& o) noexcept : code_(o.code_) { o.code_ = nullptr; }
  VersionedFileRegex& operator=(VersionedFileRegex&& o) noexcept;
  VersionedFileRegex(const VersionedFileRegex&) = delete;
  VersionedFileRegex& operator=(const VersionedFileRegex&) = delete;

  // False for a default-constructed or moved-from object, which matches nothing.
  bool valid() const { return code_ != nullptr; }
  const pcre2_real_code_8* code() const { return code_; }

 private:
  friend std::expected<VersionedFileRegex, std::string> versioned_file_regex();
  explicit VersionedFileRegex(pcre2_real_code_8* code) : code_(code) {}
  pcre2_real_code_8* code_ = nullptr;
};

// The parts of a name that matched: "app-core-2.0.tar.gz" gives name
// "app-core", version "2.0.tar", ext ".gz" (with its leading dot).
struct VersionedName {
  std::string name;
  std::string version;
  std::string ext;

  bool operator==(const VersionedName&) const = default;
};

// Compiles the pattern. It is fixed, so an error here means a broken PCRE2.
std::expected<VersionedFileRegex, std::string> versioned_file_regex();

// The parts of `file_name`, or none when the whole name does not match
// (a name that is not valid UTF-8 never matches).
std::optional<VersionedName> match_versioned_name(const VersionedFileRegex& regex,
                                                  std::string_view file_name);

// The production file that a staged `file_name` replaces, as a path below
// `root`: `dir_rel`/`file_name` when an entry of that name exists (a link,
// dangling or not, is one), else the first regular file of `dir_rel` in
// listing order with the same name and ext parts that is not in `placed`
// (paths below `root` that the caller has put there itself), else
// `dir_rel`/`file_name` (absent: the staged file is new). Fails with the
// system's text when listing `dir_rel` fails.
std::expected<std::filesystem::path, std::string> find_superseded_versions(
    const Dir& root, const std::filesystem::path& dir_rel, std::string_view file_name,
    const VersionedFileRegex& regex, const std::set<std::filesystem::path>* placed = nullptr);

}  // namespace qvx
