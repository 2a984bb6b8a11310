// qvx-updater: applies a patch package to an installed QVX server product.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include <unistd.h>

#include "app/updater/cli.h"
#include "app/updater/error_report.h"
#include "app/updater/logging.h"
#include "app/updater/settings.h"
#include "app/updater/tui/run.h"
#include "core/engine.h"
#include "core/open_files.h"
#include "core/prompt.h"
#include "core/qvxserver_conf.h"
#include "core/worker.h"
#include "log/utf8.h"

namespace {

using namespace qvx;
using namespace qvx::updater;

void write_stderr(std::string_view text) {
  while (!text.empty()) {
    ssize_t n = ::write(STDERR_FILENO, text.data(), text.size());
    if (n <= 0) return;
    text.remove_prefix(static_cast<std::size_t>(n));
  }
}

int fail(ErrorReport report) {
  print_error_report(report);
  return 1;
}

// The terminal-UI branch: the worker runs the engine on a thread of its own
// once the operator starts the run in the form; the UI runs here. The
// process never ends while a started run is still at work.
[[noreturn]] void run_terminal_ui(const Cli& cli, Resolution resolved, LoggingGuard& logging) {
  SharedProgress progress = new_progress_state();
  WorkerInputs inputs{.database = resolved.database,
                      .url_from_parts = resolved.url_from_parts,
                      .move_log = logging.file_mover()};
  try {
    std::thread(run_worker, std::move(resolved.config), progress, std::move(inputs)).detach();
  } catch (const std::system_error& e) {
    logging.release();
    std::exit(fail(ErrorReport::make(fmt::format("failed to spawn thread: {}", e.what()))));
  }

  TuiOptions options{
      .progress = progress,
      .config_path = cli.config ? path_text(*cli.config) : std::string(),
      .report_path =
          [progress] {
            std::lock_guard lock(progress->mutex);
            return progress->state.report_path;
          },
      .form = std::move(resolved.form),
      .log_lines = logging.pane(),
  };
  auto ended = run_tui(std::move(options));
  if (!ended) print_error_report(ended.error());

  // A run that was started finishes, its rollback included, before the
  // process ends: the screen is the operator's again, so say why it waits.
  std::unique_lock lock(progress->mutex);
  if (progress->state.phase == 1) {
    write_stderr("qvx-updater: the update is still running; waiting for it to finish\n");
    progress->changed.wait(lock, [&] { return progress->state.phase == 2; });
  }
  lock.unlock();
  logging.release();
  // The worker may still be alive: waiting for a start that never came, or
  // logging its first event. Ending the process here skips the destructors
  // of the logger and the other statics that it could still be using.
  std::fflush(nullptr);
  std::_Exit(ended ? 0 : 1);
}

int run(int argc, char** argv) {
  // Before the first thread (the log's) starts.
  prepare_open_files();
  if (auto hooks = install_error_hooks(); !hooks) return fail(ErrorReport::make(hooks.error()));

  auto cli = parse_cli(std::vector<std::string>(argv + 1, argv + argc));
  if (!cli) {
    if (!cli.error().out.empty()) (void)::write(STDOUT_FILENO, cli.error().out.data(), cli.error().out.size());
    write_stderr(cli.error().err);
    return cli.error().status;
  }
  // Any local user may read a process's arguments for as long as it runs.
  const bool password_in_arguments = hide_password_arguments(argc, argv) > 0;

  std::optional<std::string> prompted;
  if (cli->database.db_password_stdin && !cli->database.db_password) {
    prompted = prompt_password("Enter database password: ");
  }

  std::optional<ConfigDocument> document;
  if (cli->config) {
    auto loaded = load_config_document(*cli->config);
    if (!loaded) return fail(ErrorReport::make(loaded.error()));
    document = std::move(*loaded);
  }

  std::error_code ec;
  std::optional<std::filesystem::path> cwd = std::filesystem::current_path(ec);
  if (ec) cwd.reset();
  auto resolved = resolve_settings(*cli, document ? &*document : nullptr, cwd, prompted);
  if (!resolved) return fail(ErrorReport::make(resolved.error()));

  const LogMode mode = cli->no_tui ? LogMode::Headless : LogMode::TerminalUi;
  auto logging = setup_logging(verbosity_level(cli->verbose, cli->quiet), resolved->config.log_dir, mode);
  if (!logging) {
    if (logging.error().install_failed) return fail(ErrorReport::make(logging.error().message));
    write_stderr(logging.error().message + "\n");
    return 1;
  }
  if (!resolved->server_conf_read) log_server_conf_not_found();
  if (password_in_arguments) log_command_line_password_visible();

  if (cli->no_tui) {
    PatchResult result = run_headless(std::move(resolved->config));
    logging->release();
    return static_cast<int>(result);
  }

  run_terminal_ui(*cli, std::move(*resolved), *logging);
}

}  // namespace

int main(int argc, char** argv) { return run(argc, argv); }
