// The replacement's lookahead: while the run's thread renames the staged
// files into production one folder after the other, worker threads open the
// folders ahead of it and look at each file (staged entry, production entry,
// snapshot copy), so that the run's thread is left with the changes and the
// records. Workers only open and look: every change stays on the run's
// thread, in the walk's order.
#pragma once

#include <sys/types.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_set>
#include <vector>

#include "core/dir_handle.h"
#include "core/replace.h"
#include "core/versioned_names.h"

namespace qvx::replace_detail {

// What a look at one staged file found before anything changed, with the
// paths and texts its records will need. `known` false: nobody looked, and
// the walk looks itself when it gets there.
struct FileLook {
  bool known = false;
  bool staged_link = false;  // the staged entry is a symbolic link
  bool excluded = false;     // configuration or key material
  bool present = false;      // production has an entry of the name
  bool versioned = false;    // absent, and the name carries a release
  mode_t mode = 0;           // the production entry's mode, not followed
  // Whether the snapshot folder holds the name: -1 not looked at.
  std::int8_t in_snapshot = -1;
  std::filesystem::path target;  // the production path, as records show it
  std::filesystem::path rel;     // the same below the production handle
  std::filesystem::path original;  // the target again, for a Replaced record (present only)
  std::string placed_key;        // the staged file's key, as record_placement forms it
  std::string message;           // the bar's text once the file is in
};

// One folder of the walk: its paths, its handles, and what was found in it.
struct Folder {
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

  // The plan: the folder's place in the walk's (pre-)order.
  std::size_t index = kNone;
  std::size_t parent = kNone;
  std::size_t end = 0;  // one past the last folder below it
  std::string name;     // its entry's name in the parent
  const std::vector<DirEntry>* entries = nullptr;
  std::vector<DirEntry> listed;  // the entries when the walk listed the folder
  // Named "env" or below such a folder: only the walk can tell whether it
  // goes there (a version record may say no), so nobody looks ahead.
  bool deferred = false;

  // Paths, full (for records and messages) and relative to the run's handles.
  bool has_paths = false;
  std::filesystem::path src, src_rel, dst, dst_rel;
  std::optional<std::filesystem::path> snap_rel;
  // The staged key of the folder as record_placement forms keys (the path
  // below the staging subfolder); none while that path has no component.
  std::optional<std::string> placed_prefix;

  Dir src_dir, dst_dir;
  // Production had no such folder when a worker looked (its looks say so),
  // so the walk makes it.
  bool dst_missing = false;
  // The snapshot's folder, once opened; `snap_looked_up` once the walk has
  // looked for it.
  Dir snap_dir;
  bool snap_looked_up = false;
  std::vector<FileLook> looks;  // by entry index; empty: none taken
  std::atomic<bool> ready{false};

  // The walk's own state, on the run's thread.
  std::vector<const std::string*> placed;  // names placed here by this walk
  std::vector<std::string> superseded;     // older releases replaced here
  bool noted = false;                      // folder is in the write log

  const std::vector<DirEntry>& list() const { return entries != nullptr ? *entries : listed; }
};

// Builds `f`'s paths from its parent's, unless it has them.
void derive_paths(Folder& f, const Folder& parent);

// The staged key prefix of the folder at `src_rel` below the staging root.
std::optional<std::string> placement_prefix(const std::filesystem::path& src_rel);

// Looks at the staged file `name` of `f`: the staged entry, and unless it
// is a link or excluded, the production entry (none while `dst_missing`:
// the walk makes the folder). Reads only.
FileLook look_at(const Folder& f, const std::string& name, const VersionedFileRegex& regex);

// Fills the look's paths, staged key and bar text for a file that is to be
// deployed (neither a link nor excluded).
void fill_texts(FileLook& l, const Folder& f, const std::string& name);

// A product's top folder, as the stage driver resolved it.
struct TopPaths {
  std::filesystem::path src, src_rel, dst, dst_rel;
  std::optional<std::filesystem::path> snap_rel;
};

// Appends the product at `top` and every folder below it that the record
// `children` names, in the walk's order; the top folder's index.
std::size_t plan_tree(std::deque<Folder>& out, TopPaths top, const StagedChildren& children);

// What the lookahead works through: every folder of every product, in the
// walk's order, and the threads that open and look at them.
class Lookahead {
 public:
  // The handles the workers open below. `unsafe_names`: names whose
  // production entries change before the walk (the merged configuration
  // files and their temporary files); files of those names are not looked
  // at ahead.
  Lookahead(const Dir& staging, const Dir& production, const Dir& backup, const VersionedFileRegex& regex,
            std::unordered_set<std::string> unsafe_names);
  ~Lookahead();
  Lookahead(const Lookahead&) = delete;
  Lookahead& operator=(const Lookahead&) = delete;

  // Starts up to `threads` workers, the first of which runs `plan` (which
  // appends the folders in the walk's order) before all of them look at
  // folders. With no thread to start, plans here, and the walk looks at
  // everything itself.
  void begin(unsigned threads, std::function<void(std::deque<Folder>&)> plan);

  // Waits until the plan is made; only then may the walk read the folders.
  void wait_planned();
  const std::deque<Folder>& folders() const { return folders_; }

  // The folder the walk enters next: waits until a worker has looked at it
  // (a deferred folder is the walk's own). The walk's position moves to it.
  Folder& enter(std::size_t index);

  // The walk is done with the folder and everything below it: its handles
  // and looks may go.
  void leave(std::size_t index);

  // Stops and joins the workers (also done on destruction).
  void stop();

 private:
  void work(bool planner);
  void prepare(Folder& f);
  void close_left();

  const Dir& staging_;
  const Dir& production_;
  const Dir& backup_;
  const VersionedFileRegex& regex_;
  const std::unordered_set<std::string> unsafe_;
  std::function<void(std::deque<Folder>&)> plan_;
  std::deque<Folder> folders_;
  std::atomic<bool> planned_{false};
  std::vector<std::thread> threads_;
  bool stopped_ = false;
  std::size_t woken_ = 0;  // the walk's position at its last wake-up call
  std::atomic<std::size_t> next_{0};
  std::atomic<std::size_t> position_{0};
  std::atomic<bool> stopping_{false};
  std::mutex left_mu_;
  std::vector<std::size_t> left_;
  std::atomic<bool> any_left_{false};
};

}  // namespace qvx::replace_detail
