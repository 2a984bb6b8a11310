#include "core/qvxserver_conf.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "log/log.h"
#include "log/utf8.h"

namespace qvx {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTarget = "qvxserver_conf";
constexpr std::string_view kConfPath = "QVXServer/cfg/qvxserver.conf";

// The whole file, or nullopt on any failure. The reason is not kept: the
// caller's warning reads the same whatever made the read fail.
std::optional<std::string> read_whole_file(const fs::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::string content;
  char buf[8192];
  bool ok = true;
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      ok = false;  // a directory fails here with EISDIR
      break;
    }
    if (n == 0) break;
    content.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fd);
  if (!ok) return std::nullopt;
  return content;
}

// The length of the UTF-8 sequence starting with `lead`; the text has been
// checked to be well-formed before it is trimmed.
std::size_t sequence_length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead < 0xE0) return 2;
  if (lead < 0xF0) return 3;
  return 4;
}

char32_t decode(std::string_view s) {
  const auto b = [&](std::size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(s[i])); };
  switch (s.size()) {
    case 1: return b(0);
    case 2: return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
    case 3: return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
    default:
      return ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
  }
}

// Unicode White_Space: the file is UTF-8 text, and a no-break or ideographic
// space pasted around a value is as invisible as an ASCII blank.
bool is_white_space(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
         c == 0x205F || c == 0x3000;
}

std::string_view trim(std::string_view s) {
  while (!s.empty()) {
    const std::size_t len = sequence_length(static_cast<unsigned char>(s.front()));
    if (len > s.size() || !is_white_space(decode(s.substr(0, len)))) break;
    s.remove_prefix(len);
  }
  while (!s.empty()) {
    // Step back over continuation bytes to the start of the last character.
    std::size_t start = s.size() - 1;
    while (start > 0 && (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80) --start;
    if (!is_white_space(decode(s.substr(start)))) break;
    s.remove_suffix(s.size() - start);
  }
  return s;
}

// The values of the two keys the updater uses; a later line replaces an
// earlier one.
struct ConfValues {
  std::optional<std::string> db_url;
  std::optional<std::string> user_name;
};

ConfValues parse_conf(std::string_view text) {
  ConfValues values;
  while (!text.empty()) {
    const auto nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);

    const std::string_view trimmed = trim(line);
    if (trimmed.empty() || trimmed.front() == '#') continue;
    const auto eq = trimmed.find('=');
    if (eq == std::string_view::npos) continue;
    const std::string_view key = trim(trimmed.substr(0, eq));
    const std::string_view value = trim(trimmed.substr(eq + 1));
    if (key == "POSTGRESQL_DBURL") {
      values.db_url = std::string(value);
    } else if (key == "POSTGRESQL_USERNAME") {
      values.user_name = std::string(value);
    }
  }
  return values;
}

// Takes host, port and name from a JDBC or PostgreSQL URL; whatever is
// missing or unusable keeps the value already in `settings`.
void apply_db_url(std::string_view url, DbSettings& settings) {
  if (url.starts_with("jdbc:")) url.remove_prefix(5);
  // Every repetition goes, so a prefix doubled by a hand edit still parses.
  while (url.starts_with("postgresql://")) url.remove_prefix(13);
  while (url.starts_with("postgres://")) url.remove_prefix(11);

  const auto slash = url.find('/');
  if (slash == std::string_view::npos) return;
  const std::string_view host_port = url.substr(0, slash);
  const std::string_view name = url.substr(slash + 1);
  if (!name.empty()) settings.name = std::string(name);

  const auto colon = host_port.find(':');
  if (colon == std::string_view::npos) {
    if (!host_port.empty()) settings.host = std::string(host_port);
    return;
  }
  const std::string_view host = host_port.substr(0, colon);
  if (!host.empty()) settings.host = std::string(host);
  if (auto port = parse_port(host_port.substr(colon + 1))) settings.port = *port;
}

}  // namespace

DbSettings default_db_settings() {
  return DbSettings{.host = "127.0.0.1", .name = "vexmont", .user = "vexmont", .port = 5432};
}

ServerConf load_server_conf(const fs::path& production_dir) {
  const auto content = read_whole_file(production_dir / kConfPath);
  if (!content || !is_valid_utf8(*content)) {
    return ServerConf{.settings = default_db_settings(), .read = false};
  }

  const ConfValues values = parse_conf(*content);
  DbSettings settings = default_db_settings();
  if (values.db_url) apply_db_url(*values.db_url, settings);
  if (values.user_name && !values.user_name->empty()) settings.user = *values.user_name;
  return ServerConf{.settings = std::move(settings), .read = true};
}

void log_server_conf_not_found() { log::warn(kTarget, kServerConfNotFound); }

std::optional<std::uint16_t> parse_port(std::string_view text) {
  if (text.starts_with('+')) text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  std::uint32_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<std::uint32_t>(c - '0');
    if (value > 65535) return std::nullopt;
  }
  return static_cast<std::uint16_t>(value);
}

}  // namespace qvx
