// The unpacking of the package (stage 2) started while the backup (stage 1)
// still runs. The two only read the package and production, and write
// different trees (the staging subfolder, the snapshot), so neither has to
// wait for the other; what the unpacking logs and records is held back
// until the backup has ended, so that the log, the events and the run's
// records read as if the stages had run one after the other.
#pragma once

#include <expected>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "core/updater_config.h"
#include "core/workdirs.h"

namespace qvx {

using ExtractBody =
    std::function<std::expected<std::filesystem::path, std::string>(const UpdaterConfig&, OperationalDirs&)>;

class BackgroundExtraction {
 public:
  // Starts `extract` on a thread of its own, on handles of its own (the
  // run's folders opened again) and a record of its own; its events go to
  // the calling thread's log once finish() emits them. Where no thread or
  // handle can be had, finish() runs it instead. `config` must outlive it.
  BackgroundExtraction(ExtractBody extract, const UpdaterConfig& config, const OperationalDirs& dirs);
  // Abandons it unless finish() or abandon() was called.
  ~BackgroundExtraction();
  BackgroundExtraction(const BackgroundExtraction&) = delete;
  BackgroundExtraction& operator=(const BackgroundExtraction&) = delete;

  // Waits for it (or runs it here), emits its events on this thread in the
  // order they were logged, hands what it made and recorded to `dirs` (the
  // staging subfolder, its record and digests, the files it wrote, after
  // those already there) and returns its result. Call once.
  std::expected<std::filesystem::path, std::string> finish(OperationalDirs& dirs);

  // The backup failed: waits for the unpacking, drops its events and
  // records, and removes the staging subfolder it made. Call once, instead
  // of finish().
  void abandon();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace qvx
