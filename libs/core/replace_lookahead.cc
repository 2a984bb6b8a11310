#include "core/replace_lookahead.h"

#include <sys/stat.h>

#include <cerrno>
#include <system_error>

#include <fmt/format.h>

#include "core/io_error.h"
#include "core/replace.h"
#include "log/utf8.h"

namespace qvx::replace_detail {
namespace fs = std::filesystem;

namespace {

// How many folders the workers may run ahead of the walk: it bounds the
// handles and looks held at once, whatever the size of the package.
constexpr std::size_t kAhead = 256;
// The walk wakes waiting workers every so many folders, not at each one.
constexpr std::size_t kWakeEvery = 32;

// `name` appended to the key `prefix` as fs::path's operator/ would join them.
std::string join_key(const std::string& prefix, const std::string& name) {
  if (prefix.empty()) return name;
  if (prefix.back() == '/') return prefix + name;
  std::string out;
  out.reserve(prefix.size() + 1 + name.size());
  out += prefix;
  out += '/';
  out += name;
  return out;
}

}  // namespace

void derive_paths(Folder& f, const Folder& parent) {
  if (f.has_paths) return;
  const fs::path n(f.name);
  f.src = parent.src / n;
  f.src_rel = parent.src_rel / n;
  f.dst = parent.dst / n;
  f.dst_rel = parent.dst_rel / n;
  if (parent.snap_rel) f.snap_rel = *parent.snap_rel / n;
  f.placed_prefix = parent.placed_prefix ? std::optional<std::string>(join_key(*parent.placed_prefix, f.name))
                                         : std::optional<std::string>(std::string());
  f.has_paths = true;
}

std::optional<std::string> placement_prefix(const fs::path& src_rel) {
  auto it = src_rel.begin();
  if (it == src_rel.end()) return std::nullopt;
  fs::path key;
  for (++it; it != src_rel.end(); ++it) key /= *it;
  return key.generic_string();
}

FileLook look_at(const Folder& f, const std::string& name, const VersionedFileRegex& regex) {
  FileLook l;
  l.known = true;
  const fs::path n(name);
  if (auto st = f.src_dir.stat(n, /*follow=*/false); st && S_ISLNK(st->st_mode)) {
    l.staged_link = true;
    return l;
  }
  if (excluded_from_replacement(name)) {
    l.excluded = true;
    return l;
  }
  if (!f.dst_missing) {
    if (auto st = f.dst_dir.stat(n, /*follow=*/false)) {
      l.present = true;
      l.mode = st->st_mode;
      return l;
    }
  }
  l.versioned = match_versioned_name(regex, name).has_value();
  return l;
}

void fill_texts(FileLook& l, const Folder& f, const std::string& name) {
  const fs::path n(name);
  l.target = f.dst / n;
  l.rel = f.dst_rel / n;
  l.placed_key = f.placed_prefix ? join_key(*f.placed_prefix, name) : std::string();
  if (l.present) {
    l.original = l.target;
    const std::string t = path_text(l.target);
    l.message = fmt::format("replaced: {} -> {}", t, t);
  } else {
    l.message = fmt::format("deployed: {}", path_text(l.target));
  }
}

namespace {

const std::vector<DirEntry> kNoEntries;

void add_folder(std::deque<Folder>& out, std::size_t parent, const std::string& name, std::string key,
                bool deferred, const StagedChildren& children) {
  const std::size_t index = out.size();
  Folder& f = out.emplace_back();  // a deque keeps earlier elements where they are
  f.index = index;
  f.parent = parent;
  f.name = name;
  f.deferred = deferred;
  auto it = children.find(key);
  f.entries = it == children.end() ? &kNoEntries : &it->second;
  for (const DirEntry& e : *f.entries) {
    if (e.type != EntryType::Directory) continue;
    add_folder(out, index, e.name, join_key(key, e.name), deferred || e.name == "env", children);
  }
  out[index].end = out.size();
}

}  // namespace

std::size_t plan_tree(std::deque<Folder>& out, TopPaths top, const StagedChildren& children) {
  const std::size_t index = out.size();
  const std::string key = top.src_rel.native();
  Folder& f = out.emplace_back();
  f.index = index;
  f.has_paths = true;
  f.placed_prefix = placement_prefix(top.src_rel);
  f.src = std::move(top.src);
  f.src_rel = std::move(top.src_rel);
  f.dst = std::move(top.dst);
  f.dst_rel = std::move(top.dst_rel);
  f.snap_rel = std::move(top.snap_rel);
  auto it = children.find(key);
  f.entries = it == children.end() ? &kNoEntries : &it->second;
  for (const DirEntry& e : *f.entries) {
    if (e.type != EntryType::Directory) continue;
    add_folder(out, index, e.name, join_key(key, e.name), e.name == "env", children);
  }
  out[index].end = out.size();
  return index;
}

Lookahead::Lookahead(const Dir& staging, const Dir& production, const Dir& backup, const VersionedFileRegex& regex,
                     std::unordered_set<std::string> unsafe_names)
    : staging_(staging), production_(production), backup_(backup), regex_(regex), unsafe_(std::move(unsafe_names)) {}

Lookahead::~Lookahead() { stop(); }

void Lookahead::begin(unsigned threads, std::function<void(std::deque<Folder>&)> plan) {
  plan_ = std::move(plan);
  for (unsigned t = 0; t < threads; ++t) {
    try {
      threads_.emplace_back([this, t] { work(t == 0); });
    } catch (const std::system_error&) {
      break;
    }
  }
  if (threads_.empty()) {
    // No thread to spare: the walk plans here and looks at everything itself.
    plan_(folders_);
    planned_.store(true, std::memory_order_release);
  }
}

void Lookahead::wait_planned() { planned_.wait(false, std::memory_order_acquire); }

Folder& Lookahead::enter(std::size_t index) {
  Folder& f = folders_[index];
  const bool own = f.deferred || threads_.empty();
  const bool ready = own || f.ready.load(std::memory_order_acquire);
  position_.store(index, std::memory_order_release);
  if (!ready || index >= woken_ + kWakeEvery) {
    woken_ = index;
    position_.notify_all();
  }
  if (!ready) f.ready.wait(false, std::memory_order_acquire);
  return f;
}

void Lookahead::leave(std::size_t index) {
  std::lock_guard lock(left_mu_);
  left_.push_back(index);
  any_left_.store(true, std::memory_order_release);
}

void Lookahead::stop() {
  if (stopped_) return;
  stopped_ = true;
  stopping_.store(true, std::memory_order_release);
  position_.store(static_cast<std::size_t>(-1) / 2, std::memory_order_release);
  position_.notify_all();
  for (auto& t : threads_) t.join();
  threads_.clear();
}

void Lookahead::close_left() {
  if (!any_left_.load(std::memory_order_acquire)) return;
  std::vector<std::size_t> batch;
  {
    std::lock_guard lock(left_mu_);
    batch.swap(left_);
    any_left_.store(false, std::memory_order_release);
  }
  // The walk is past these folders and every worker past the folders below
  // them: nobody reads their handles any more.
  for (std::size_t i : batch) {
    Folder& f = folders_[i];
    f.src_dir = Dir();
    f.dst_dir = Dir();
    f.snap_dir = Dir();
    f.looks = {};
    f.listed = {};
    for (fs::path* p : {&f.src, &f.src_rel, &f.dst, &f.dst_rel}) *p = fs::path();
    f.snap_rel.reset();
    f.placed_prefix.reset();
    f.placed = {};
    f.superseded = {};
  }
}

void Lookahead::work(bool planner) {
  if (planner) {
    plan_(folders_);
    planned_.store(true, std::memory_order_release);
    planned_.notify_all();
  } else {
    planned_.wait(false, std::memory_order_acquire);
  }
  for (;;) {
    close_left();
    const std::size_t i = next_.fetch_add(1, std::memory_order_relaxed);
    if (i >= folders_.size()) return;
    Folder& f = folders_[i];
    if (f.deferred) continue;
    for (;;) {
      if (stopping_.load(std::memory_order_acquire)) {
        // A folder claimed but not looked at is still handed over, so that
        // nobody waits for it.
        f.ready.store(true, std::memory_order_release);
        f.ready.notify_all();
        return;
      }
      const std::size_t at = position_.load(std::memory_order_acquire);
      if (i <= at + kAhead) break;
      close_left();
      position_.wait(at, std::memory_order_acquire);
    }
    prepare(f);
    f.ready.store(true, std::memory_order_release);
    f.ready.notify_all();
  }
}

void Lookahead::prepare(Folder& f) {
  if (f.parent == Folder::kNone) {
    // A product's top folder, opened as the walk opens it.
    if (auto src = staging_.open_dir(f.src_rel, /*follow=*/true)) f.src_dir = std::move(*src);
    if (auto dst = production_.open_dir(f.dst_rel)) f.dst_dir = std::move(*dst);
  } else {
    const Folder& p = folders_[f.parent];
    p.ready.wait(false, std::memory_order_acquire);
    derive_paths(f, p);
    const fs::path n(f.name);
    // Made as a folder; a link put in its place since is refused.
    if (p.src_dir.valid()) {
      if (auto src = p.src_dir.open_dir(n, /*follow=*/false)) f.src_dir = std::move(*src);
    }
    // One name below the parent's handle resolves where the production
    // handle would resolve the whole path, whenever it resolves at all; a
    // link that leads out of the parent is left to the production handle.
    if (p.dst_dir.valid()) {
      if (auto dst = p.dst_dir.open_dir(n)) f.dst_dir = std::move(*dst);
    }
    if (!f.dst_dir.valid()) {
      auto dst = production_.open_dir(f.dst_rel);
      if (dst) {
        f.dst_dir = std::move(*dst);
      } else {
        f.dst_missing = dst.error() == io_error_text(ENOENT);
      }
    }
  }
  // A folder that production lacks is made by the walk: empty then, it has
  // nothing a staged file replaces. One that could not be opened otherwise
  // is left to the walk, files included.
  if (!f.src_dir.valid() || (!f.dst_dir.valid() && !f.dst_missing)) return;
  const auto& entries = f.list();
  f.looks.resize(entries.size());
  bool any_present = false;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const DirEntry& e = entries[i];
    if (e.type != EntryType::File) continue;
    FileLook& l = f.looks[i];
    l = look_at(f, e.name, regex_);
    if (l.staged_link || l.excluded) continue;
    // What the look saw of production may be changed by the merge's commit:
    // the walk looks again.
    if (unsafe_.contains(e.name)) {
      l = FileLook();
      continue;
    }
    fill_texts(l, f, e.name);
    any_present = any_present || l.present;
  }
  if (!any_present || !f.snap_rel) return;
  auto snap = backup_.open_dir(*f.snap_rel);
  if (!snap) return;
  f.snap_dir = std::move(*snap);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    FileLook& l = f.looks[i];
    if (!l.known || !l.present) continue;
    l.in_snapshot = f.snap_dir.stat(fs::path(entries[i].name), /*follow=*/false) ? 1 : 0;
  }
}

}  // namespace qvx::replace_detail
