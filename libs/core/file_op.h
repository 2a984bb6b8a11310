// The file-operation manifest: the engine's one record of what a run changed
// in production.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace qvx {

enum class FileOpKind : std::uint8_t { Replaced = 0, New = 1, Removed = 2, Restored = 3 };

// One change to production. `original`: for Replaced the file the new one
// took the place of; for Restored the path the backup copy went back to.
struct FileOp {
  std::filesystem::path path;
  std::optional<std::filesystem::path> original;
  FileOpKind kind;
  // Replaced only: the run put a copy of `original` into its snapshot, at
  // `original`'s path relative to production, before it changed anything.
  // A rollback that cannot find that copy has not restored the file.
  bool snapshot_copy = false;

  bool operator==(const FileOp&) const = default;
};

using FileOpList = std::vector<FileOp>;

// Appends one record to a stage's list.
inline void push_file_op(FileOpList& list, std::filesystem::path path,
                         std::optional<std::filesystem::path> original, FileOpKind kind) {
  list.push_back(FileOp{std::move(path), std::move(original), kind});
}

}  // namespace qvx
