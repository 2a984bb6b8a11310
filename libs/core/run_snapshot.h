// This run's snapshot folder below the backup directory.
#pragma once

#include <expected>
#include <filesystem>
#include <string>

#include "core/dir_handle.h"

namespace qvx {

// The folder <backup>/<name> that holds this run's copies of production
// files, each at its path relative to the production directory. It is made
// on first need, so a run that backs nothing up leaves no empty folder.
class RunSnapshot {
 public:
  explicit RunSnapshot(std::string name) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }

  // The snapshot's handle, creating the folder below `backup` if needed.
  // Fails with the I/O error's text or "failed to open snapshot dir: {}".
  std::expected<const Dir*, std::string> open(const Dir& backup);

  // Makes sure the snapshot holds a copy of production's `rel` at `rel`:
  // copies it (content and permission bits) unless a copy is there already.
  // True when a copy was made now. A missing production file is an error.
  std::expected<bool, std::string> preserve(const Dir& backup, const Dir& production,
                                            const std::filesystem::path& rel);

 private:
  std::string name_;
  Dir handle_;
};

}  // namespace qvx
