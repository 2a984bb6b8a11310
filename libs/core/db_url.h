// Database URL helpers.
#pragma once

#include <string>
#include <string_view>

namespace qvx {

// The connection string with every password libpq would take from it hidden
// as "****", for logs and reports:
//  - a URL ("scheme://..."): everything between "://" and the last '@' as
//    "****:****" (or "****" when it holds no ':'), e.g.
//    "postgres://****:****@host:5432/db", and the value of each "password"
//    query parameter (the key percent-decoded), e.g. "?sslmode=require&password=****";
//  - a keyword/value string (no postgres URL, holds '='): the value of each
//    "password" keyword, quoted or not, e.g. "host=h password=**** dbname=d",
//    and the bare words after it that libpq would refuse as keywords without
//    '=' (the rest of an unquoted password with spaces).
// Keywords match as libpq matches them: case-sensitively. Without "://" and
// without '=' the result is "<unparseable url>"; with nothing to hide, the
// text itself.
std::string mask_db_url(std::string_view url);

// The bytes as URL user information: every byte but A-Z a-z 0-9 - . _ ~
// becomes "%" and two upper-case hexadecimal digits.
std::string percent_encode_userinfo(std::string_view text);

// "postgres://{user}:{password}@{host}:{port}/{name}" with user and password
// percent-encoded; host, port and name inserted as they stand.
std::string postgres_url(std::string_view user, std::string_view password, std::string_view host,
                         std::string_view port, std::string_view name);

}  // namespace qvx
