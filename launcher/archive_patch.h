// The folder "patch" below the base directory, where an applied package
// and its checksum file are kept.
#pragma once

#include <expected>
#include <filesystem>
#include <string>

#include "core/dir_handle.h"
#include "launcher/send_log.h"

namespace qvx::launcher {

// Creates "<base>/patch" with any missing parents below `base` and opens
// it. Nothing below `base` is followed out of it (a link "patch" that
// leads elsewhere fails).
std::expected<Dir, std::string> createPatchFolder(const std::filesystem::path& base);

// Moves the package and the checksum file into "<getBaseDir()>/patch",
// each under its own name and replacing a file of that name there, and
// reports each move as a message. An empty path is skipped, a relative one
// is taken below the base directory, a missing file is skipped silently.
void archivePatchFiles(const std::filesystem::path& packagePath, const std::filesystem::path& checksumPath,
                       const SendLog& sendLog);

}  // namespace qvx::launcher
