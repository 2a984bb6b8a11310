// Stage 2: unpacking the patch package into a fresh staging subfolder.
#pragma once

#include <cstddef>
#include <expected>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/updater_config.h"
#include "core/workdirs.h"

namespace qvx {

// Which gzip decoder feeds the tar reader: libarchive's own, or ISA-L's
// streaming inflate handed to libarchive through read callbacks.
enum class GzipDecoder { Libarchive, Isal };

// The decoder extract_package uses when none is named (the faster one here).
inline constexpr GzipDecoder kDefaultGzipDecoder = GzipDecoder::Isal;

// Unpacks config.package_path (tar.gz or ZIP) into
// config.staging_dir/<local time %Y%m%d_%H%M%S>, writing only through
// dirs.staging, and returns that subfolder's path; a dry run unpacks too.
std::expected<std::filesystem::path, std::string> extract_package(const UpdaterConfig& config,
                                                                  OperationalDirs& dirs);

// The same with the gzip decoder chosen by the caller (ZIP ignores it).
std::expected<std::filesystem::path, std::string> extract_package(const UpdaterConfig& config,
                                                                  OperationalDirs& dirs,
                                                                  GzipDecoder decoder);

// How many chunks the gzip decoder of `config`'s unpacking may hold.
std::size_t tar_feed_slots(const UpdaterConfig& config);

// Whether a tar entry's path must not be unpacked: it begins with '/', it
// begins with a drive prefix (letter, ':', '/' or '\'), or one of its
// '/'-separated components is "..".
bool is_unsafe_entry_path(std::string_view entry_path);

// A safe tar entry's path as it is unpacked below the staging subfolder:
// without empty and "." components, as "a/b" ("./a//b" gives "a/b").
std::string tar_relative_path(std::string_view entry_path);

}  // namespace qvx
