#include "app/updater/tui/keys.h"

#include <gtest/gtest.h>

#include "app/updater/tui/run.h"
#include "core/test_support.h"

namespace qvx::updater {
namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;
using testing_support::write_file;
using tui::Key;
using tui::KeyCode;
using tui::KeyMod;

Key ch(char32_t c, KeyMod m = KeyMod::None) { return Key::character(c, m); }
Key key(KeyCode c) { return Key::of(c); }

class Keys : public ::testing::Test {
 protected:
  void press(const Key& k) { handle_key(app, k, progress); }
  void press(std::initializer_list<Key> keys) {
    for (const Key& k : keys) press(k);
  }
  void type(std::u32string_view text) {
    for (char32_t c : text) press(ch(c));
  }
  void set_phase(std::uint8_t phase) {
    std::lock_guard lock(progress->mutex);
    progress->state.phase = phase;
  }

  SharedProgress progress = new_progress_state();
  App app = make_app(FormValues{}, "", nullptr, nullptr);
};

TEST_F(Keys, InsertStopsAfter255Bytes) {
  app.value(FormField::Checksum) = std::string(255, 'a');
  app.focus = FormField::Checksum;
  app.cursor(FormField::Checksum) = 255;
  type(U"b");
  EXPECT_EQ(app.value(FormField::Checksum), std::string(255, 'a') + "b") << "at 255 bytes one more is taken";
  type(U"c");
  EXPECT_EQ(app.value(FormField::Checksum).size(), 256u) << "at 256 bytes nothing more";
  EXPECT_EQ(app.cursor(FormField::Checksum), 256u);

  // A multi-byte character counts by its bytes, and is still taken at 255.
  app.value(FormField::Checksum) = std::string(255, 'a');
  app.cursor(FormField::Checksum) = 0;
  type(U"中");
  EXPECT_EQ(app.value(FormField::Checksum), "中" + std::string(255, 'a'));
}

TEST_F(Keys, CursorMovesByCharacters) {
  app.focus = FormField::StagingDir;
  type(U"ä");
  type(U"x");
  EXPECT_EQ(app.value(FormField::StagingDir), "äx");
  EXPECT_EQ(app.cursor(FormField::StagingDir), 2u);
  press({key(KeyCode::Left), key(KeyCode::Left), key(KeyCode::Left)});
  EXPECT_EQ(app.cursor(FormField::StagingDir), 0u) << "not before 0";
  type(U"é");
  EXPECT_EQ(app.value(FormField::StagingDir), "éäx");
  press(key(KeyCode::Delete));
  EXPECT_EQ(app.value(FormField::StagingDir), "éx");
  press({key(KeyCode::End), key(KeyCode::Right)});
  EXPECT_EQ(app.cursor(FormField::StagingDir), 2u) << "not after the end";
  press(key(KeyCode::Delete));
  EXPECT_EQ(app.value(FormField::StagingDir), "éx") << "Delete at the end removes nothing";
  press({key(KeyCode::Backspace), key(KeyCode::Backspace)});
  EXPECT_EQ(app.value(FormField::StagingDir), "");
  press(key(KeyCode::Backspace));
  EXPECT_EQ(app.cursor(FormField::StagingDir), 0u);
  type(U"ab");
  press({key(KeyCode::Home), key(KeyCode::Right)});
  type(U"-");
  EXPECT_EQ(app.value(FormField::StagingDir), "a-b");
  EXPECT_EQ(app.cursor(FormField::PackagePath), 0u) << "each row has its own cursor";
}

TEST_F(Keys, NavigationWrapsAround) {
  press(key(KeyCode::Up));
  EXPECT_EQ(app.focus, FormField::DryRun);
  press(key(KeyCode::Tab));
  EXPECT_EQ(app.focus, FormField::PackagePath);
  press({key(KeyCode::Down), key(KeyCode::Down)});
  EXPECT_EQ(app.focus, FormField::ProductionDir);
  press(key(KeyCode::BackTab));
  EXPECT_EQ(app.focus, FormField::Checksum);
  press({key(KeyCode::PageDown), key(KeyCode::Insert), Key::function(5)});
  EXPECT_EQ(app.focus, FormField::Checksum);
  EXPECT_EQ(app.value(FormField::Checksum), "") << "other keys are ignored";
}

TEST_F(Keys, DryRunRow) {
  app.focus = FormField::DryRun;
  press(key(KeyCode::End));
  EXPECT_EQ(app.cursor(FormField::DryRun), 5u);
  press(ch(U' '));
  EXPECT_EQ(app.value(FormField::DryRun), "true");
  EXPECT_EQ(app.cursor(FormField::DryRun), 4u) << "the cursor follows the shorter value";
  press(key(KeyCode::Backspace));
  EXPECT_EQ(app.value(FormField::DryRun), "tru");
  EXPECT_EQ(app.cursor(FormField::DryRun), 3u);
  press(ch(U' '));
  EXPECT_EQ(app.value(FormField::DryRun), "true") << "anything but \"true\" toggles to \"true\"";
  press(ch(U' '));
  EXPECT_EQ(app.value(FormField::DryRun), "false");

  press({ch(U'x'), ch(U'p')});
  EXPECT_EQ(app.value(FormField::DryRun), "false") << "other characters are ignored";
  EXPECT_FALSE(app.privacy);
  press(ch(U'P'));
  EXPECT_TRUE(app.privacy);
  EXPECT_FALSE(app.quit);
  press(ch(U'q'));
  EXPECT_TRUE(app.quit);
  EXPECT_FALSE(app.stage_failed);
}

TEST_F(Keys, QuitKeysOnTheForm) {
  app.focus = FormField::DbUser;
  type(U"q P");
  EXPECT_EQ(app.value(FormField::DbUser), "q P") << "typed on a text row";
  press(ch(U'x', KeyMod::Alt));
  EXPECT_EQ(app.value(FormField::DbUser), "q Px") << "modifiers are not examined for characters";
  EXPECT_FALSE(app.quit);
  press(key(KeyCode::Esc));
  EXPECT_TRUE(app.quit);
}

TEST_F(Keys, PrivacyToggles) {
  struct Case {
    const char* name;
    std::uint8_t phase;
    bool viewer;
    Key key;
    bool toggles;
  };
  const Case cases[] = {
      {"form, Ctrl+P", 0, false, ch(U'p', KeyMod::Ctrl), true},
      {"form, p on a text row types", 0, false, ch(U'p'), false},
      {"running, p", 1, false, ch(U'p'), true},
      {"running, Ctrl+P", 1, false, ch(U'p', KeyMod::Ctrl), true},
      {"finished, P", 2, false, ch(U'P'), true},
      {"viewer, Ctrl+P", 2, true, ch(U'p', KeyMod::Ctrl), true},
      {"viewer, p", 2, true, ch(U'p'), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    app = make_app(FormValues{}, "", nullptr, nullptr);
    set_phase(c.phase);
    app.report_open = c.viewer;
    press(c.key);
    EXPECT_EQ(app.privacy, c.toggles);
  }

  // While files are reverted no key counts, Ctrl+P included.
  app = make_app(FormValues{}, "", nullptr, nullptr);
  set_phase(1);
  app.reverting = true;
  handle_event(app, ch(U'p', KeyMod::Ctrl), progress);
  EXPECT_FALSE(app.privacy);
  app.reverting = false;
  handle_event(app, ch(U'p', KeyMod::Ctrl), progress);
  EXPECT_TRUE(app.privacy);
}

TEST_F(Keys, RunningAndFinishedKeys) {
  set_phase(1);
  press({ch(U'q'), key(KeyCode::Esc), ch(U'r')});
  EXPECT_FALSE(app.quit) << "no key ends a run in progress";
  EXPECT_FALSE(app.report_open);

  set_phase(2);
  press(key(KeyCode::Esc));
  EXPECT_FALSE(app.quit);
  press(ch(U'q'));
  EXPECT_TRUE(app.quit);
}

// Real files and directories: the checks are the path-safety checks.
class Validation : public Keys {
 protected:
  void SetUp() override {
    write_file(dir() / "pkg.tar.gz", "x");
    write_file(dir() / "a-file", "x");
    write_file(dir() / "notes.txt", "select 1;");
    fs::create_directories(dir() / "prod/current");
    fs::create_symlink(dir() / "prod", dir() / "prod-link");
    app.value(FormField::PackagePath) = (dir() / "pkg.tar.gz").string();
    app.value(FormField::ProductionDir) = (dir() / "prod").string();
    app.value(FormField::StagingDir) = (dir() / "staging").string();
    app.value(FormField::BackupDir) = (dir() / "backup").string();
  }
  fs::path dir() const { return tmp_.path(); }
  TempDir tmp_{"tui_keys"};
};

TEST_F(Validation, FirstFailureInFormOrder) {
  struct Case {
    const char* name;
    std::vector<std::pair<FormField, std::string>> set;
    FormField field;
    std::string message;  // the message, or its beginning when it ends in "*"
  };
  const std::string d = dir().string();
  const Case cases[] = {
      {"package path empty",
       {{FormField::PackagePath, ""}, {FormField::ProductionDir, ""}, {FormField::StagingDir, ""}},
       FormField::PackagePath, "Required field"},
      {"package path a folder", {{FormField::PackagePath, d}}, FormField::PackagePath, d + "*"},
      {"production a file", {{FormField::ProductionDir, d + "/a-file"}}, FormField::ProductionDir,
       "Must be an existing directory"},
      {"production missing", {{FormField::ProductionDir, d + "/none"}}, FormField::ProductionDir,
       "Must be an existing directory"},
      {"production a system directory", {{FormField::ProductionDir, "/usr"}}, FormField::ProductionDir,
       "/usr: resolves inside system directory /usr"},
      {"staging empty", {{FormField::StagingDir, ""}}, FormField::StagingDir, "Required field"},
      {"backup in a system directory", {{FormField::BackupDir, "/etc/qvx-backup"}}, FormField::BackupDir,
       "/etc/qvx-backup: resolves inside system directory /etc"},
      {"log path holds production", {{FormField::LogPath, d}}, FormField::LogPath,
       "log path must not contain production_dir"},
      {"log path is production",
       {{FormField::ProductionDir, d + "/prod/current"}, {FormField::LogPath, d + "/prod/current"}},
       FormField::LogPath, "log path must not contain production_dir"},
      {"log path below /var/log", {{FormField::LogPath, "/var/log/updater"}}, FormField::LogPath,
       "/var/log/updater: resolves inside system directory /var"},
      {"migration file not .sql", {{FormField::MigrationFile, d + "/notes.txt"}}, FormField::MigrationFile,
       d + "/notes.txt*"},
      {"staging equal to backup", {{FormField::BackupDir, d + "/staging"}}, FormField::StagingDir,
       "staging_dir - path overlaps with backup_dir"},
      {"production below backup", {{FormField::BackupDir, d}}, FormField::BackupDir, "*"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    App saved = app;
    for (const auto& [f, v] : c.set) app.value(f) = v;
    app.focus = FormField::DryRun;
    press(key(KeyCode::Enter));
    EXPECT_EQ(app.focus, c.field);
    EXPECT_EQ(app.error_field, c.field);
    ASSERT_TRUE(app.error_message);
    if (c.message.ends_with('*')) {
      EXPECT_TRUE(app.error_message->starts_with(c.message.substr(0, c.message.size() - 1))) << *app.error_message;
    } else {
      EXPECT_EQ(*app.error_message, c.message);
    }
    EXPECT_EQ(current_phase(progress), 0) << "nothing reaches the worker";
    app = saved;
  }
}

TEST_F(Validation, SuccessfulEnterStartsTheRun) {
  app.value(FormField::ProductionDir) = (dir() / "prod-link").string();  // a link to a directory counts
  app.value(FormField::Checksum) = "";
  app.value(FormField::DbPassword) = "s3cret";
  app.value(FormField::DryRun) = "true";
  app.error_field = FormField::StagingDir;
  app.error_message = "an earlier failure";
  app.pkg_label = "old";
  press(key(KeyCode::Enter));

  EXPECT_FALSE(app.error_field);
  EXPECT_FALSE(app.error_message);
  EXPECT_TRUE(app.dry_run);
  EXPECT_EQ(app.pkg_label, "pkg.tar.gz");
  std::lock_guard lock(progress->mutex);
  EXPECT_EQ(progress->state.phase, 1);
  EXPECT_TRUE(progress->state.dry_run);
  ASSERT_TRUE(progress->state.confirmed);
  EXPECT_EQ(progress->state.confirmed->production_dir, (dir() / "prod-link").string());
  EXPECT_EQ(progress->state.confirmed->db_password, "s3cret");
  EXPECT_EQ(progress->state.confirmed->checksum, "");
}

TEST(KeysHelpers, PackageLabel) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "(pending)"},
      {"/srv/patch-5.1.zip", "patch-5.1.zip"},
      {"patch.tar.gz", "patch.tar.gz"},
      {"dir/sub/", "sub"},
      {"dir/.", "dir"},
      {"/", "/"},
      {"a/..", "a/.."},
      {".", "."},
      {"/srv/\xff.zip", "\xEF\xBF\xBD.zip"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(package_label(in), out) << in;
}

TEST(KeysHelpers, ReportLineCountAndOutcome) {
  const std::pair<std::optional<std::string>, std::uint16_t> reports[] = {
      {std::nullopt, 0}, {"", 0}, {"one", 0}, {"one\n", 0}, {"a\nb", 1}, {"a\r\nb\r\n", 1}, {"1\n2\n3\n4\n5\n", 4},
  };
  App app;
  for (const auto& [text, count] : reports) {
    app.report_text = text;
    EXPECT_EQ(report_line_count(app), count) << text.value_or("(none)");
  }

  using K = StageStatus::Kind;
  struct Case {
    const char* name;
    std::array<K, kStageCount> stages;
    std::uint8_t outcome;
    bool failed;
  };
  const Case cases[] = {
      {"all done", {K::Done, K::Done, K::Done, K::Done, K::Done, K::Done}, 0, false},
      {"checksum failed", {K::Failed, K::Skipped, K::Skipped, K::Skipped, K::Skipped, K::Skipped}, 1, true},
      {"merge failed", {K::Done, K::Done, K::Done, K::Failed, K::Skipped, K::Skipped}, 2, true},
      {"replacement failed", {K::Done, K::Done, K::Done, K::Done, K::Failed, K::Skipped}, 3, true},
      {"migration failed", {K::Done, K::Done, K::Done, K::Done, K::Done, K::Failed}, 3, true},
      {"stopped before the first stage", {K::Pending, K::Pending, K::Pending, K::Pending, K::Pending, K::Pending}, 1,
       false},
      {"stopped after stage 0", {K::Done, K::Pending, K::Pending, K::Pending, K::Pending, K::Pending}, 1, false},
  };
  for (const Case& c : cases) {
    ProgressState state;
    for (std::size_t i = 0; i < kStageCount; ++i) state.stages[i].status.kind = c.stages[i];
    bool failed = false;
    EXPECT_EQ(run_outcome(state, failed), c.outcome) << c.name;
    EXPECT_EQ(failed, c.failed) << c.name;
  }
}

class Viewer : public Keys {
 protected:
  void SetUp() override {
    app.report_lookup = [this] { return report_path; };
    set_phase(2);
  }
  TempDir tmp_{"tui_viewer"};
  std::string report_path;
};

TEST_F(Viewer, OpensThisRunsReportOnceWritten) {
  press(ch(U'r'));
  EXPECT_TRUE(app.report_open);
  EXPECT_FALSE(app.report_text) << "no report written";
  EXPECT_EQ(app.report_path, "");
  press(key(KeyCode::Esc));
  EXPECT_FALSE(app.report_open);

  report_path = (tmp_.path() / "compliance-report-20260101000000.txt").string();
  press(ch(U'r'));
  EXPECT_FALSE(app.report_text) << "named but not there";
  EXPECT_EQ(app.report_path, report_path);
  press(key(KeyCode::Esc));

  write_file(report_path, "1\n2\n3\n4\n5\n");
  press(ch(U'r'));
  ASSERT_TRUE(app.report_text) << "the next r looks again";
  EXPECT_EQ(*app.report_text, "1\n2\n3\n4\n5\n");
  press(key(KeyCode::Esc));
  write_file(report_path, "changed\n");
  press(ch(U'r'));
  EXPECT_EQ(*app.report_text, "1\n2\n3\n4\n5\n") << "once read, the text stays";

  fs::remove(report_path);
  fs::create_symlink(tmp_.path() / "elsewhere.txt", report_path);
  write_file(tmp_.path() / "elsewhere.txt", "not the report");
  app.report_text.reset();
  press(key(KeyCode::Esc));
  press(ch(U'r'));
  EXPECT_FALSE(app.report_text) << "a link in the report's place is not followed";
}

TEST_F(Viewer, Scrolling) {
  app.report_text = "1\n2\n3\n4\n5\n";
  press(ch(U'r'));
  struct Step {
    Key key;
    std::uint16_t scroll;
  };
  const Step steps[] = {
      {key(KeyCode::Up), 0},       {key(KeyCode::Down), 1}, {key(KeyCode::End), 4},  {key(KeyCode::Down), 4},
      {key(KeyCode::PageUp), 0},   {key(KeyCode::PageDown), 4}, {key(KeyCode::Home), 0}, {ch(U'q'), 0},
      {ch(U'r'), 0},
  };
  for (const Step& s : steps) {
    press(s.key);
    EXPECT_EQ(app.report_scroll, s.scroll) << to_string(s.key);
  }
  EXPECT_TRUE(app.report_open) << "q and r are ignored in the viewer";
  EXPECT_FALSE(app.quit);
  press(key(KeyCode::End));
  press(key(KeyCode::Esc));
  press(ch(U'r'));
  EXPECT_EQ(app.report_scroll, 0) << "each opening starts at the top";

  // Long reports page by 20.
  std::string long_report;
  for (int i = 0; i < 50; ++i) long_report += "line\n";
  app.report_text = long_report;
  press(key(KeyCode::PageDown));
  press(key(KeyCode::PageDown));
  EXPECT_EQ(app.report_scroll, 40);
  press(key(KeyCode::PageDown));
  EXPECT_EQ(app.report_scroll, 49);
  press(key(KeyCode::PageUp));
  EXPECT_EQ(app.report_scroll, 29);
}

}  // namespace
}  // namespace qvx::updater
