#define PCRE2_CODE_UNIT_WIDTH 8
#include "core/versioned_names.h"

#include <pcre2.h>

#include <memory>

#include <fmt/format.h>

#include "log/utf8.h"

namespace qvx {
namespace fs = std::filesystem;

namespace {

struct MatchDataFree {
  void operator()(pcre2_match_data* md) const { pcre2_match_data_free(md); }
};

std::string pcre2_error_text(int code) {
  PCRE2_UCHAR buf[256];
  if (pcre2_get_error_message(code, buf, sizeof buf) < 0) return fmt::format("PCRE2 error {}", code);
  return reinterpret_cast<const char*>(buf);
}

std::string group(pcre2_code* code, const PCRE2_SIZE* ov, std::string_view subject, const char* name) {
  int n = pcre2_substring_number_from_name(code, reinterpret_cast<PCRE2_SPTR>(name));
  if (n <= 0 || ov[2 * n] == PCRE2_UNSET) return {};
  return std::string(subject.substr(ov[2 * n], ov[2 * n + 1] - ov[2 * n]));
}

}  // namespace

VersionedFileRegex::~VersionedFileRegex() { pcre2_code_free(code_); }

VersionedFileRegex& VersionedFileRegex::operator=(VersionedFileRegex&& o) noexcept {
  if (this != &o) {
    pcre2_code_free(code_);
    code_ = o.code_;
    o.code_ = nullptr;
  }
  return *this;
}

std::expected<VersionedFileRegex, std::string> versioned_file_regex() {
  int err = 0;
  PCRE2_SIZE offset = 0;
  // DOLLAR_ENDONLY: without it "$" would also match before a final newline,
  // and "lib-1.2.jar\n" is not the name lib-1.2.jar.
  pcre2_code* code =
      pcre2_compile(reinterpret_cast<PCRE2_SPTR>(kVersionedFilePattern.data()), kVersionedFilePattern.size(),
                    PCRE2_UTF | PCRE2_UCP | PCRE2_DOLLAR_ENDONLY, &err, &offset, nullptr);
  if (code == nullptr) {
    return std::unexpected(
        fmt::format("versioned file pattern does not compile at {}: {}", offset, pcre2_error_text(err)));
  }
  return VersionedFileRegex(code);
}

std::optional<VersionedName> match_versioned_name(const VersionedFileRegex& regex,
                                                  std::string_view file_name) {
  if (!regex.valid()) return std::nullopt;
  // PCRE2 in UTF mode refuses ill-formed subjects; such a name cannot be
  // made of \w, digits and dots anyway.
  if (!is_valid_utf8(file_name)) return std::nullopt;
  auto* code = const_cast<pcre2_code*>(regex.code());
  std::unique_ptr<pcre2_match_data, MatchDataFree> md(pcre2_match_data_create_from_pattern(code, nullptr));
  if (!md) return std::nullopt;
  int rc = pcre2_match(code, reinterpret_cast<PCRE2_SPTR>(file_name.data()), file_name.size(), 0,
                       PCRE2_NO_UTF_CHECK, md.get(), nullptr);
  if (rc < 0) return std::nullopt;
  const PCRE2_SIZE* ov = pcre2_get_ovector_pointer(md.get());
  return VersionedName{group(code, ov, file_name, "name"), group(code, ov, file_name, "version"),
                       group(code, ov, file_name, "ext")};
}

std::expected<fs::path, std::string> find_superseded_versions(const Dir& root, const fs::path& dir_rel,
                                                              std::string_view file_name,
                                                              const VersionedFileRegex& regex,
                                                              const std::set<fs::path>* placed) {
  const fs::path candidate = dir_rel / fs::path(std::string(file_name));
  // An entry of that name is what the staged file replaces, a link too:
  // the link is production data, wherever it points.
  if (root.stat(candidate, /*follow=*/false)) return candidate;

  auto staged = match_versioned_name(regex, file_name);
  if (!staged) return candidate;
  if (!root.stat(dir_rel, /*follow=*/true)) return candidate;

  auto entries = root.list(dir_rel);
  if (!entries) return std::unexpected(entries.error());
  // The version is deliberately not compared: whatever release production
  // holds, newer or older, is the one being superseded.
  for (const auto& e : *entries) {
    if (e.type != EntryType::File) continue;
    auto other = match_versioned_name(regex, e.name);
    if (!other || other->name != staged->name || other->ext != staged->ext) continue;
    fs::path found = dir_rel / e.name;
    if (placed != nullptr && placed->contains(found)) continue;
    return found;
  }
  return candidate;
}

}  // namespace qvx
