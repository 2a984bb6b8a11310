// A tar.gz package's gzip stream inflated ahead, while the checksum is
// still being computed: the unpacking takes the decoded stream over
// instead of opening the package itself. The inflating only fills the
// feed's ring in memory; nothing is read as tar and nothing is written
// until the unpacking takes it, after stage 0 has passed.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>

#include "core/dir_handle.h"
#include "core/extraction.h"
#include "core/gzip_feed.h"

namespace qvx {

class PackageDecoding {
 public:
  // Opens `package` and starts inflating it into a ring of `slots` chunks
  // when its name says tar.gz; nullptr when it does not, or when it cannot
  // be opened or the decoder not started: the unpacking then opens the
  // package itself and reports what fails there.
  static std::unique_ptr<PackageDecoding> start(const std::filesystem::path& package, GzipDecoder decoder,
                                                std::size_t slots);
  PackageDecoding(const PackageDecoding&) = delete;
  PackageDecoding& operator=(const PackageDecoding&) = delete;

  // Whether it was started for `package` (the path as given) with
  // `decoder`, and the path still names the file it reads: a package put
  // in its place since is read afresh, as it would have been without it.
  bool is_of(const std::filesystem::path& package, GzipDecoder decoder) const;
  // The decoded stream, for one tar reader.
  TarFeed& feed() { return *feed_; }

 private:
  PackageDecoding() = default;

  std::filesystem::path package_;
  GzipDecoder decoder_ = kDefaultGzipDecoder;
  UniqueFd fd_;
  std::unique_ptr<GzipSource> src_;
  // Last, so that its thread stops before the source and the file go.
  std::optional<TarFeed> feed_;
};

}  // namespace qvx
