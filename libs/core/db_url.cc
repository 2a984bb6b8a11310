#include "core/db_url.h"

#include <algorithm>
#include <vector>

namespace qvx {
namespace {

constexpr std::string_view kHidden = "****";
constexpr std::size_t npos = std::string_view::npos;

// A piece of the text to replace.
struct Cut {
  std::size_t begin, end;
  std::string_view with;
};

bool inside(const std::vector<Cut>& cuts, std::size_t at) {
  return std::any_of(cuts.begin(), cuts.end(), [at](const Cut& c) { return at >= c.begin && at < c.end; });
}

// libpq reads a string as a URL only with one of these prefixes, exactly.
bool is_postgres_url(std::string_view s) { return s.starts_with("postgresql://") || s.starts_with("postgres://"); }

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// libpq decodes query keys before it looks them up, so "p%61ssword" is the
// password too. A '%' without two hexadecimal digits stays as it is.
std::string percent_decoded(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '%' && i + 2 < s.size()) {
      const int hi = hex_value(s[i + 1]);
      const int lo = hex_value(s[i + 2]);
      if (hi >= 0 && lo >= 0) {
        out.push_back(static_cast<char>(hi * 16 + lo));
        i += 2;
        continue;
      }
    }
    out.push_back(s[i]);
  }
  return out;
}

// The value of every "password" parameter in the query that starts at
// `begin`: parameters split at '&', each key before its first '='.
std::vector<Cut> query_password_cuts(std::string_view url, std::size_t begin) {
  std::vector<Cut> cuts;
  for (;;) {
    std::size_t end = url.find('&', begin);
    if (end == npos) end = url.size();
    const std::string_view param = url.substr(begin, end - begin);
    const std::size_t eq = param.find('=');
    if (eq != npos && percent_decoded(param.substr(0, eq)) == "password") {
      cuts.push_back(Cut{begin + eq + 1, end, kHidden});
    }
    if (end == url.size()) return cuts;
    begin = end + 1;
  }
}

void add_url_cuts(std::string_view url, std::size_t start, std::vector<Cut>& cuts) {
  // libpq ends the user information at the first '@' before any '/', and
  // the query begins at the first '?' after that.
  const std::size_t stop = url.find_first_of("@/", start);
  const std::size_t host_start = stop != npos && url[stop] == '@' ? stop + 1 : start;
  const std::size_t question = url.find('?', host_start);
  std::vector<Cut> query;
  if (question != npos) query = query_password_cuts(url, question + 1);

  // The credentials run to the last '@' outside those values, so that a
  // password holding a raw '@' is hidden whole.
  std::size_t at = npos;
  for (std::size_t p = url.size(); p-- > start;) {
    if (url[p] == '@' && !inside(query, p)) {
      at = p;
      break;
    }
  }
  if (at != npos) {
    const std::string_view userinfo = url.substr(start, at - start);
    cuts.push_back(Cut{start, at, userinfo.find(':') != npos ? "****:****" : kHidden});
  }
  cuts.insert(cuts.end(), query.begin(), query.end());
}

// libpq's blanks in a keyword/value string (isspace in the C locale).
bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// Reads the string as libpq's keyword/value parser does, but goes on past
// what that parser refuses, so that every password in it is found.
void add_keyword_cuts(std::string_view s, std::vector<Cut>& cuts) {
  bool after_password = false;
  std::size_t i = 0;
  while (i < s.size()) {
    if (is_blank(s[i])) {
      ++i;
      continue;
    }
    const std::size_t word = i;
    while (i < s.size() && s[i] != '=' && !is_blank(s[i])) ++i;
    const std::string_view name = s.substr(word, i - word);
    std::size_t j = i;
    while (j < s.size() && is_blank(s[j])) ++j;
    if (j == s.size() || s[j] != '=') {
      // A word without '=', which libpq refuses. Right after a password it
      // is most likely the rest of an unquoted password with spaces.
      if (after_password) cuts.push_back(Cut{word, i, kHidden});
      continue;
    }
    i = j + 1;
    while (i < s.size() && is_blank(s[i])) ++i;
    const std::size_t value = i;
    if (i < s.size() && s[i] == '\'') {
      // Quoted up to the next unescaped quote; without one, to the end.
      for (++i; i < s.size() && s[i] != '\''; ++i) {
        if (s[i] == '\\') ++i;
      }
      i = std::min(i + 1, s.size());
    } else {
      // Unquoted up to a blank; a backslash takes the next character, a
      // blank included.
      for (; i < s.size() && !is_blank(s[i]); ++i) {
        if (s[i] == '\\') ++i;
      }
      i = std::min(i, s.size());
    }
    after_password = name == "password";
    if (after_password) cuts.push_back(Cut{value, i, kHidden});
  }
}

}  // namespace

std::string mask_db_url(std::string_view url) {
  const std::size_t scheme_end = url.find("://");
  const bool keywords = !is_postgres_url(url) && url.find('=') != npos;
  if (scheme_end == npos && !keywords) return "<unparseable url>";

  // Text that libpq reads only one way is masked that way; any other text
  // holding both forms is masked as both.
  std::vector<Cut> cuts;
  if (scheme_end != npos) add_url_cuts(url, scheme_end + 3, cuts);
  if (keywords) add_keyword_cuts(url, cuts);
  std::sort(cuts.begin(), cuts.end(),
            [](const Cut& a, const Cut& b) { return a.begin < b.begin || (a.begin == b.begin && a.end > b.end); });

  std::string out;
  std::size_t done = 0;
  for (const Cut& c : cuts) {
    if (c.begin < done) {
      // Overlaps a piece already hidden: the hidden piece grows.
      done = std::max(done, c.end);
      continue;
    }
    out.append(url.substr(done, c.begin - done));
    out.append(c.with);
    done = c.end;
  }
  out.append(url.substr(done));
  return out;
}

std::string percent_encode_userinfo(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                       c == '.' || c == '_' || c == '~';
    if (plain) {
      out.push_back(ch);
    } else {
      out.push_back('%');
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 0x0F]);
    }
  }
  return out;
}

std::string postgres_url(std::string_view user, std::string_view password, std::string_view host,
                         std::string_view port, std::string_view name) {
  std::string url = "postgres://";
  url += percent_encode_userinfo(user);
  url += ':';
  url += percent_encode_userinfo(password);
  url += '@';
  url += host;
  url += ':';
  url += port;
  url += '/';
  url += name;
  return url;
}

}  // namespace qvx
