#include "core/worker.h"

#include <utility>

#include <fmt/format.h>

#include "core/db_url.h"
#include "core/engine.h"
#include "core/prompt.h"
#include "core/text_file.h"
#include "log/log.h"

namespace qvx {
namespace {

constexpr std::string_view kTarget = "engine";

const std::string& or_else(const std::string& typed, const std::string& resolved) {
  return typed.empty() ? resolved : typed;
}

}  // namespace

std::expected<void, std::string> apply_confirmed(UpdaterConfig& config, const ConfirmedForm& form,
                                                 const WorkerInputs& inputs) {
  // The migration text first: a file that cannot be read stops the run
  // before anything else changes, the log's place included.
  std::optional<std::string> migration_sql;
  if (form.migration_file.empty()) {
    // The operator saw no migration in the form, so none runs: not the
    // configuration's file, nor one the package carries.
    migration_sql = std::string();
  } else {
    auto sql = read_migration_file(form.migration_file);
    if (!sql) return std::unexpected(sql.error().message(form.migration_file));
    migration_sql = std::move(*sql);
  }

  if (!form.log_path.empty() && form.log_path != config.log_dir) {
    if (inputs.move_log) {
      if (auto moved = inputs.move_log(form.log_path); !moved) return std::unexpected(moved.error());
    }
    config.log_dir = form.log_path;
  }

  config.package_path = form.package_path;
  config.checksum = form.checksum;
  config.production_dir = form.production_dir;
  config.staging_dir = form.staging_dir;
  config.backup_dir = form.backup_dir;
  config.migration_sql = std::move(migration_sql);

  // The entry point's rule: the URL is built from the parts only when a
  // password is known; otherwise the configured URL, if any, stands.
  if (inputs.url_from_parts || !form.db_password.empty()) {
    const std::string port = form.db_port.empty() ? fmt::format("{}", inputs.database.port) : form.db_port;
    config.db_url = postgres_url(or_else(form.db_user, inputs.database.user), form.db_password,
                                 or_else(form.db_host, inputs.database.host), port,
                                 or_else(form.db_name, inputs.database.name));
  }
  return {};
}

void run_worker(UpdaterConfig config, SharedProgress progress, WorkerInputs inputs) {
  if (const unsigned missing = count_missing_parameters(config); missing != 0) {
    log::info(kTarget, "missing parameters detected — Config form will collect", {{"count", missing}});
  }

  std::optional<ConfirmedForm> confirmed;
  {
    std::unique_lock lock(progress->mutex);
    progress->changed.wait(lock, [&] { return progress->state.phase != 0; });
    config.dry_run = progress->state.dry_run;
    confirmed = std::move(progress->state.confirmed);
    progress->state.confirmed.reset();
  }

  PatchResult result = PatchResult::PreFlight;
  std::expected<void, std::string> applied =
      confirmed ? apply_confirmed(config, *confirmed, inputs)
                : std::unexpected(std::string("the start signal came without the form's values"));
  if (!applied) {
    log::error(kTarget, "update not started", {{"error", applied.error()}});
  } else {
    result = run_update(config, progress, /*show_progress_bars=*/false);
  }
  // Logged before phase 2: once the entry point sees phase 2 it may end the
  // process, and nothing of the worker may still be logging then.
  if (result != PatchResult::Success) {
    log::info(kTarget, "updater worker finished with error", {{"exit_code", static_cast<std::uint32_t>(result)}});
  }
  {
    std::lock_guard lock(progress->mutex);
    progress->state.phase = 2;
  }
  progress->changed.notify_all();
}

}  // namespace qvx
