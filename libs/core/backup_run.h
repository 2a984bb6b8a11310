// The file work of stage 1: the production counterparts of the package's
// paths copied (or linked) into this run's snapshot, on a few threads.
#pragma once

#include <cstdint>
#include <expected>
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

// Backs up what `paths` (the package's listing, in its order) replace: for
// each path under one of `roots`, the production file that it supersedes
// is made a second name in dirs.snapshot or copied there, at its path; the
// first path of a versioned product saves that product's version record,
// and its env/ paths are passed over. The work runs on `threads` threads
// (at least one), a folder's files all on one of them; the debug events,
// dirs.writes and dirs.linked_backups read as if the paths were handled one
// after another on the caller's thread. The number of files backed up; the
// first path in order that fails gives the error, after everything done
// (also for later paths) has been recorded.
std::expected<std::uint64_t, std::string> back_up_affected_paths(const std::vector<std::string>& paths,
                                                                 const RootDirs& roots, OperationalDirs& dirs,
                                                                 const VersionedFileRegex& regex,
                                                                 unsigned threads);

}  // namespace qvx
