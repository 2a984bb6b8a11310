// Termination signals as a run sees them: the handlers, the checks and the
// scope that turns them off, and the places that ask: the directory handles'
// changes, the checksum's reads and the extraction's entries.
#include "core/interrupt.h"

#include <fcntl.h>
#include <signal.h>

#include <functional>
#include <memory>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/checksum.h"
#include "core/dir_handle.h"
#include "core/extraction.h"
#include "core/test_support.h"
#include "core/workdirs.h"
#include "log/registry.h"

namespace qvx {
namespace {

namespace fs = std::filesystem;
using testing_support::put_file;
using testing_support::read_file;
using testing_support::run_shell;
using testing_support::TempDir;
using testing_support::tree_listing;

constexpr const char* kTerm = "interrupted by signal SIGTERM";

using Handler = void (*)(int);

// The disposition of `sig` right now.
Handler handler_of(int sig) {
  struct sigaction sa {};
  ::sigaction(sig, nullptr, &sa);
  return sa.sa_handler;
}

class InterruptTest : public ::testing::Test {
 protected:
  void TearDown() override {
    reset_interruption();
    fault_injection::disarm();
  }
};

TEST_F(InterruptTest, HandlersRecordTheFirstSignalAndPutThePreviousOnesBack) {
  struct Case {
    int sig;
    const char* text;
  };
  for (Case c : {Case{SIGTERM, kTerm}, Case{SIGINT, "interrupted by signal SIGINT"},
                 Case{SIGHUP, "interrupted by signal SIGHUP"}}) {
    SCOPED_TRACE(c.text);
    const Handler before = handler_of(c.sig);
    {
      InterruptHandlers handlers;
      EXPECT_EQ(pending_interruption(), std::nullopt);
      ASSERT_EQ(::raise(c.sig), 0);  // the test process lives on
      ASSERT_EQ(::raise(c.sig == SIGTERM ? SIGINT : SIGTERM), 0);
      EXPECT_EQ(interruption_signal(), c.sig) << "the first signal is the one that counts";
      EXPECT_EQ(pending_interruption(), std::optional<std::string>(c.text));
    }
    EXPECT_EQ(handler_of(c.sig), before);
    // The next run starts uninterrupted.
    InterruptHandlers next;
    EXPECT_EQ(interruption_signal(), 0);
  }
}

TEST_F(InterruptTest, AnIgnoredSignalStaysIgnored) {
  // As under nohup: a hangup must not stop a run the operator detached.
  struct sigaction ignore {}, old {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  ASSERT_EQ(::sigaction(SIGHUP, &ignore, &old), 0);
  {
    InterruptHandlers handlers;
    ASSERT_EQ(::raise(SIGHUP), 0);
    EXPECT_EQ(interruption_signal(), 0);
  }
  EXPECT_EQ(handler_of(SIGHUP), SIG_IGN);
  ::sigaction(SIGHUP, &old, nullptr);
}

TEST_F(InterruptTest, ChecksOffHidesTheSignalUntilTheLastScopeEnds) {
  InterruptHandlers handlers;
  ASSERT_EQ(::raise(SIGTERM), 0);
  {
    InterruptChecksOff outer;
    {
      InterruptChecksOff inner;
      EXPECT_EQ(pending_interruption(), std::nullopt);
    }
    EXPECT_EQ(pending_interruption(), std::nullopt);
    EXPECT_EQ(interruption_signal(), SIGTERM);
  }
  EXPECT_EQ(pending_interruption(), std::optional<std::string>(kTerm));
}

// ---------------------------------------------------------------------------
// The directory handles.

class InterruptedDirTest : public InterruptTest {
 protected:
  void SetUp() override {
    put_file(root() / "f", "content", 0640);
    put_file(root() / "d/g", "inside");
    dir_ = *Dir::open(root());
  }

  const fs::path& root() const { return tmp_.path(); }

  TempDir tmp_{"interrupted_dir"};
  Dir dir_;
  InterruptHandlers handlers_;
};

TEST_F(InterruptedDirTest, EveryChangeIsRefusedWhileReadsGoOn) {
  using Change = std::function<std::expected<void, std::string>()>;
  auto done = [](auto r) -> std::expected<void, std::string> {
    if (!r) return std::unexpected(r.error());
    return {};
  };
  const std::pair<const char*, Change> changes[] = {
      {"create_dirs", [&] { return dir_.create_dirs("new/deeper"); }},
      {"open_file to create", [&] { return done(dir_.open_file("new.txt", O_WRONLY | O_CREAT, 0644)); }},
      {"open_file to truncate", [&] { return done(dir_.open_file("f", O_WRONLY | O_TRUNC)); }},
      {"write_file_atomic", [&] { return dir_.write_file_atomic("f", "replaced"); }},
      {"copy_file", [&] { return dir_.copy_file("f", dir_, "copy"); }},
      {"remove_file", [&] { return dir_.remove_file("copy"); }},
      {"rename", [&] { return dir_.rename("f", dir_, "moved"); }},
      {"remove_all", [&] { return dir_.remove_all("d"); }},
      {"sync", [&] { return dir_.sync(); }},
  };
  const auto before = tree_listing(root());
  ASSERT_EQ(::raise(SIGTERM), 0);
  for (const auto& [name, change] : changes) {
    SCOPED_TRACE(name);
    auto r = change();
    ASSERT_FALSE(r.has_value());
    EXPECT_EQ(r.error(), kTerm);
    EXPECT_EQ(tree_listing(root()), before);
  }

  EXPECT_EQ(dir_.read_file("f").value_or(""), "content");
  EXPECT_TRUE(dir_.list("d").has_value());
  EXPECT_TRUE(dir_.stat("d/g").has_value());
  EXPECT_EQ(dir_.exists("f"), true);
  EXPECT_TRUE(dir_.open_dir("d").has_value());

  // Undoing work, every change goes through (in this order, each from
  // where the one before left the tree).
  InterruptChecksOff undoing;
  for (const auto& [name, change] : changes) {
    SCOPED_TRACE(name);
    auto r = change();
    EXPECT_TRUE(r.has_value()) << r.error();
  }
}

TEST_F(InterruptedDirTest, AnAtomicWriteStoppedHalfWayLeavesNoTemporaryFile) {
  const auto before = tree_listing(root());
  // Its changes: create the temporary file, write, sync, rename, sync the
  // directory. The signal comes after the temporary file exists.
  for (std::uint64_t n = 2; n <= 4; ++n) {
    SCOPED_TRACE(fmt::format("signal before change {}", n));
    reset_interruption();
    fault_injection::raise_at_nth_change(n, SIGTERM);
    auto r = dir_.write_file_atomic("f", "replaced");
    ASSERT_FALSE(r.has_value());
    EXPECT_EQ(r.error(), kTerm);
    EXPECT_EQ(tree_listing(root()), before);
  }
}

// ---------------------------------------------------------------------------
// Stages 0 and 2 read and write without the handles' changes: they ask in
// their own loops.

// Raises `sig` when an event with `message` is logged on this thread.
class RaiseOnEvent : public log::Layer {
 public:
  RaiseOnEvent(std::string message, int sig) : message_(std::move(message)), sig_(sig) {}
  void on_event(const log::Event& event) override {
    if (event.message == message_) ::raise(sig_);
  }

 private:
  std::string message_;
  int sig_;
};

TEST_F(InterruptTest, ChecksumStopsReading) {
  TempDir tmp("interrupted_checksum");
  put_file(tmp.path() / "p.tar.gz", std::string(1 << 20, 'x'));
  InterruptHandlers handlers;
  ASSERT_TRUE(sha256_file(tmp.path() / "p.tar.gz").has_value());
  ASSERT_EQ(::raise(SIGTERM), 0);
  auto r = sha256_file(tmp.path() / "p.tar.gz");
  ASSERT_FALSE(r.has_value());
  EXPECT_EQ(r.error(), kTerm);
}

TEST_F(InterruptTest, ExtractionStopsBeforeTheNextEntry) {
  TempDir tmp("interrupted_extraction");
  const fs::path src = tmp.path() / "src";
  put_file(src / "QVXServer/a.txt", "a");
  put_file(src / "QVXServer/b.txt", "b");
  testing_support::make_tar_gz(tmp.path() / "p.tar.gz", src, {"QVXServer"});
  run_shell(fmt::format("cd '{}' && zip -qr '{}' QVXServer", src.string(), (tmp.path() / "p.zip").string()));

  for (const char* package : {"p.tar.gz", "p.zip"}) {
    SCOPED_TRACE(package);
    UpdaterConfig config;
    config.package_path = tmp.path() / package;
    config.production_dir = tmp.path() / "prod";
    config.staging_dir = tmp.path() / "staging";
    config.backup_dir = tmp.path() / "backup";
    auto dirs = open_operational_dirs(config);
    ASSERT_TRUE(dirs.has_value()) << dirs.error();

    // The signal comes once the staging subfolder exists, before any entry.
    auto registry = std::make_shared<log::Registry>();
    registry->add(std::make_shared<RaiseOnEvent>("staging subdirectory created", SIGTERM),
                  log::Filter(log::LevelFilter::Trace));
    log::ScopedRegistry scope(registry);
    InterruptHandlers handlers;
    auto r = extract_package(config, *dirs);
    ASSERT_FALSE(r.has_value());
    EXPECT_EQ(r.error(), kTerm);
    for (const auto& sub : fs::directory_iterator(config.staging_dir)) {
      EXPECT_TRUE(fs::is_empty(sub.path())) << sub.path() << " holds what was unpacked after the signal";
    }
    fs::remove_all(config.staging_dir);
  }
}

}  // namespace
}  // namespace qvx
