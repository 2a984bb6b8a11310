#include "launcher/patch_info.h"

#include <archive.h>
#include <archive_entry.h>

#include <memory>
#include <optional>

#include "launcher/text_rules.h"

namespace qvx::launcher {

namespace {

struct ArchiveFree {
  void operator()(archive* a) const { archive_read_free(a); }
};

// Reads the current entry's data, at most `cap` bytes; a read error keeps
// what was read before it.
std::string readEntry(archive* a, std::size_t cap) {
  std::string data;
  char buf[16384];
  while (data.size() < cap) {
    const std::size_t want = std::min(sizeof buf, cap - data.size());
    const la_ssize_t n = archive_read_data(a, buf, want);
    if (n <= 0) break;
    data.append(buf, static_cast<std::size_t>(n));
  }
  return data;
}

// The version of the current entry, a version.txt, read line by line: the
// first "version=" line (any case) gives it. nullopt without one, also
// when a line longer than the cap comes first (the rest is not read).
std::optional<std::string> readVersionEntry(archive* a) {
  std::optional<std::string> version;
  bool stop = false;
  const auto onLine = [&](std::string_view line) {
    if (!asciiLower(line.substr(0, 8)).starts_with("version=")) return true;
    version = std::string(unquote(line.substr(8)));
    stop = true;
    return false;
  };
  std::string pending;
  char buf[16384];
  for (;;) {
    const la_ssize_t n = archive_read_data(a, buf, sizeof buf);
    if (n <= 0) break;
    pending.append(buf, static_cast<std::size_t>(n));
    const auto lastNl = pending.rfind('\n');
    if (lastNl != std::string::npos) {
      // Only whole lines go to the rules; a too-long line among them ends
      // the reading there.
      bool tooLong = false;
      std::string_view whole(pending.data(), lastNl + 1);
      for (std::string_view rest = whole; !rest.empty();) {
        const auto nl = rest.find('\n');
        if (nl > kMaxLineBytes) tooLong = true;
        if (tooLong) break;
        rest.remove_prefix(nl + 1);
      }
      forEachSettingLine(whole, onLine);
      if (stop || tooLong) return version;
      pending.erase(0, lastNl + 1);
    }
    if (pending.size() > kMaxLineBytes) return version;
  }
  forEachSettingLine(pending, onLine);
  return version;
}

}  // namespace

PatchInfo readPatchInfo(const std::filesystem::path& zipPath) {
  PatchInfo info;
  std::unique_ptr<archive, ArchiveFree> a(archive_read_new());
  if (!a) return info;
  // The seekable reader walks the central directory, as ZIP readers do.
  archive_read_support_format_zip_seekable(a.get());
  if (archive_read_open_filename(a.get(), zipPath.c_str(), 65536) != ARCHIVE_OK) return info;

  bool haveNote = false;
  bool haveVersion = false;
  archive_entry* entry = nullptr;
  while (!(haveNote && haveVersion)) {
    const int rc = archive_read_next_header(a.get(), &entry);
    if (rc == ARCHIVE_EOF || rc == ARCHIVE_FATAL) break;
    if (rc != ARCHIVE_OK && rc != ARCHIVE_WARN) continue;
    const char* raw = archive_entry_pathname(entry);
    if (raw == nullptr) continue;
    const std::string name = asciiLower(raw);
    if (name == "release.md" && !haveNote) {
      info.releaseNote = readEntry(a.get(), kReleaseNoteCap);
      haveNote = !info.releaseNote.empty();
    } else if (name == "version.txt" && !haveVersion) {
      if (auto v = readVersionEntry(a.get())) {
        info.version = std::move(*v);
        haveVersion = true;
      }
    }
  }
  return info;
}

}  // namespace qvx::launcher
