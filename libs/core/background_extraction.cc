#include "core/background_extraction.h"

#include <optional>
#include <system_error>
#include <thread>
#include <utility>

#include "core/interrupt.h"
#include "log/deferred.h"
#include "log/log.h"
#include "log/registry.h"

namespace qvx {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTarget = "extraction";

// The run's folders opened again, for a thread that must not share the
// run's record of what it wrote: the extraction keeps its own, taken over
// when it is finished. A handle that cannot be opened again ends the try.
std::optional<OperationalDirs> own_copy(const OperationalDirs& dirs) {
  OperationalDirs own;
  own.staging_root = dirs.staging_root;
  own.production_root = dirs.production_root;
  own.production_dir = dirs.production_dir;
  own.package_decoding = dirs.package_decoding;
  for (auto [from, to] : {std::pair{&dirs.staging, &own.staging}, std::pair{&dirs.backup, &own.backup},
                          std::pair{&dirs.production, &own.production}}) {
    if (!from->valid()) continue;
    auto again = from->open_dir("");
    if (!again) return std::nullopt;
    *to = std::move(*again);
  }
  return own;
}

}  // namespace

struct BackgroundExtraction::Impl {
  ExtractBody extract;
  const UpdaterConfig& config;
  std::optional<OperationalDirs> own;
  std::shared_ptr<const log::Registry> log_to;
  log::DeferredEvents events;
  std::optional<std::expected<fs::path, std::string>> result;
  std::thread thread;
  bool ended = false;

  Impl(ExtractBody e, const UpdaterConfig& c) : extract(std::move(e)), config(c) {}

  void wait() {
    if (thread.joinable()) thread.join();
  }
};

BackgroundExtraction::BackgroundExtraction(ExtractBody extract, const UpdaterConfig& config,
                                           const OperationalDirs& dirs)
    : impl_(std::make_unique<Impl>(std::move(extract), config)) {
  impl_->own = own_copy(dirs);
  if (!impl_->own) return;
  impl_->log_to = log::current_registry();
  try {
    impl_->thread = std::thread([impl = impl_.get()] {
      log::DeferEvents defer(impl->events, impl->log_to);
      impl->result = impl->extract(impl->config, *impl->own);
    });
  } catch (const std::system_error&) {
    // finish() runs it on the run's thread.
  }
}

BackgroundExtraction::~BackgroundExtraction() {
  if (impl_ && !impl_->ended) abandon();
}

std::expected<fs::path, std::string> BackgroundExtraction::finish(OperationalDirs& dirs) {
  Impl& d = *impl_;
  d.ended = true;
  d.wait();
  if (!d.result) {
    // Never started: run here, on the run's own handles and records.
    return d.extract(d.config, dirs);
  }
  d.events.emit();
  OperationalDirs& own = *d.own;
  dirs.staging_subdir = std::move(own.staging_subdir);
  dirs.staged_entries = std::move(own.staged_entries);
  dirs.staged_digests = std::move(own.staged_digests);
  dirs.writes.absorb(own.writes);
  return std::move(*d.result);
}

void BackgroundExtraction::abandon() {
  Impl& d = *impl_;
  d.ended = true;
  d.wait();
  d.events.clear();
  if (!d.result || !d.own || !d.own->staging_subdir) return;
  // Nobody else knows this folder: it goes with the stage that never ran.
  InterruptChecksOff removing;
  if (auto r = d.own->staging.remove_all(*d.own->staging_subdir); !r) {
    log::warn(kTarget, "could not remove the unused staging subfolder",
              {{"path", log::path(d.config.staging_dir / *d.own->staging_subdir)}, {"error", r.error()}});
  }
}

}  // namespace qvx
