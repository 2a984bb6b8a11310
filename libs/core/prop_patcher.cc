#include "core/prop_patcher.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <deque>
#include <iterator>
#include <limits>
#include <thread>
#include <unordered_map>

#include <fmt/format.h>

#include "core/interrupt.h"
#include "core/io_error.h"
#include "log/log.h"
#include "log/utf8.h"

namespace qvx {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTarget = "prop_patcher";
constexpr std::string_view kNotUtf8 = "stream did not contain valid UTF-8";

// The Unicode White_Space property; keys and values are trimmed of exactly
// these, not only of ASCII blanks.
bool is_white_space(char32_t c) {
  if (c == U' ' || (c >= U'\t' && c <= U'\r')) return true;
  if (c < 0x85) return false;
  return c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 ||
         c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// Decodes the code point starting at `s[i]` of well-formed UTF-8 and its length.
std::pair<char32_t, std::size_t> decode_at(std::string_view s, std::size_t i) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  if (b0 < 0x80) return {b0, 1};
  std::size_t len = b0 >= 0xF0 ? 4 : b0 >= 0xE0 ? 3 : 2;
  char32_t c = b0 & (0x7F >> len);
  for (std::size_t k = 1; k < len; ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
  return {c, len};
}

// Trims white space from both ends of well-formed UTF-8 text.
std::string_view trim(std::string_view s) {
  std::size_t begin = 0;
  while (begin < s.size()) {
    auto [c, len] = decode_at(s, begin);
    if (!is_white_space(c)) break;
    begin += len;
  }
  std::size_t end = s.size();
  while (end > begin) {
    std::size_t start = end - 1;
    while (start > begin && (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80) --start;
    if (!is_white_space(decode_at(s, start).first)) break;
    end = start;
  }
  return s.substr(begin, end - begin);
}

// The key and the value of a setting line; nothing for a blank line, a
// comment or a line without "=".
struct KeyValue {
  std::string_view key;
  std::string_view value;
};

std::optional<KeyValue> key_value(std::string_view line) {
  std::string_view t = trim(line);
  if (t.empty() || t.front() == '#') return std::nullopt;
  auto eq = t.find('=');
  if (eq == std::string_view::npos) return std::nullopt;
  return KeyValue{trim(t.substr(0, eq)), trim(t.substr(eq + 1))};
}

// Splits at each "\n", dropping one "\r" right before it. A final line
// without "\n" counts (and keeps a lone "\r"); text ending in "\n" has no
// empty last line.
std::vector<std::string_view> split_lines(std::string_view text) {
  std::vector<std::string_view> lines;
  lines.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
  std::size_t pos = 0;
  while (pos < text.size()) {
    auto nl = text.find('\n', pos);
    if (nl == std::string_view::npos) {
      lines.push_back(text.substr(pos));
      break;
    }
    std::size_t end = nl;
    if (end > pos && text[end - 1] == '\r') --end;
    lines.push_back(text.substr(pos, end - pos));
    pos = nl + 1;
  }
  return lines;
}

int write_all(int fd, std::string_view data) {
  while (!data.empty()) {
    ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return -1;
    }
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return 0;
}

}  // namespace

std::expected<PropertyEntries, std::string> parse_property_entries(std::string_view source_text) {
  // Every line is valid exactly when the whole text is: "\n" never falls
  // inside a multi-byte sequence.
  if (!is_valid_utf8(source_text)) return std::unexpected(std::string(kNotUtf8));
  PropertyEntries entries;
  const std::vector<std::string_view> lines = split_lines(source_text);
  std::unordered_map<std::string_view, std::size_t> place;
  place.reserve(lines.size());
  for (std::string_view line : lines) {
    auto kv = key_value(line);
    if (!kv) continue;
    auto [it, fresh] = place.try_emplace(kv->key, entries.size());
    if (fresh) {
      entries.push_back(PropertyEntry{std::string(kv->key), std::string(kv->value)});
    } else {
      entries[it->second].value = std::string(kv->value);
    }
  }
  return entries;
}

std::expected<std::optional<std::string>, std::string> patch_properties_text(
    std::string_view target_text, const PropertyEntries& entries, bool dry_run) {
  if (!is_valid_utf8(target_text)) return std::unexpected(std::string(kNotUtf8));
  const std::vector<std::string_view> lines = split_lines(target_text);

  // Every line of each key, ascending: the first is the one a value is
  // set on, the others are the repetitions. Kept as a chain through the
  // lines (each line's next of the same key), not as a list per key: a
  // large file would otherwise make one allocation per key.
  constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();
  struct Chain {
    std::size_t first;
    std::size_t last;
  };
  std::vector<std::optional<KeyValue>> parsed(lines.size());
  std::vector<std::size_t> next_of_key(lines.size(), kNone);
  std::unordered_map<std::string_view, Chain> lines_of_key;
  lines_of_key.reserve(lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    parsed[i] = key_value(lines[i]);
    if (!parsed[i]) continue;
    auto [it, fresh] = lines_of_key.try_emplace(parsed[i]->key, Chain{i, i});
    if (!fresh) {
      next_of_key[it->second.last] = i;
      it->second.last = i;
    }
  }

  // The lines as they stand, or as rewritten: a rewritten line lives in
  // `rewrites`, whose strings stay where they are as it grows.
  std::vector<std::string_view> output(lines.begin(), lines.end());
  std::deque<std::string> rewrites;
  std::vector<bool> remove(lines.size(), false);
  std::vector<const PropertyEntry*> missing;
  bool rewritten = false;
  bool any_removed = false;

  for (const PropertyEntry& entry : entries) {
    auto found = lines_of_key.find(entry.key);
    if (found == lines_of_key.end()) {
      missing.push_back(&entry);
      continue;
    }
    const std::size_t first = found->second.first;
    if (parsed[first]->value != entry.value) {
      if (dry_run) {
        log::info(kTarget,
                  fmt::format("[dry-run] {}: \"{}\" -> \"{}\"", entry.key, parsed[first]->value, entry.value));
      } else {
        output[first] = rewrites.emplace_back(fmt::format("{}={}", entry.key, entry.value));
        rewritten = true;
      }
    }
    for (std::size_t k = next_of_key[first]; k != kNone; k = next_of_key[k]) {
      log::info(kTarget, "removing duplicate key",
                {{"key", log::display(entry.key)}, {"line", static_cast<std::uint64_t>(k + 1)}});
      remove[k] = true;
      any_removed = true;
    }
  }

  if (!rewritten && !any_removed && missing.empty()) return std::nullopt;

  if (dry_run) {
    for (const PropertyEntry* entry : missing) {
      log::info(kTarget, fmt::format("[dry-run] APPEND {}={}", entry->key, entry->value));
    }
    return std::nullopt;
  }

  std::string out;
  out.reserve(target_text.size() + 64);
  for (std::size_t i = 0; i < output.size(); ++i) {
    if (remove[i]) continue;
    out += output[i];
    out += '\n';
  }
  for (const PropertyEntry* entry : missing) {
    log::info(kTarget, "appending missing property", {{"key", log::display(entry->key)}});
    fmt::format_to(std::back_inserter(out), "{}={}\n", entry->key, entry->value);
  }
  return out;
}

std::expected<void, std::string> patch_properties(const Dir& target_dir, const fs::path& target_rel,
                                                  const Dir& source_dir, const fs::path& source_rel,
                                                  bool dry_run, const BeforeRewrite& before_rewrite,
                                                  DirSync dir_sync, const PropertyFileNames* names,
                                                  PendingRenames* deferred, const struct stat* target_stat) {
  // A message about one file names it.
  auto about = [](const fs::path& name, const std::string& error) {
    return std::unexpected(fmt::format("{}: {}", path_text(name), error));
  };
  const fs::path& source_name = names ? names->source : source_rel;
  const fs::path& target_name = names ? names->target : target_rel;
  auto source = source_dir.read_file(source_rel);
  if (!source) return about(source_name, source.error());
  auto entries = parse_property_entries(*source);
  if (!entries) return about(source_name, entries.error());
  // Without settings the target is not even read: a target that is no
  // readable file is then no error.
  if (entries->empty()) return {};

  auto target = target_dir.read_file(target_rel);
  if (!target) return about(target_name, target.error());
  auto patched = patch_properties_text(*target, *entries, dry_run);
  if (!patched) return about(target_name, patched.error());
  if (!*patched) return {};

  if (before_rewrite) {
    if (auto r = before_rewrite(); !r) return r;
  }
  return rewrite_file_in_place(target_dir, target_rel, **patched, dir_sync, deferred, target_stat);
}

std::expected<void, std::string> rewrite_file_in_place(const Dir& dir, const fs::path& rel,
                                                       std::string_view content, DirSync dir_sync,
                                                       PendingRenames* deferred, const struct stat* known) {
  struct stat old_st;
  if (known != nullptr) {
    old_st = *known;
  } else {
    auto old = dir.stat(rel, /*follow=*/true);
    if (!old) return std::unexpected(old.error());
    old_st = *old;
  }
  const struct stat* old = &old_st;
  if (!S_ISREG(old->st_mode)) return std::unexpected(io_error_text(S_ISDIR(old->st_mode) ? EISDIR : EINVAL));

  // The temporary file must share the target's directory so that the
  // rename is a single step on one file system. A single name lies in
  // `dir` itself, which needs no second handle.
  std::optional<Dir> opened;
  if (rel.has_parent_path()) {
    auto parent = dir.open_dir(rel.parent_path());
    if (!parent) return std::unexpected(parent.error());
    opened = std::move(*parent);
  }
  const Dir* parent = opened ? &*opened : &dir;
  const fs::path leaf = rel.filename();

  std::string temp;
  std::expected<UniqueFd, std::string> out = std::unexpected(std::string());
  for (int attempt = 0; attempt < 16; ++attempt) {
    temp = temp_file_name(leaf.native());
    out = parent->open_file(temp, O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (out || out.error() != io_error_text(EEXIST)) break;
  }
  if (!out) return std::unexpected(out.error());

  // The temporary file goes after any failure, one an interruption caused
  // included: it must not stay behind beside the target.
  auto abandon = [&](int err) -> std::expected<void, std::string> {
    *out = UniqueFd();
    InterruptChecksOff undoing;
    (void)parent->remove_file(temp);
    return std::unexpected(io_error_text(err));
  };
  const int fd = out->get();
  if (write_all(fd, content) < 0) return abandon(errno);
  // Owner before mode: a change of owner clears set-user-ID and set-group-ID bits.
  struct stat now;
  if (::fstat(fd, &now) < 0) return abandon(errno);
  if ((now.st_uid != old->st_uid || now.st_gid != old->st_gid) &&
      ::fchown(fd, old->st_uid, old->st_gid) < 0) {
    return abandon(errno);
  }
  if (::fchmod(fd, old->st_mode & 07777) < 0) return abandon(errno);
  if (deferred != nullptr) {
    // The caller's barrier syncs it with everything else before the rename.
    *out = UniqueFd();
    deferred->push_back(PendingRename{rel.parent_path(), temp, leaf.native()});
    return {};
  }
  int rc;
  do rc = ::fsync(fd);
  while (rc < 0 && errno == EINTR);
  if (rc < 0) return abandon(errno);
  *out = UniqueFd();

  if (auto r = parent->rename(temp, *parent, leaf); !r) {
    InterruptChecksOff undoing;
    (void)parent->remove_file(temp);
    return r;
  }
  // The new content is in place; only its durability across a crash is in
  // doubt if this fails, and the caller should know it.
  if (dir_sync == DirSync::ByCaller) return {};
  return parent->sync();
}

std::expected<void, std::string> commit_pending_renames(const Dir& root, PendingRenames& pending,
                                                        unsigned threads, PendingRenames* committed) {
  // The renames of one folder stay in order on one thread (two of them may
  // name the same target); folders are independent of each other, and the
  // file system renames in different folders side by side.
  std::vector<std::vector<std::size_t>> groups;
  {
    std::unordered_map<std::string_view, std::size_t> group_of;
    for (std::size_t i = 0; i < pending.size(); ++i) {
      auto [it, fresh] = group_of.try_emplace(pending[i].dir_rel.native(), groups.size());
      if (fresh) groups.emplace_back();
      groups[it->second].push_back(i);
    }
  }
  std::vector<std::string> errors(pending.size());
  std::vector<char> failed(pending.size(), 0);
  std::vector<char> done(pending.size(), 0);
  std::atomic<bool> stop{false};
  auto run_group = [&](const std::vector<std::size_t>& group) {
    const PendingRename& first = pending[group.front()];
    // One handle per folder: the renames then act on single names.
    std::optional<Dir> opened;
    const Dir* dir = first.dir.get();
    if (dir == nullptr) {
      auto d = root.open_dir(first.dir_rel);
      if (!d) {
        errors[group.front()] = d.error();
        failed[group.front()] = 1;
        stop.store(true, std::memory_order_relaxed);
        return;
      }
      opened = std::move(*d);
      dir = &*opened;
    }
    for (std::size_t i : group) {
      if (stop.load(std::memory_order_relaxed)) return;
      if (auto r = dir->rename(pending[i].temp, *dir, pending[i].leaf); !r) {
        errors[i] = r.error();
        failed[i] = 1;
        stop.store(true, std::memory_order_relaxed);
        return;
      }
      done[i] = 1;
    }
  };
  const std::size_t workers = std::min<std::size_t>(std::max(threads, 1u), groups.size());
  if (workers <= 1) {
    for (const auto& g : groups) {
      if (stop.load(std::memory_order_relaxed)) break;
      run_group(g);
    }
  } else {
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> pool;
    pool.reserve(workers);
    for (std::size_t t = 0; t < workers; ++t) {
      pool.emplace_back([&] {
        for (std::size_t g; !stop.load(std::memory_order_relaxed) && (g = next.fetch_add(1)) < groups.size();) {
          run_group(groups[g]);
        }
      });
    }
    for (auto& t : pool) t.join();
  }

  std::expected<void, std::string> result;
  PendingRenames left;
  for (std::size_t i = 0; i < pending.size(); ++i) {
    if (failed[i] && result) result = std::unexpected(std::move(errors[i]));
    if (done[i]) {
      if (committed != nullptr) committed->push_back(std::move(pending[i]));
    } else {
      left.push_back(std::move(pending[i]));
    }
  }
  pending = std::move(left);
  return result;
}

void abandon_pending_renames(const Dir& root, PendingRenames& pending) {
  InterruptChecksOff undoing;
  for (const PendingRename& p : pending) {
    if (p.dir) {
      (void)p.dir->remove_file(p.temp);
    } else {
      (void)root.remove_file(p.dir_rel / p.temp);
    }
  }
  pending.clear();
}

}  // namespace qvx
