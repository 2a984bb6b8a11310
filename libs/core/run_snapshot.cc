#include "core/run_snapshot.h"

#include <fmt/format.h>

#include "core/interrupt.h"
#include "log/utf8.h"

namespace qvx {
namespace fs = std::filesystem;

std::expected<std::string, std::string> create_run_folder(const Dir& parent, const std::string& base) {
  // Bounded only so that a parent that refuses every name cannot loop us.
  for (int n = 1; n <= 10000; ++n) {
    std::string name = n == 1 ? base : fmt::format("{}_{}", base, n);
    auto made = parent.create_dir_new(name);
    if (!made) return std::unexpected(made.error());
    if (*made) return name;
  }
  return std::unexpected(fmt::format("{}: no free folder name", base));
}

std::expected<const Dir*, std::string> RunSnapshot::open(const Dir& backup) {
  if (handle_.valid()) return &handle_;
  auto name = create_run_folder(backup, name_);
  if (!name) return std::unexpected(name.error());
  name_ = std::move(*name);
  auto dir = backup.open_dir(name_);
  if (!dir) return std::unexpected(fmt::format("failed to open snapshot dir: {}", dir.error()));
  handle_ = std::move(*dir);
  return &handle_;
}

std::expected<bool, std::string> RunSnapshot::preserve(const Dir& backup, const Dir& production,
                                                       const fs::path& rel) {
  auto snapshot = open(backup);
  if (!snapshot) return std::unexpected(snapshot.error());
  auto present = (*snapshot)->exists(rel);
  if (!present) return std::unexpected(present.error());
  if (*present) return false;
  if (rel.has_parent_path()) {
    if (auto r = (*snapshot)->create_dirs(rel.parent_path()); !r) return std::unexpected(r.error());
  }
  // Copy beside the final name, then rename: a copy that fails half way must
  // never be taken for a whole one, by a later preserve or by an undo.
  fs::path partial = rel;
  partial += ".partial";
  if (auto r = production.copy_file(rel, **snapshot, partial); !r) {
    InterruptChecksOff undoing;  // a failure an interruption caused leaves no partial copy either
    (void)(*snapshot)->remove_file(partial);
    return std::unexpected(fmt::format("copy {}: {}", path_text(rel), r.error()));
  }
  if (auto r = (*snapshot)->rename(partial, **snapshot, rel); !r) {
    InterruptChecksOff undoing;
    (void)(*snapshot)->remove_file(partial);
    return std::unexpected(fmt::format("copy {}: {}", path_text(rel), r.error()));
  }
  return true;
}

}  // namespace qvx
