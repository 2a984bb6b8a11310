#include "core/path_safety.h"

#include <stdlib.h>
#include <sys/stat.h>

#include <cerrno>
#include <memory>
#include <vector>

#include <fmt/format.h>

#include "core/io_error.h"
#include "log/log.h"
#include "log/utf8.h"

namespace qvx {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTarget = "path_safety";

// realpath(3) itself rather than fs::canonical: the error is the errno the
// system reported, and the empty path fails like any missing path.
std::expected<fs::path, int> canonicalize(const fs::path& path) {
  if (path.empty()) return std::unexpected(ENOENT);
  std::unique_ptr<char, decltype(&::free)> resolved(::realpath(path.c_str(), nullptr), &::free);
  if (!resolved) return std::unexpected(errno);
  return fs::path(resolved.get());
}

// The entry of SYSTEM_DIRS that `text` equals or lies below, compared as
// text: the entry must be followed by the end or by "/".
std::string_view matching_system_dir(std::string_view text) {
  for (std::string_view dir : SYSTEM_DIRS) {
    if (!text.starts_with(dir)) continue;
    if (text.size() == dir.size() || text[dir.size()] == '/') return dir;
  }
  return {};
}

// The extension of the final component, or empty when it has none: a name
// without "." or whose only "." leads it (a hidden file) has none.
std::string_view final_extension(const std::string& name) {
  const auto dot = name.rfind('.');
  if (dot == std::string::npos || dot == 0) return {};
  return std::string_view(name).substr(dot + 1);
}

}  // namespace

std::expected<fs::path, std::string> resolve_path(const fs::path& path) {
  if (auto canonical = canonicalize(path)) return *canonical;

  // Shorten the path from the end until what is left exists; the removed
  // components are kept exactly as given, so links and ".." among them stay
  // as the caller wrote them.
  fs::path copy = path;
  std::vector<fs::path> removed;
  while (!copy.empty() && copy.has_relative_path()) {
    removed.push_back(copy.filename());
    copy = copy.parent_path();
    auto canonical = canonicalize(copy);
    if (!canonical) continue;
    fs::path result = std::move(*canonical);
    for (auto it = removed.rbegin(); it != removed.rend(); ++it) result /= *it;
    return result;
  }
  return std::unexpected(fmt::format("no existing ancestor for path: {}", path_text(path)));
}

std::expected<void, std::string> check_not_system_dir(const fs::path& path) {
  auto resolved = resolve_path(path);
  if (!resolved) return std::unexpected(std::move(resolved.error()));
  const std::string_view dir = matching_system_dir(resolved->native());
  if (dir.empty()) return {};
  return std::unexpected(
      fmt::format("{}: resolves inside system directory {}", path_text(path), dir));
}

std::expected<void, std::string> check_dir_overlap(const fs::path& production,
                                                   const fs::path& staging,
                                                   const fs::path& backup) {
  auto prod = resolve_path(production);
  if (!prod) return std::unexpected(std::move(prod.error()));
  auto stage = resolve_path(staging);
  if (!stage) return std::unexpected(std::move(stage.error()));
  auto back = resolve_path(backup);
  if (!back) return std::unexpected(std::move(back.error()));

  // Only these three nestings are refused: the default staging and backup
  // directories lie inside the production directory.
  if (is_at_or_below(*prod, *stage)) {
    return std::unexpected(std::string("staging_dir - path overlaps with production_dir"));
  }
  if (is_at_or_below(*prod, *back)) {
    return std::unexpected(std::string("backup_dir - path overlaps with production_dir"));
  }
  if (is_at_or_below(*back, *stage) || is_at_or_below(*stage, *back)) {
    return std::unexpected(std::string("staging_dir - path overlaps with backup_dir"));
  }
  return {};
}

std::expected<void, std::string> check_regular_file(const fs::path& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) {
    return std::unexpected(fmt::format("{}: {}", path_text(path), io_error_text(errno)));
  }
  if (S_ISREG(st.st_mode)) return {};
  if (!S_ISLNK(st.st_mode)) {
    return std::unexpected(fmt::format("{}: not a regular file", path_text(path)));
  }

  // A dangling or looping link reports the system's text alone, as the
  // callers have always shown it.
  auto target = canonicalize(path);
  if (!target) return std::unexpected(io_error_text(target.error()));
  if (::stat(target->c_str(), &st) != 0) {
    return std::unexpected(fmt::format("{}: {}", path_text(*target), io_error_text(errno)));
  }
  if (S_ISREG(st.st_mode)) return {};
  return std::unexpected(
      fmt::format("{}: symlink does not resolve to a regular file", path_text(path)));
}

std::expected<void, std::string> check_migration_file(const fs::path& path) {
  if (auto regular = check_regular_file(path); !regular) return regular;

  const std::string name = path.filename().native();
  std::string ext(final_extension(name));
  // The extension is compared as text: one that is not UTF-8 is no "sql".
  bool is_sql = is_valid_utf8(ext);
  if (is_sql) {
    for (char& c : ext) {
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    is_sql = ext == "sql";
  }
  if (!is_sql) {
    return std::unexpected(
        fmt::format("{}: migration file must have .sql extension", path_text(path)));
  }
  return check_not_system_dir(path);
}

bool keep_staging_entry(const fs::path& path) {
  struct stat st {};
  // An entry that vanished or cannot be read is left to the operation that
  // uses it, which reports its own error.
  if (::lstat(path.c_str(), &st) != 0) return true;
  if (!S_ISLNK(st.st_mode)) return true;
  log::warn(kTarget, "skipping symlink in staging directory",
            {{"path", log::display(path_text(path))}});
  return false;
}

bool is_at_or_below(const fs::path& path, const fs::path& dir) {
  // Empty elements stand for a trailing separator; they are no component.
  auto it = path.begin();
  const auto end = path.end();
  for (const fs::path& component : dir) {
    if (component.empty()) continue;
    while (it != end && it->empty()) ++it;
    if (it == end || it->native() != component.native()) return false;
    ++it;
  }
  return true;
}

std::optional<fs::path> relative_below(const fs::path& path, const fs::path& root) {
  if (!is_at_or_below(path, root)) return std::nullopt;
  fs::path rel = path.lexically_relative(root);
  if (rel == ".") rel.clear();
  return rel;
}

}  // namespace qvx
