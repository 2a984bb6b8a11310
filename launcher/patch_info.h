// A package's version and release note, read from the ZIP archive itself.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace qvx::launcher {

// The longest release note taken; the rest is cut off.
inline constexpr std::size_t kReleaseNoteCap = 2 * 1024 * 1024;

struct PatchInfo {
  std::string version;      // from the root "version.txt", line "version=…"
  std::string releaseNote;  // the root "release.md", at most kReleaseNoteCap bytes
};

// Walks the archive's entries in central-directory order and takes the
// first non-empty "release.md" and the first version from a "version.txt"
// (names compared in lower case; only root entries match). Both empty when
// the file cannot be read as a ZIP archive.
PatchInfo readPatchInfo(const std::filesystem::path& zipPath);

}  // namespace qvx::launcher
