// Which archive reader a package needs, decided from its file name alone.
#pragma once

#include <expected>
#include <filesystem>
#include <string>

namespace qvx {

enum class ArchiveKind { TarGz, Zip, Unsupported };

// tar.gz for "*.tar.gz" (extension in any case, ".tar" in lower case) and
// "*.tgz"; ZIP for "*.zip"; unsupported otherwise.
ArchiveKind archive_kind(const std::filesystem::path& package);

// The kind, or the error "unsupported archive format: Some(\"name\")"
// ("None" for a path without a file name).
std::expected<ArchiveKind, std::string> supported_archive_kind(const std::filesystem::path& package);

}  // namespace qvx
