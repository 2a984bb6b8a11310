// The folders of stage 1's file work: the snapshot's folders, made once
// each by whichever worker needs one first, and each worker's way to the
// production folder and the snapshot folder of the file at hand.
#pragma once

#include <atomic>
#include <expected>
#include <filesystem>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/dir_handle.h"
#include "core/workdirs.h"

namespace qvx::backup_folders {

// The components of a folder below the production or snapshot root.
using Components = std::span<const std::string_view>;

// The components joined with '/' as a path.
std::filesystem::path join(Components comps);

// Whether a component names an entry of its folder by itself (not ".",
// "..", "/").
bool plain_name(std::string_view c);

// The snapshot's folders, shared by the threads: the snapshot itself made
// on first need, each folder below it made once.
class SnapshotFolders {
 public:
  explicit SnapshotFolders(OperationalDirs& dirs) : dirs_(dirs) {}

  // The snapshot folder, made on the first call; its error on every call.
  std::expected<const Dir*, std::string> root();

  // Whether this run has made the folder `key` of the snapshot.
  bool made(const std::string& key);

  // Makes `name` below `parent`, the folder `key` of the snapshot, unless
  // this run has made it already. Counted once per folder, whichever thread
  // comes first: the fault-injection sweep needs a fixed count.
  std::expected<void, std::string> make(const std::string& key, const Dir& parent, const std::string& name);

 private:
  struct Node {
    std::mutex mu;
    std::atomic<bool> made{false};
  };
  Node& node(const std::string& key);

  OperationalDirs& dirs_;
  std::mutex mu_;
  const Dir* root_ = nullptr;
  std::optional<std::string> root_error_;
  std::unordered_map<std::string, Node> nodes_;
};

// The key of the snapshot folder `comps` (plain names) in SnapshotFolders.
std::string folder_key(Components comps);

// The folder a worker was at last: its names and its handle (none for a
// folder production does not have).
struct LastFolder {
  std::vector<std::string> names;
  std::optional<Dir> dir;

  bool is(Components comps) const;
  void set(Components comps, std::optional<Dir> d);
};

// A worker's way to the production folders of its files. A folder is one
// call away when no component on the way is a link; otherwise it is
// resolved level by level, each level by its name below its parent's handle
// with a final link refused, and a level that way fails from the root with
// links inside followed. The handles of the last walk are kept for the next.
class ProductionChain {
 public:
  explicit ProductionChain(const Dir& production);

  // The folder `comps`, resolved as above; none where that fails (a folder
  // production does not have).
  const Dir* open(Components comps);

 private:
  struct Level {
    std::string name;
    std::optional<Dir> dir;
    bool missing = false;   // known not to exist
    bool resolved = false;  // tried by its whole path
    const Dir* handle() const { return dir ? &*dir : nullptr; }
  };

  const Dir* walk(Components comps);
  void resolve(Level& level, Components comps);

  const Dir& production_;
  const std::string missing_text_;
  LastFolder last_;
  std::vector<Level> levels_;
};

// The same for the snapshot, where each folder is made on the way: the
// part this run has made already is opened in one call, each folder below
// it made and opened in turn.
class SnapshotChain {
 public:
  explicit SnapshotChain(SnapshotFolders& folders) : folders_(folders) {}

  // The snapshot folder `comps`, made where missing; the error of the
  // first folder that cannot be made or opened.
  std::expected<const Dir*, std::string> open(Components comps);

 private:
  SnapshotFolders& folders_;
  LastFolder last_;
};

}  // namespace qvx::backup_folders
