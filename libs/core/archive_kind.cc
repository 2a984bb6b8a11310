#include "core/archive_kind.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "log/utf8.h"

namespace qvx {
namespace fs = std::filesystem;

namespace {

std::string lower(std::string s) {
  std::ranges::transform(s, s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

// The file name as a debug-quoted text: quotes, backslashes and control
// characters escaped.
std::string quoted_name(const std::string& name) {
  std::string out = "\"";
  for (unsigned char c : lossy_utf8(name)) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '\0': out += "\\0"; break;
      default:
        if (c < 0x20 || c == 0x7f) {
          out += fmt::format("\\u{{{:x}}}", c);
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  return out + "\"";
}

}  // namespace

ArchiveKind archive_kind(const fs::path& package) {
  const std::string name = package.filename().native();
  if (!is_valid_utf8(name)) return ArchiveKind::Unsupported;
  std::size_t dot = name.rfind('.');
  // A name whose only dot leads it (".zip") has no extension.
  if (dot == std::string::npos || dot == 0) return ArchiveKind::Unsupported;
  const std::string ext = lower(name.substr(dot + 1));
  if (ext == "gz" && name.substr(0, dot).ends_with(".tar")) return ArchiveKind::TarGz;
  if (ext == "tgz") return ArchiveKind::TarGz;
  if (ext == "zip") return ArchiveKind::Zip;
  return ArchiveKind::Unsupported;
}

std::expected<ArchiveKind, std::string> supported_archive_kind(const fs::path& package) {
  ArchiveKind kind = archive_kind(package);
  if (kind != ArchiveKind::Unsupported) return kind;
  if (!package.has_filename()) return std::unexpected("unsupported archive format: None");
  return std::unexpected(fmt::format("unsupported archive format: Some({})", quoted_name(package.filename())));
}

}  // namespace qvx
