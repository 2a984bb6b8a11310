#include "launcher/text_rules.h"

#include <fstream>
#include <iterator>

namespace qvx::launcher {

namespace {

// The length of the well-formed UTF-8 sequence at the start of `s`, or 0.
std::size_t validSequenceAt(std::string_view s, char32_t& cp) {
  const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  if (s.empty()) return 0;
  const unsigned char lead = b(0);
  if (lead < 0x80) {
    cp = lead;
    return 1;
  }
  std::size_t len = 0;
  char32_t min = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    len = 2, cp = lead & 0x1F, min = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    len = 3, cp = lead & 0x0F, min = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    len = 4, cp = lead & 0x07, min = 0x10000;
  } else {
    return 0;
  }
  if (s.size() < len) return 0;
  for (std::size_t i = 1; i < len; ++i) {
    if ((b(i) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b(i) & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return len;
}

bool isWhiteSpace(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

}  // namespace

std::string_view trimSpace(std::string_view s) {
  for (;;) {
    char32_t cp = 0;
    const std::size_t len = validSequenceAt(s, cp);
    if (len == 0 || !isWhiteSpace(cp)) break;
    s.remove_prefix(len);
  }
  for (;;) {
    // The last character starts at most four bytes before the end.
    bool trimmed = false;
    for (std::size_t len = 1; len <= 4 && len <= s.size(); ++len) {
      char32_t cp = 0;
      const std::string_view tail = s.substr(s.size() - len);
      if (validSequenceAt(tail, cp) == len) {
        if (isWhiteSpace(cp)) {
          s.remove_suffix(len);
          trimmed = true;
        }
        break;
      }
    }
    if (!trimmed) break;
  }
  return s;
}

std::string_view unquote(std::string_view s) {
  s = trimSpace(s);
  while (!s.empty() && (s.front() == '"' || s.front() == '\'')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == '"' || s.back() == '\'')) s.remove_suffix(1);
  return s;
}

void forEachSettingLine(std::string_view text, const std::function<bool(std::string_view)>& onLine) {
  while (!text.empty()) {
    const auto nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
    if (line.size() > kMaxLineBytes) return;
    if (line.ends_with('\r')) line.remove_suffix(1);
    line = trimSpace(line);
    if (line.empty() || line.front() == '#' || line.front() == '!') continue;
    if (!onLine(line)) return;
  }
}

bool forEachSettingLineOfFile(const std::filesystem::path& path,
                              const std::function<bool(std::string_view)>& onLine) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return false;
  forEachSettingLine(text, onLine);
  return true;
}

std::string asciiLower(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

}  // namespace qvx::launcher
