#include "core/zip_names.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <utility>

namespace qvx {

namespace {

// The little-endian value of the `bytes` bytes at `p`.
std::uint64_t le(const unsigned char* p, int bytes) {
  std::uint64_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
  return v;
}

}  // namespace

// '\\' separates too, a drive ("C:"), UNC ("\\\\server\\share") or root prefix
// and "." components are dropped, ".." removes the component before it.
std::optional<std::string> zip_relative_path(std::string_view name) {
  if (name.find('\0') != std::string_view::npos) return std::nullopt;
  std::string s(name);
  std::replace(s.begin(), s.end(), '\\', '/');
  std::vector<std::string_view> parts;
  std::string_view rest = s;
  std::size_t prefix_parts = 0;
  if (rest.starts_with("//")) {
    // \\server\share\..., \\?\C:\..., \\?\UNC\server\share\..., \\.\device\...
    rest.remove_prefix(2);
    prefix_parts = 2;
    if (rest.starts_with("?/UNC/") || rest.starts_with("?/unc/")) prefix_parts = 4;
  } else if (rest.size() >= 2 && std::isalpha(static_cast<unsigned char>(rest[0])) && rest[1] == ':') {
    rest.remove_prefix(2);
  }
  std::size_t i = 0;
  while (i <= rest.size()) {
    std::size_t j = rest.find('/', i);
    if (j == std::string_view::npos) j = rest.size();
    std::string_view part = rest.substr(i, j - i);
    i = j + 1;
    if (prefix_parts > 0) {
      if (!part.empty()) --prefix_parts;
      continue;
    }
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      if (parts.empty()) return std::nullopt;
      parts.pop_back();
      continue;
    }
    parts.push_back(part);
  }
  std::string out;
  for (std::string_view part : parts) {
    if (!out.empty()) out += '/';
    out.append(part);
  }
  return out;
}

// The reader returns the entries by local header offset, one entry per
// offset; when this scan fails the reader reports what is wrong.
std::optional<std::vector<ZipName>> zip_names_in_reader_order(int fd) {
  struct stat st;
  if (::fstat(fd, &st) < 0 || st.st_size < 22) return std::nullopt;
  const auto size = static_cast<std::uint64_t>(st.st_size);
  auto read_at = [fd](std::uint64_t off, std::size_t len) -> std::optional<std::vector<unsigned char>> {
    std::vector<unsigned char> buf(len);
    if (::pread(fd, buf.data(), len, static_cast<off_t>(off)) != static_cast<ssize_t>(len)) return std::nullopt;
    return buf;
  };
  const std::size_t tail_len = static_cast<std::size_t>(std::min<std::uint64_t>(size, 22 + 0xFFFF + 20));
  auto tail = read_at(size - tail_len, tail_len);
  if (!tail) return std::nullopt;
  std::size_t eocd = tail_len - 22 + 1;
  do --eocd;
  while (eocd > 0 && std::memcmp(tail->data() + eocd, "PK\x05\x06", 4) != 0);
  if (std::memcmp(tail->data() + eocd, "PK\x05\x06", 4) != 0) return std::nullopt;
  const unsigned char* e = tail->data() + eocd;
  std::uint64_t count = le(e + 10, 2), cd_size = le(e + 12, 4), cd_off = le(e + 16, 4);
  if ((count == 0xFFFF || cd_size == 0xFFFFFFFF || cd_off == 0xFFFFFFFF) && eocd >= 20 &&
      std::memcmp(e - 20, "PK\x06\x07", 4) == 0) {
    auto z = read_at(le(e - 20 + 8, 8), 56);
    if (!z || std::memcmp(z->data(), "PK\x06\x06", 4) != 0) return std::nullopt;
    count = le(z->data() + 32, 8);
    cd_size = le(z->data() + 40, 8);
    cd_off = le(z->data() + 48, 8);
  }
  if (cd_size > size || cd_off > size - cd_size || count > cd_size / 46) return std::nullopt;
  auto cd = read_at(cd_off, static_cast<std::size_t>(cd_size));
  if (!cd) return std::nullopt;
  struct Record {
    std::uint64_t offset;
    ZipName name;
  };
  std::vector<Record> records;
  bool any_nul = false;
  std::size_t p = 0;
  for (std::uint64_t n = 0; n < count; ++n) {
    if (p + 46 > cd->size() || std::memcmp(cd->data() + p, "PK\x01\x02", 4) != 0) return std::nullopt;
    const unsigned char* h = cd->data() + p;
    const std::size_t name_len = le(h + 28, 2), extra_len = le(h + 30, 2), comment_len = le(h + 32, 2);
    if (p + 46 + name_len + extra_len + comment_len > cd->size()) return std::nullopt;
    std::uint64_t offset = le(h + 42, 4);
    if (offset == 0xFFFFFFFF) {
      // The zip64 extra field holds the sizes first, each only when its
      // 32-bit field is saturated, then the offset.
      const unsigned char* x = h + 46 + name_len;
      for (std::size_t k = 0; k + 4 <= extra_len;) {
        const std::size_t id = le(x + k, 2), len = le(x + k + 2, 2);
        if (id == 1) {
          std::size_t at = k + 4 + (le(h + 24, 4) == 0xFFFFFFFF ? 8 : 0) + (le(h + 20, 4) == 0xFFFFFFFF ? 8 : 0);
          if (at + 8 <= k + 4 + len && at + 8 <= extra_len) offset = le(x + at, 8);
          break;
        }
        k += 4 + len;
      }
    }
    std::string_view raw(reinterpret_cast<const char*>(h + 46), name_len);
    ZipName name{raw.find('\0') != std::string_view::npos, std::string(raw.substr(0, raw.find('\0')))};
    any_nul = any_nul || name.has_nul;
    records.push_back(Record{offset, std::move(name)});
    p += 46 + name_len + extra_len + comment_len;
  }
  if (!any_nul) return std::nullopt;
  std::stable_sort(records.begin(), records.end(),
                   [](const Record& a, const Record& b) { return a.offset < b.offset; });
  std::vector<ZipName> out;
  for (std::size_t k = 0; k < records.size(); ++k) {
    if (k > 0 && records[k].offset == records[k - 1].offset) continue;
    out.push_back(std::move(records[k].name));
  }
  return out;
}

bool same_zip_name(std::string_view raw, std::string_view reader) {
  std::string a(raw), b(reader);
  std::replace(a.begin(), a.end(), '\\', '/');
  std::replace(b.begin(), b.end(), '\\', '/');
  while (a.ends_with('/')) a.pop_back();
  while (b.ends_with('/')) b.pop_back();
  return a == b;
}

}  // namespace qvx
