#include "launcher/settings.h"

#include <cstdlib>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/test_support.h"

namespace qvx::launcher {
namespace {

using testing_support::ScopedEnv;
using testing_support::TempDir;

class SettingsTest : public ::testing::Test {
 protected:
  std::filesystem::path file() const { return dir_.path() / "patchhost.env"; }

  TempDir dir_{"qvx_settings"};
  ScopedEnv key_{"PATCHHOST_PASSWORD_KEY_WORD", std::nullopt};
  ScopedEnv iv_{"PATCHHOST_IV", std::nullopt};
  ScopedEnv probe_{"PATCHHOST_OUTBOUND_PROBE", std::nullopt};
};

TEST_F(SettingsTest, EnvironmentBeforeFileForEachSetting) {
  testing_support::write_file(file(),
                              "# deliverable settings\n"
                              "PATCHHOST_PASSWORD_KEY_WORD = 'fromfile'\n"
                              "PATCHHOST_IV=6543210987654321\n"
                              "PATCHHOST_IV=1234567890123456\n"
                              "OTHER=ignored\n");
  key_.set("fromenv");
  probe_.set("");  // empty counts as not set
  const LoadedSettings s = loadLauncherSettings(file());
  EXPECT_EQ(s.settings.passwordKeyWord, "fromenv");
  EXPECT_EQ(s.settings.iv, "1234567890123456");
  EXPECT_EQ(s.settings.outboundProbeAddress, "");
  EXPECT_TRUE(s.settings.canDecrypt());
  EXPECT_TRUE(s.warnings.empty());
}

TEST_F(SettingsTest, NoFileAndNoVariablesMeansNothingSet) {
  const LoadedSettings s = loadLauncherSettings(file());
  EXPECT_FALSE(s.settings.canDecrypt());
  EXPECT_TRUE(s.warnings.empty());
}

TEST_F(SettingsTest, AnIvOfAnotherLengthIsDroppedWithAWarning) {
  key_.set("k");
  iv_.set("12345");
  const LoadedSettings s = loadLauncherSettings(file());
  EXPECT_EQ(s.settings.iv, "");
  EXPECT_FALSE(s.settings.canDecrypt());
  ASSERT_EQ(s.warnings.size(), 1u);
  EXPECT_THAT(s.warnings[0], ::testing::HasSubstr("PATCHHOST_IV must be 16 bytes long (it has 5)"));
}

TEST_F(SettingsTest, WithholdingRemovesTheVariables) {
  key_.set("k");
  iv_.set("1234567890123456");
  probe_.set("192.0.2.1");
  withholdSettingVariables();
  for (const char* name : {"PATCHHOST_PASSWORD_KEY_WORD", "PATCHHOST_IV", "PATCHHOST_OUTBOUND_PROBE"}) {
    EXPECT_EQ(std::getenv(name), nullptr) << name;
  }
}

}  // namespace
}  // namespace qvx::launcher
