#include "core/backup_folders.h"

#include <algorithm>
#include <cerrno>

#include "core/io_error.h"

namespace qvx::backup_folders {
namespace fs = std::filesystem;

fs::path join(Components comps) {
  fs::path out;
  for (std::string_view c : comps) out /= fs::path(std::string(c));
  return out;
}

bool plain_name(std::string_view c) { return c != "." && c != ".." && c != "/"; }

std::expected<const Dir*, std::string> SnapshotFolders::root() {
  std::lock_guard lock(mu_);
  if (!root_ && !root_error_) {
    auto r = dirs_.snapshot->open(dirs_.backup);
    if (r) root_ = *r;
    else root_error_ = r.error();
  }
  if (root_error_) return std::unexpected(*root_error_);
  return root_;
}

bool SnapshotFolders::made(const std::string& key) { return node(key).made.load(std::memory_order_acquire); }

std::expected<void, std::string> SnapshotFolders::make(const std::string& key, const Dir& parent,
                                                       const std::string& name) {
  Node& n = node(key);
  std::lock_guard lock(n.mu);
  if (n.made.load(std::memory_order_relaxed)) return {};
  auto r = parent.create_dir_new(name);
  if (!r) return std::unexpected(r.error());
  n.made.store(true, std::memory_order_release);
  return {};
}

// A node stays where it is while the map grows.
SnapshotFolders::Node& SnapshotFolders::node(const std::string& key) {
  std::lock_guard lock(mu_);
  return nodes_.try_emplace(key).first->second;
}

std::string folder_key(Components comps) {
  std::string key;
  for (std::string_view c : comps) {
    if (!key.empty()) key += '/';
    key += c;
  }
  return key;
}

bool LastFolder::is(Components comps) const { return std::ranges::equal(names, comps); }

void LastFolder::set(Components comps, std::optional<Dir> d) {
  names.assign(comps.begin(), comps.end());
  dir = std::move(d);
}

ProductionChain::ProductionChain(const Dir& production)
    : production_(production), missing_text_(io_error_text(ENOENT)) {}

const Dir* ProductionChain::open(Components comps) {
  if (comps.empty()) return &production_;
  if (last_.is(comps)) return last_.dir ? &*last_.dir : nullptr;
  if (std::ranges::all_of(comps, plain_name)) {
    // Found without a link, or missing before any link: what the walk
    // would find, for one open instead of one per level (the package's
    // order need not keep neighbouring folders together).
    auto dir = production_.open_dir_without_links(join(comps));
    if (dir || dir.error() == missing_text_) {
      last_.set(comps, dir ? std::optional<Dir>(std::move(*dir)) : std::nullopt);
      return last_.dir ? &*last_.dir : nullptr;
    }
  }
  last_.names.clear();
  return walk(comps);
}

const Dir* ProductionChain::walk(Components comps) {
  std::size_t keep = 0;
  while (keep < levels_.size() && keep < comps.size() && levels_[keep].name == comps[keep]) ++keep;
  levels_.resize(keep);
  for (std::size_t i = keep; i < comps.size(); ++i) {
    Level level{std::string(comps[i]), std::nullopt};
    const Level* parent = i == 0 ? nullptr : &levels_[i - 1];
    const Dir* up = parent == nullptr ? &production_ : parent->handle();
    if (parent != nullptr && parent->missing) {
      level.missing = true;
    } else if (up != nullptr && plain_name(comps[i])) {
      auto dir = up->open_dir(level.name, /*follow=*/false);
      if (dir) {
        level.dir = std::move(*dir);
      } else if (dir.error() == missing_text_) {
        // Not in its folder, so not there by any way of naming it.
        level.missing = true;
      } else {
        resolve(level, comps.first(i + 1));
      }
    } else if (up != nullptr) {
      resolve(level, comps.first(i + 1));
    }
    levels_.push_back(std::move(level));
  }
  Level& last = levels_.back();
  if (!last.dir && !last.missing && !last.resolved) resolve(last, comps);
  return last.handle();
}

// A link on the way, a folder that cannot be opened: the whole path is
// resolved from the production root, as the later stages resolve it (a
// link that stays inside is followed).
void ProductionChain::resolve(Level& level, Components comps) {
  if (auto dir = production_.open_dir(join(comps))) level.dir = std::move(*dir);
  level.resolved = true;
}

std::expected<const Dir*, std::string> SnapshotChain::open(Components comps) {
  auto root = folders_.root();
  if (!root) return std::unexpected(root.error());
  if (comps.empty()) return *root;
  if (last_.is(comps)) return &*last_.dir;
  if (std::ranges::any_of(comps, [](std::string_view c) { return !plain_name(c); })) {
    // Nothing the listing gives; taken the long way all the same.
    last_.names.clear();
    const fs::path rel = join(comps);
    if (auto r = (*root)->create_dirs(rel); !r) return std::unexpected(r.error());
    auto dir = (*root)->open_dir(rel);
    if (!dir) return std::unexpected(dir.error());
    last_.dir = std::move(*dir);
    return &*last_.dir;
  }
  // Made by this run, so made before any of its subfolders.
  std::size_t made = 0;
  while (made < comps.size() && folders_.made(folder_key(comps.first(made + 1)))) ++made;
  Dir at;
  const Dir* up = *root;
  if (made > 0) {
    auto dir = (*root)->open_dir_without_links(join(comps.first(made)));
    // Not as this run left it: each level by its name, refusing links.
    if (!dir) made = 0;
    else at = std::move(*dir);
    if (dir) up = &at;
  }
  for (std::size_t i = made; i < comps.size(); ++i) {
    std::string name(comps[i]);
    if (auto r = folders_.make(folder_key(comps.first(i + 1)), *up, name); !r) {
      last_.names.clear();
      return std::unexpected(r.error());
    }
    auto dir = up->open_dir(name, /*follow=*/false);
    if (!dir) {
      last_.names.clear();
      return std::unexpected(dir.error());
    }
    at = std::move(*dir);
    up = &at;
  }
  last_.set(comps, std::move(at));
  return &*last_.dir;
}

}  // namespace qvx::backup_folders
