#include "core/version_record.h"

#include <sys/stat.h>

#include <charconv>

#include "log/utf8.h"

namespace qvx {
namespace fs = std::filesystem;

namespace {

// The characters a record line is trimmed of and a version may not hold.
// Vertical tab and Unicode spaces are deliberately not among them.
constexpr std::string_view kBlank = "\t\n\f\r ";

std::string_view trim(std::string_view s) {
  auto first = s.find_first_not_of(kBlank);
  if (first == std::string_view::npos) return {};
  auto last = s.find_last_not_of(kBlank);
  return s.substr(first, last - first + 1);
}

// The value of the first line that counts, if any.
std::optional<std::string_view> record_value(std::string_view text) {
  constexpr std::string_view kKey = "current=";
  while (!text.empty()) {
    auto nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    line = trim(line);
    if (!line.starts_with(kKey)) continue;
    std::string_view value = line.substr(kKey.size());
    if (value.empty() || value.find_first_of(kBlank) != std::string_view::npos) continue;
    return value;
  }
  return std::nullopt;
}

std::optional<std::uint64_t> parse_part(std::string_view part) {
  if (part.starts_with('+')) part.remove_prefix(1);
  if (part.empty()) return std::nullopt;
  for (char c : part) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  std::uint64_t value = 0;
  auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
  if (ec != std::errc{} || end != part.data() + part.size()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<std::string> read_current_version(const Dir& root, const fs::path& product_rel) {
  const fs::path env = product_rel / "env";
  const fs::path record = env / "current.version";
  auto st = root.stat(record, /*follow=*/false);
  if (!st || !S_ISREG(st->st_mode)) return std::nullopt;
  auto text = root.read_file(record);
  if (!text || !is_valid_utf8(*text)) return std::nullopt;
  auto value = record_value(*text);
  if (!value) return std::nullopt;
  // A record naming something that is there but is no version directory is
  // broken; one naming a version not yet there is not.
  auto target = root.stat(env / fs::path(std::string(*value)), /*follow=*/false);
  if (target && !S_ISDIR(target->st_mode)) return std::nullopt;
  return std::string(*value);
}

std::optional<std::vector<std::uint64_t>> parse_version(std::string_view text) {
  std::vector<std::uint64_t> out;
  for (;;) {
    auto dot = text.find('.');
    auto part = parse_part(text.substr(0, dot));
    if (!part) return std::nullopt;
    out.push_back(*part);
    if (dot == std::string_view::npos) return out;
    text.remove_prefix(dot + 1);
  }
}

std::strong_ordering compare_versions(std::string_view new_version, std::string_view current_version) {
  auto a = parse_version(new_version);
  auto b = parse_version(current_version);
  if (a && b) return *a <=> *b;
  return new_version <=> current_version;
}

}  // namespace qvx
