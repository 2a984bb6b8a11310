// Database URL helpers.
#pragma once

#include <string>
#include <string_view>

namespace qvx {

// The URL with its credentials hidden: "postgres://****:****@host:5432/db".
// Without "://" the result is "<unparseable url>"; without '@' the URL itself.
std::string mask_db_url(std::string_view url);

}  // namespace qvx
