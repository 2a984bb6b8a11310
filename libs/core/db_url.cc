#include "core/db_url.h"

namespace qvx {

std::string mask_db_url(std::string_view url) {
  std::size_t scheme_end = url.find("://");
  if (scheme_end == std::string_view::npos) return "<unparseable url>";
  std::size_t start = scheme_end + 3;
  // The last '@' ends the credentials, so a password holding '@' is hidden whole.
  std::size_t at = url.rfind('@');
  if (at == std::string_view::npos || at < start) return std::string(url);
  std::string_view hidden = url.substr(start, at - start);
  std::string out(url.substr(0, start));
  out += hidden.find(':') != std::string_view::npos ? "****:****" : "****";
  out += url.substr(at);
  return out;
}

}  // namespace qvx
