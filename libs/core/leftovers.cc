#include "core/leftovers.h"

#include <sys/stat.h>

#include <algorithm>
#include <string_view>
#include <utility>

#include "log/log.h"

namespace qvx {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTarget = "engine";

// One walk over the production tree. The listing's entry types decide
// everything, so a tree of many thousand files costs one listing per folder
// and no status call per file.
struct Sweep {
  const fs::path& production_dir;
  bool dry_run;
  std::vector<std::pair<dev_t, ino_t>> skip;

  bool skipped(const Dir& dir) const {
    struct stat st;
    if (::fstat(dir.fd(), &st) != 0) return false;
    return std::ranges::find(skip, std::pair(st.st_dev, st.st_ino)) != skip.end();
  }

  fs::path full(const fs::path& rel) const { return rel.empty() ? production_dir : production_dir / rel; }

  void folder(const Dir& dir, const fs::path& rel) const {
    auto entries = dir.list();
    if (!entries) {
      log::error(kTarget, "failed to list folder for leftover temporary files",
                 {{"path", log::path(full(rel))}, {"error", entries.error()}});
      return;
    }
    walk(dir, rel, *entries);
  }

  void walk(const Dir& dir, const fs::path& rel, const std::vector<DirEntry>& entries) const {
    for (const auto& e : entries) {
      if (e.type == EntryType::Directory) {
        // Listed as a folder; should a link have taken its place since, the
        // open refuses it rather than walking wherever it points. One open
        // both lists the folder and keeps it for what is below.
        auto sub = dir.open_dir_listed(e.name, /*follow=*/false);
        if (!sub) {
          log::error(kTarget, "failed to list folder for leftover temporary files",
                     {{"path", log::path(full(rel / e.name))}, {"error", sub.error()}});
          continue;
        }
        if (skipped(sub->first)) continue;
        walk(sub->first, rel / e.name, sub->second);
      } else if (e.type == EntryType::File && is_temp_file_name(e.name)) {
        remove(dir, e.name, full(rel / e.name));
      }
    }
  }

  void remove(const Dir& dir, const std::string& name, const fs::path& path) const {
    if (dry_run) {
      log::warn(kTarget, "[dry-run] removing leftover temporary file", {{"path", log::path(path)}});
      return;
    }
    log::warn(kTarget, "removing leftover temporary file", {{"path", log::path(path)}});
    // unlinkat on the name: a link put in the file's place since the listing
    // would go itself, never what it points to.
    if (auto r = dir.remove_file(name); !r) {
      log::error(kTarget, "failed to remove leftover temporary file",
                 {{"path", log::path(path)}, {"error", r.error()}});
    }
  }
};

}  // namespace

void remove_leftover_temp_files(const Dir& production, const fs::path& production_dir, bool dry_run,
                                const std::vector<const Dir*>& skip) {
  Sweep sweep{production_dir, dry_run, {}};
  for (const Dir* d : skip) {
    struct stat st;
    if (d != nullptr && d->valid() && ::fstat(d->fd(), &st) == 0) sweep.skip.emplace_back(st.st_dev, st.st_ino);
  }
  sweep.folder(production, fs::path());
}

}  // namespace qvx
