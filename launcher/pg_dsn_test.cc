#include "launcher/pg_dsn.h"

#include <gtest/gtest.h>

namespace qvx::launcher {
namespace {

TEST(PostgresDSN, UrlForms) {
  struct Case {
    const char* url;
    const char* dsn;
  };
  const Case cases[] = {
      {"jdbc:postgresql://dbhost:5433/vexmont?ssl=true",
       "host=dbhost port=5433 user=u password=p dbname=vexmont connect_timeout=5 sslmode=disable"},
      {"jdbc:postgresql://dbhost/vexmont",
       "host=dbhost port=5432 user=u password=p dbname=vexmont connect_timeout=5 sslmode=disable"},
      {"", "host=localhost port=5432 user=u password=p dbname=vexmont connect_timeout=5 sslmode=disable"},
      {"  JDBC:PostgreSQL://h:1/db?sslmode=require&x=1 ",
       "host=h port=1 user=u password=p dbname=db connect_timeout=5 sslmode=require"},
      {"postgres://h/db?a=b&SSLMODE=verify-full",
       "host=h port=5432 user=u password=p dbname=db connect_timeout=5 sslmode=verify-full"},
      {"jdbc:postgresql://[::1]:5433/db",
       "host=::1 port=5433 user=u password=p dbname=db connect_timeout=5 sslmode=disable"},
      {"jdbc:postgresql://::1/db",  // an unbracketed IPv6 address is the host as it is
       "host=::1 port=5432 user=u password=p dbname=db connect_timeout=5 sslmode=disable"},
      {"postgresql://h:/db", "host=h port='' user=u password=p dbname=db connect_timeout=5 sslmode=disable"},
      {"postgresql:///", "host=localhost port=5432 user=u password=p dbname='' connect_timeout=5 sslmode=disable"},
      {"dbhost:6000", "host=dbhost port=6000 user=u password=p dbname=vexmont connect_timeout=5 sslmode=disable"},
      {"jdbc:jdbc:postgres:////h/db",  // prefixes are stripped round after round
       "host=h port=5432 user=u password=p dbname=db connect_timeout=5 sslmode=disable"},
  };
  for (const auto& c : cases) EXPECT_EQ(parsePostgresDSN(c.url, "u", "p"), c.dsn) << c.url;
}

TEST(PostgresDSN, ValuesAreQuotedByTheKeywordRules) {
  EXPECT_EQ(parsePostgresDSN("h/db", "svc", ""),
            "host=h port=5432 user=svc password='' dbname=db connect_timeout=5 sslmode=disable");
  EXPECT_EQ(parsePostgresDSN("h/db", "a b", R"(it's\x)"),
            R"(host=h port=5432 user='a b' password='it\'s\\x' dbname=db connect_timeout=5 sslmode=disable)");
  // A value cannot smuggle another keyword in.
  EXPECT_EQ(parsePostgresDSN("h/db", "u", "x host=evil"),
            "host=h port=5432 user=u password='x host=evil' dbname=db connect_timeout=5 sslmode=disable");
}

}  // namespace
}  // namespace qvx::launcher
