// The file work of stage 1: the production counterparts of the package's
// paths copied (or linked) into this run's snapshot, on a few threads.
#pragma once

#include <cstdint>
#include <expected>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/versioned_names.h"
#include "core/workdirs.h"

namespace qvx {

// The components of an archive path, split at '/' only (a backslash is an
// ordinary character): a leading "/" is a component of its own, empty
// components vanish, and "." survives only as the very first component.
std::vector<std::string_view> path_components(std::string_view path);

// Backs up what the package's paths replace, the paths handed one at a
// time in the listing's order while the listing goes on: for each path
// under one of `roots`, the production file that it supersedes is made a
// second name in dirs.snapshot or copied there, at its path; the first path
// of a versioned product saves that product's version record (when the
// run finishes), and its env/ paths are passed over. The file work runs on
// up to `threads` threads (at least one; the caller's thread when none can
// be started), a folder's files all on one of them in order, with a
// bounded number of paths waiting for each. The debug events, dirs.writes
// and dirs.linked_backups read as if the paths were handled one after
// another on the caller's thread. Not thread-safe: one caller adds and
// finishes. Destroying it without finish() or abandon() waits for the work
// and records nothing.
class AffectedPathBackup {
 public:
  AffectedPathBackup(const RootDirs& roots, OperationalDirs& dirs, const VersionedFileRegex& regex,
                     unsigned threads);
  ~AffectedPathBackup();
  AffectedPathBackup(const AffectedPathBackup&) = delete;
  AffectedPathBackup& operator=(const AffectedPathBackup&) = delete;

  // The next listed path; its file's work may start at once.
  void add(std::string path);

  // After the last path: waits for the work, then records and logs it in
  // order. The number of files backed up; the first path in order that
  // failed gives the error, after everything done (also for later paths)
  // has been recorded. Call once.
  std::expected<std::uint64_t, std::string> finish();

  // The listing failed: work not started is dropped, the rest waited for,
  // and what was made is recorded (dirs.writes, dirs.linked_backups) without
  // any event. Call once, instead of finish().
  void abandon();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace qvx
