// This run's snapshot folder below the backup directory.
#pragma once

#include <expected>
#include <filesystem>
#include <string>

#include "core/dir_handle.h"

namespace qvx {

// Makes a new folder below `parent` for this run alone: `base`, or
// `base`_2, `base`_3 ... when a folder of that name is there already (a run
// in the same second, or one of the operator's). Its name; fails with the
// I/O error's text.
std::expected<std::string, std::string> create_run_folder(const Dir& parent, const std::string& base);

// The folder <backup>/<name> that holds this run's copies of production
// files, each at its path relative to the production directory. It is made
// on first need, so a run that backs nothing up leaves no empty folder.
class RunSnapshot {
 public:
  // `base` is the name the folder gets unless another folder has it.
  explicit RunSnapshot(std::string base) : name_(std::move(base)) {}

  // The folder's name: final once the folder exists.
  const std::string& name() const { return name_; }

  // The snapshot's handle, creating the folder below `backup` on first use
  // (never taking over a folder that exists already: see create_run_folder).
  // Fails with the I/O error's text or "failed to open snapshot dir: {}".
  std::expected<const Dir*, std::string> open(const Dir& backup);

  // The handle when this run has made the folder; none otherwise. Never
  // creates it and never looks the name up again: the handle is the very
  // folder this run made, whatever has been renamed since.
  const Dir* made() const { return handle_.valid() ? &handle_ : nullptr; }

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
