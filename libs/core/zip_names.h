// ZIP entry names: turning a name in the Unix or the Windows form into a
// path below the staging subfolder, and reading the central directory's raw
// names for archives whose names hold a NUL (libarchive cuts those short).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qvx {

// An entry name in the Unix or the Windows form as a path below the subfolder
// ("a/b"; "" for the subfolder itself), its drive, UNC or root prefix dropped.
// None for a name holding a NUL or one whose ".." would climb above the subfolder.
std::optional<std::string> zip_relative_path(std::string_view name);

// A central-directory name as far as its first NUL, and whether it has one.
struct ZipName {
  bool has_nul = false;
  std::string before_nul;
};

// The central directory's names of the ZIP file `fd` in the order libarchive's
// seekable reader returns the entries, when one of them holds a NUL; none
// otherwise, or when this plain scan cannot read the directory.
std::optional<std::vector<ZipName>> zip_names_in_reader_order(int fd);

// Whether the reader's name for an entry is the central directory's name
// cut at its NUL, allowing for the reader's '/' for '\\' and added '/'.
bool same_zip_name(std::string_view raw, std::string_view reader);

}  // namespace qvx
