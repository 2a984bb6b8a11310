#include "launcher/install.h"

#include <unistd.h>

#include <cstdio>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/test_support.h"

namespace qvx::launcher {

void PrintTo(const QVXDBConfig& c, std::ostream* os) {
  *os << fmt::format("{{DBURL={:?} Username={:?} Password={:?}}}", c.DBURL, c.Username, c.Password);
}

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;
using testing_support::write_file;

TEST(BaseDir, FirstDirectoryWithAProductFolder) {
  TempDir tmp("qvx_basedir");
  const fs::path exe = tmp.path() / "exe";
  const fs::path cwd = tmp.path() / "cwd";
  fs::create_directories(exe);
  fs::create_directories(cwd);
  EXPECT_EQ(baseDirFrom(exe, cwd), exe) << "no product folder anywhere";
  EXPECT_EQ(baseDirFrom(std::nullopt, cwd), ".") << "no executable path";

  fs::create_directories(cwd / "ZPHServer");
  EXPECT_EQ(baseDirFrom(exe, cwd), cwd);
  EXPECT_EQ(baseDirFrom(std::nullopt, cwd), cwd);

  write_file(exe / "QVXServer", "a file is not a product folder");
  EXPECT_EQ(baseDirFrom(exe, cwd), cwd);
  fs::remove(exe / "QVXServer");
  fs::create_directories(exe / "ZPHServer");
  fs::create_directories(exe / "QVXServer");
  EXPECT_EQ(baseDirFrom(exe, cwd), exe) << "both folders beside the executable";
}

TEST(BaseDir, WorkingDirectoryCountsForTheChecks) {
  TempDir tmp("qvx_basedir_cwd");
  fs::create_directories(tmp.path() / "QVXServer");
  const fs::path old = fs::current_path();
  fs::current_path(tmp.path());
  EXPECT_EQ(getBaseDir(), tmp.path());
  EXPECT_TRUE(checkQVXServerExists());
  EXPECT_FALSE(checkQVXAgentExists());
  fs::current_path(old);
}

TEST(LastPathElement, DropsFoldersOfBothKinds) {
  struct Case {
    const char* in;
    const char* out;
  };
  const Case cases[] = {
      {"Patch-5.1.zip", "Patch-5.1.zip"},       {"C:\\dl\\x\\Patch.zip", "Patch.zip"},
      {"../../etc/Patch.zip", "Patch.zip"},     {"..\\Patch.zip", "Patch.zip"},
      {"/abs/Patch.zip", "Patch.zip"},          {"dir/Patch.zip/", "Patch.zip"},
      {"C:Patch.zip", "Patch.zip"},             {"", "."},
      {"//", "/"},                              {"..", ".."},
  };
  for (const auto& c : cases) EXPECT_EQ(lastPathElement(c.in), c.out) << c.in;
}

TEST(AgentVersion, CurrentKeyOfTheVersionRecord) {
  struct Case {
    const char* label;
    std::string content;
    std::string version;
  };
  const Case cases[] = {
      {"quoted, any case, below the floor", "CURRENT = '5.0.1'\n", "5.0.9"},
      {"plain", "current=5.2.0\n", "5.2.0"},
      {"empty value", "current=\nprevious=5.1.0\n", ""},
      {"no current key", "previous=5.1.0\n", ""},
      {"first current wins", "# record\ncurrent=5.3.0\ncurrent=5.4.0\n", "5.3.0"},
      {"line without '=' skipped", "current\r\ncurrent=5.5.0\r\n", "5.5.0"},
      {"too long a line first", std::string(70000, 'x') + "\ncurrent=5.6.0\n", ""},
  };
  for (const auto& c : cases) {
    TempDir tmp("qvx_agent");
    write_file(tmp.path() / "QVXAgent/env/current.version", c.content);
    EXPECT_EQ(agentVersionAt(tmp.path()), c.version) << c.label;
  }
  TempDir none("qvx_agent_none");
  EXPECT_EQ(agentVersionAt(none.path()), "") << "no record";
}

class DbConfigTest : public ::testing::Test {
 protected:
  void writeConf(std::string_view content) { write_file(tmp_.path() / "QVXServer/cfg/qvxserver.conf", content); }
  QVXDBConfig read(const LauncherSettings& s = {}) { return readQVXDBConfig(tmp_.path(), s); }

  TempDir tmp_{"qvx_dbconf"};
};

TEST_F(DbConfigTest, KeysAsWrittenAndTheLaterLineWins) {
  writeConf(
      "POSTGRESQL_DBURL=jdbc:postgresql://db/vexmont\n"
      "POSTGRESQL_DBURL =jdbc:postgresql://ignored/x\n"
      "POSTGRESQL_USERNAME=first\n"
      "  POSTGRESQL_USERNAME=\"second\"  \n"
      "postgresql_password=lower-case key ignored\n"
      "#POSTGRESQL_PASSWORD=commented\n");
  EXPECT_EQ(read(), (QVXDBConfig{"jdbc:postgresql://db/vexmont", "second", ""}));
}

TEST_F(DbConfigTest, MissingFolderOrFileGivesEmptySettings) {
  EXPECT_EQ(read(), QVXDBConfig{});
  fs::create_directories(tmp_.path() / "QVXServer");
  EXPECT_EQ(read(), QVXDBConfig{});
}

TEST_F(DbConfigTest, APlainPasswordWithoutSettingsIsTakenWithAWarning) {
  writeConf("POSTGRESQL_PASSWORD=0123456789ABCDEF0123456789ABCDEF\n");
  ::testing::internal::CaptureStderr();
  const QVXDBConfig c = read();
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(c.Password, "0123456789ABCDEF0123456789ABCDEF");
  EXPECT_THAT(err, ::testing::HasSubstr("WARN no password key word and IV are set"));
  EXPECT_THAT(err, ::testing::Not(::testing::HasSubstr("0123456789ABCDEF")));
}

TEST_F(DbConfigTest, AnEncryptedPasswordIsDecrypted) {
  // openssl enc -aes-128-cbc -K <"K" + 15 blanks> -iv <"0000000000000000"> of "pw".
  const std::string hex = [] {
    TempDir t("qvx_dbconf_enc");
    testing_support::write_file(t.path() / "p", "pw");
    testing_support::run_shell(fmt::format(
        "openssl enc -aes-128-cbc -K 4b202020202020202020202020202020 -iv 30303030303030303030303030303030 "
        "-in '{0}/p' -out '{0}/c'",
        t.path().string()));
    std::string out;
    for (unsigned char ch : testing_support::read_file(t.path() / "c")) out += fmt::format("{:02x}", ch);
    return out;
  }();
  writeConf("POSTGRESQL_PASSWORD='" + hex + "'\n");
  EXPECT_EQ(read(LauncherSettings{.passwordKeyWord = "k", .iv = "0000000000000000", .outboundProbeAddress = ""}).Password,
            "pw");
}

TEST(VexmontServerURL, KeyOfThePropertiesFile) {
  struct Case {
    const char* label;
    std::string content;
    std::string url;
  };
  const Case cases[] = {
      {"quoted", "vexmont.server.url = \"http://h:8080/x\"\n", "http://h:8080/x"},
      {"other case not recognised", "VEXMONT.SERVER.URL=http://a\n", ""},
      {"first one", "! comment\nvexmont.server.url=http://a\nvexmont.server.url=http://b\n", "http://a"},
      {"empty value", "vexmont.server.url=\n", ""},
  };
  for (const auto& c : cases) {
    TempDir tmp("qvx_props");
    write_file(tmp.path() / "ZPHServer/cfg/vexmont.properties", c.content);
    EXPECT_EQ(vexmontServerURLAt(tmp.path()), c.url) << c.label;
  }
  TempDir none("qvx_props_none");
  EXPECT_EQ(vexmontServerURLAt(none.path()), "");
}

}  // namespace
}  // namespace qvx::launcher
