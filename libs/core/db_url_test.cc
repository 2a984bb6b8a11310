#include "core/db_url.h"

#include <gtest/gtest.h>

namespace qvx {
namespace {

// libpq takes a password from a URL's user information, from its query and
// from a keyword/value string; each place is hidden, wherever it stands.
TEST(MaskDbUrl, HidesEveryPasswordLibpqWouldTake) {
  struct Case {
    const char* url;
    const char* masked;
  };
  const Case cases[] = {
      // The query, in any position, next to user information or not.
      {"postgres://db/app?password=s3cret", "postgres://db/app?password=****"},
      {"postgres://u@db:5432/app?sslmode=require&password=s3cret&application_name=qvx",
       "postgres://****@db:5432/app?sslmode=require&password=****&application_name=qvx"},
      {"postgresql://u:s3cret@db/app?password=other", "postgresql://****:****@db/app?password=****"},
      {"postgres://db?password=s3cret", "postgres://db?password=****"},
      {"postgres://db/app?password=", "postgres://db/app?password=****"},
      {"postgres://db/app?password=a&password=b", "postgres://db/app?password=****&password=****"},
      // A raw '@' in the query's password does not end user information.
      {"postgres://db/app?password=p@ss", "postgres://db/app?password=****"},
      // libpq decodes the key, and matches it case-sensitively.
      {"postgres://db/app?p%61ssword=s3cret", "postgres://db/app?p%61ssword=****"},
      {"postgres://db/app?PASSWORD=s3cret", "postgres://db/app?PASSWORD=s3cret"},
      {"postgres://db/app?user=password", "postgres://db/app?user=password"},
      // libpq's user information ends at the first '@' before any '/': the
      // '?' in this password starts no query.
      {"postgres://u:p?password=q@db/app", "postgres://****:****@db/app"},
      // Keyword/value strings: quoted, escaped, spaced, repeated.
      {"host=h password='a b' dbname=d", "host=h password=**** dbname=d"},
      {"host=h password = s3cret dbname=d", "host=h password = **** dbname=d"},
      {"host=h\tpassword=s3cret\ndbname=d", "host=h\tpassword=****\ndbname=d"},
      {"password='it\\'s \\\\ x' host=h", "password=**** host=h"},
      {"password=a\\ b host=h", "password=**** host=h"},
      {"password=s3cret", "password=****"},
      {"password='' host=h", "password=**** host=h"},
      {"password='never closed host=h", "password=****"},
      {"dbname=d password=one password=two", "dbname=d password=**** password=****"},
      // libpq takes the next word as the value when '=' has none.
      {"password= host=h", "password= ****"},
      // An unquoted password with spaces: libpq refuses the words after it.
      {"host=h password=a b c port=5432", "host=h password=**** **** **** port=5432"},
      {"host=h passwords=x PASSWORD=y user=password", "host=h passwords=x PASSWORD=y user=password"},
      {"host=h dbname=d", "host=h dbname=d"},
      // A URL-like value in a keyword/value string: both forms are hidden.
      {"password=s3cret application_name=x://me:pw@h", "password=**** application_name=x://****:****@h"},
  };
  for (const Case& c : cases) EXPECT_EQ(mask_db_url(c.url), c.masked) << c.url;
}

}  // namespace
}  // namespace qvx
