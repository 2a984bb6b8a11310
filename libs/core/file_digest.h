// What a file held when the run wrote it: its size and SHA-256, and the
// record of which production file the run placed from which staged one.
#pragma once

#include <array>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/dir_handle.h"

namespace qvx {

struct FileDigest {
  std::uint64_t size = 0;
  std::array<unsigned char, 32> sha256{};

  bool operator==(const FileDigest&) const = default;
};

// SHA-256 fed piece by piece, as a file is written.
class Sha256 {
 public:
  Sha256();
  ~Sha256();
  Sha256(const Sha256&) = delete;
  Sha256& operator=(const Sha256&) = delete;

  void update(const void* data, std::size_t size);
  // The digest of everything fed; the hasher starts afresh afterwards.
  FileDigest finish();

 private:
  struct Ctx;
  std::unique_ptr<Ctx> ctx_;
  std::uint64_t size_ = 0;
};

// The digest of the regular file `rel` below `dir`, a final link not
// followed. Fails with the I/O error's text.
std::expected<FileDigest, std::string> digest_of(const Dir& dir, const std::filesystem::path& rel);

// The files stage 2 wrote, by their path below the staging subfolder
// ("QVXServer/lib/a.jar").
using StagedDigests = std::unordered_map<std::string, FileDigest>;

// One entry stage 2 made below the staging subfolder: its path there
// ("QVXServer/lib", "QVXServer/lib/a.jar") and its type (File or
// Directory; stage 2 makes nothing else).
struct StagedEntry {
  std::string rel;
  EntryType type;
};

// Every entry stage 2 made, each once, in the order it made them: a folder
// always before what it holds. The later stages read the staging tree from
// this record instead of listing it again.
using StagedEntries = std::vector<StagedEntry>;

// One file the run put into production as stage 2 wrote it: its path below
// the production root and the staged file's key in StagedDigests.
struct PlacedFile {
  std::filesystem::path production_rel;
  std::string staged;
};

// Checks on `threads` threads that every placed file is at its production
// path with the size and digest it had in staging. Each file that is not is
// logged as ERROR "placed file does not match the package" (target
// "engine", fields `path` and `error`); the number of such files.
std::size_t count_mismatched_placements(const Dir& production, const std::filesystem::path& production_dir,
                                        const std::vector<PlacedFile>& placed, const StagedDigests& staged,
                                        unsigned threads);

}  // namespace qvx
