#include "core/worker.h"

#include <gtest/gtest.h>

#include "core/prompt.h"
#include "core/test_support.h"
#include "log/capture.h"

namespace qvx {
namespace {

namespace fs = std::filesystem;
using testing_support::read_file;
using testing_support::TempDir;
using testing_support::write_file;

TEST(MissingParameters, CountsWhatTheFormMustCollect) {
  struct Case {
    const char* name;
    bool package, backup, sql, url;
    unsigned count;
  };
  const Case cases[] = {
      {"all given", true, true, true, true, 0},
      {"no SQL, no URL: the database is not counted", true, true, false, false, 0},
      {"no package", false, true, false, false, 1},
      {"no backup", true, false, false, true, 1},
      {"SQL without URL", true, true, true, false, 5},
      {"everything missing", false, false, true, false, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UpdaterConfig config;
    if (c.package) config.package_path = "p.tar.gz";
    if (c.backup) config.backup_dir = "backup";
    if (c.sql) config.migration_sql = "select 1;";
    if (c.url) config.db_url = "postgres://u:p@h:5432/d";
    EXPECT_EQ(count_missing_parameters(config), c.count);
  }
}

// The form's values over the resolved settings: what stays, what is
// replaced, and how the database URL comes about.
TEST(ApplyConfirmed, DatabaseUrlAndLogDirectory) {
  const DbSettings resolved{.host = "db.local", .name = "vexmont", .user = "vex", .port = 5433};
  struct Case {
    const char* name;
    bool url_from_parts;
    ConfirmedForm form;
    std::optional<std::string> url;
  };
  const Case cases[] = {
      {"no password anywhere: the configured URL stands", false, {}, "postgres://cfg@h/db"},
      {"no password anywhere: typed host alone changes nothing", false, {.db_host = "other"}, "postgres://cfg@h/db"},
      {"a typed password builds the URL from the resolved parts", false, {.db_password = "p@ss"},
       "postgres://vex:p%40ss@db.local:5433/vexmont"},
      {"typed parts win over resolved ones", false,
       {.db_host = "h2", .db_port = "6000", .db_name = "n2", .db_user = "u 2", .db_password = "pw"},
       "postgres://u%202:pw@h2:6000/n2"},
      {"a password known at start, cleared in the form: built with an empty one", true, {},
       "postgres://vex:@db.local:5433/vexmont"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UpdaterConfig config;
    config.db_url = "postgres://cfg@h/db";
    config.log_dir = "logs";
    ConfirmedForm form = c.form;
    form.package_path = "pkg.tar.gz";
    WorkerInputs inputs{.database = resolved, .url_from_parts = c.url_from_parts};
    ASSERT_TRUE(apply_confirmed(config, form, inputs));
    EXPECT_EQ(config.db_url, c.url);
    EXPECT_EQ(config.log_dir, "logs") << "an empty log path keeps the resolved directory";
    EXPECT_EQ(config.migration_sql, "") << "no migration file in the form: no migration";
  }

  // A different log path moves the log; when that fails, nothing starts.
  std::vector<std::string> moves;
  std::expected<void, std::string> answer;
  WorkerInputs inputs{.database = resolved,
                      .move_log = [&](const std::string& dir) {
                        moves.push_back(dir);
                        return answer;
                      }};
  UpdaterConfig config;
  config.log_dir = "logs";
  ASSERT_TRUE(apply_confirmed(config, ConfirmedForm{.log_path = "logs"}, inputs));
  EXPECT_TRUE(moves.empty()) << "the same directory is not moved to";
  ASSERT_TRUE(apply_confirmed(config, ConfirmedForm{.log_path = "elsewhere"}, inputs));
  EXPECT_EQ(moves, std::vector<std::string>{"elsewhere"});
  EXPECT_EQ(config.log_dir, "elsewhere");
  answer = std::unexpected(std::string("Failed to create log directory: no"));
  auto failed = apply_confirmed(config, ConfirmedForm{.package_path = "changed", .log_path = "third"}, inputs);
  ASSERT_FALSE(failed);
  EXPECT_EQ(failed.error(), "Failed to create log directory: no");
  EXPECT_EQ(config.log_dir, "elsewhere");
  EXPECT_EQ(config.package_path, "") << "a failure changes no setting";
}

// An installation with one product file and a package replacing it (and
// carrying a migration of its own), run through the worker on this thread.
class WorkerRun : public ::testing::Test {
 protected:
  void SetUp() override {
    write_file(prod() / "QVXServer/lib/core.jar", "old jar");
    const fs::path source = tmp_.path() / "source";
    write_file(source / "QVXServer/lib/core.jar", "new jar");
    write_file(source / "migrate.sql", "select 1;");
    testing_support::make_tar_gz(package(), source, {"QVXServer", "migrate.sql"});
  }

  fs::path prod() const { return tmp_.path() / "prod"; }
  fs::path package() const { return tmp_.path() / "release.tar.gz"; }

  ConfirmedForm form() const {
    return ConfirmedForm{.package_path = package().string(),
                         .production_dir = prod().string(),
                         .staging_dir = (prod() / "patch/staging").string(),
                         .backup_dir = (prod() / "patch/backup").string()};
  }

  // Gives the start signal as the terminal UI does, then runs the worker
  // here, so that its events reach `capture`.
  void run(UpdaterConfig config, const ConfirmedForm& confirmed, bool dry_run, WorkerInputs inputs = {}) {
    {
      std::lock_guard lock(progress->mutex);
      progress->state.dry_run = dry_run;
      progress->state.confirmed = confirmed;
      progress->state.phase = 1;
    }
    run_worker(std::move(config), progress, std::move(inputs));
  }

  TempDir tmp_{"worker_test"};
  SharedProgress progress = new_progress_state();
  log::Capture capture;
};

TEST_F(WorkerRun, TheFormsDryRunChoiceDecides) {
  struct Case {
    const char* name;
    bool command_line, form, replaced;
  };
  const Case cases[] = {{"dry run chosen in the form", false, true, false},
                        {"dry run cleared in the form", true, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    write_file(prod() / "QVXServer/lib/core.jar", "old jar");
    progress = new_progress_state();
    UpdaterConfig config;
    config.dry_run = c.command_line;
    run(config, form(), c.form);
    EXPECT_EQ(progress->state.phase, 2);
    EXPECT_EQ(read_file(prod() / "QVXServer/lib/core.jar"), c.replaced ? "new jar" : "old jar");
  }
}

TEST_F(WorkerRun, StagesIntoTheConfirmedDirectoryAndRecordsTheReport) {
  ConfirmedForm f = form();
  f.staging_dir = (tmp_.path() / "typed-staging").string();
  // A database the migration would fail on, had it run.
  f.db_host = "127.0.0.1";
  f.db_port = "1";
  f.db_password = "pw";
  UpdaterConfig config;
  config.staging_dir = prod() / "patch/staging";
  config.package_path = "/nowhere/else.tar.gz";
  config.checksum = "given at start, cleared in the form";
  run(config, f, false);

  EXPECT_TRUE(fs::is_directory(tmp_.path() / "typed-staging")) << "staged into the confirmed directory";
  EXPECT_FALSE(fs::exists(prod() / "patch/staging"));
  EXPECT_NE(capture->find("no checksum provided, skipping validation"), std::nullopt);
  EXPECT_EQ(capture->count("updater worker finished with error"), 0u) << "a result of 0 logs nothing at the end";
  EXPECT_NE(capture->find("no migration SQL content, skipping"), std::nullopt)
      << "the package's own SQL does not run when the form shows no migration";

  const std::string report = progress->state.report_path;
  ASSERT_FALSE(report.empty());
  EXPECT_EQ(fs::path(report).parent_path(), prod());
  EXPECT_TRUE(fs::path(report).filename().string().starts_with("compliance-report-"));
  EXPECT_TRUE(fs::is_regular_file(report));
}

TEST_F(WorkerRun, MissingParametersAreLoggedFirst) {
  UpdaterConfig config;
  config.migration_sql = "select 1;";
  run(config, form(), true);
  const auto events = capture->events();
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events[0].message, "missing parameters detected — Config form will collect");
  EXPECT_EQ(events[0].text("count"), "7");

  capture->clear();
  progress = new_progress_state();
  UpdaterConfig complete;
  complete.package_path = package();
  complete.backup_dir = prod() / "patch/backup";
  run(complete, form(), true);
  EXPECT_EQ(capture->count("missing parameters detected — Config form will collect"), 0u);
}

// A migration the operator confirmed runs, and its failure is the worker's
// result 3; one that can no longer be read stops the run before the engine.
TEST_F(WorkerRun, ConfirmedMigrationFile) {
  write_file(tmp_.path() / "confirmed.sql", "select 1;");
  ConfirmedForm f = form();
  f.migration_file = (tmp_.path() / "confirmed.sql").string();
  f.db_host = "127.0.0.1";
  f.db_port = "1";  // nothing listens there
  f.db_password = "pw";
  run(UpdaterConfig{}, f, false);
  EXPECT_EQ(progress->state.phase, 2);
  EXPECT_EQ(progress->state.stages[5].status.kind, StageStatus::Kind::Failed);
  auto end = capture->find("updater worker finished with error");
  ASSERT_NE(end, std::nullopt);
  EXPECT_EQ(end->text("exit_code"), "3");

  capture->clear();
  progress = new_progress_state();
  fs::remove(tmp_.path() / "confirmed.sql");
  const auto before = testing_support::tree_listing(prod());
  run(UpdaterConfig{}, f, false);
  EXPECT_EQ(progress->state.phase, 2);
  for (const auto& stage : progress->state.stages) EXPECT_EQ(stage.status, StageStatus::pending());
  auto stopped = capture->find("update not started");
  ASSERT_NE(stopped, std::nullopt);
  EXPECT_EQ(stopped->level, log::Level::Error);
  EXPECT_TRUE(stopped->text("error").starts_with("migration file path rejected: ")) << stopped->text("error");
  EXPECT_EQ(capture->find("updater worker finished with error")->text("exit_code"), "1");
  EXPECT_EQ(testing_support::tree_listing(prod()), before) << "nothing ran";
}

}  // namespace
}  // namespace qvx
