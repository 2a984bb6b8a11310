#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <future>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "core/test_privileges.h"
#include "log/async_writer.h"
#include "log/rolling_file.h"

namespace qvx::log {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono;

// A fresh directory under the system's temporary directory, removed after.
class TempDir {
 public:
  TempDir() {
    std::string tmpl = (fs::temp_directory_path() / "qvx-writer-test-XXXXXX").string();
    if (::mkdtemp(tmpl.data()) == nullptr) std::abort();
    path_ = tmpl;
  }
  ~TempDir() {
    std::error_code ec;
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(path_, ec);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// A clock the test moves by hand.
class TestClock {
 public:
  explicit TestClock(system_clock::time_point t) : now_(std::make_shared<std::atomic<system_clock::time_point>>(t)) {}
  void set(system_clock::time_point t) { now_->store(t); }
  std::function<system_clock::time_point()> fn() const {
    return [now = now_] { return now->load(); };
  }

 private:
  std::shared_ptr<std::atomic<system_clock::time_point>> now_;
};

system_clock::time_point utc(year_month_day d, hours h = 0h, minutes m = 0min, seconds s = 0s) {
  return sys_days(d) + h + m + s;
}

std::string read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void touch(const fs::path& p) { std::ofstream(p) << "old\n"; }

std::set<std::string> names_in(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
  return names;
}

RollingFileOptions options_for(const fs::path& dir, const TestClock& clock,
                               std::vector<std::string>* notices = nullptr) {
  RollingFileOptions o;
  o.directory = dir;
  o.clock = clock.fn();
  if (notices) o.notice = [notices](std::string_view n) { notices->emplace_back(n); };
  return o;
}

TEST(DailyFileName, UsesTheUtcDateWhateverTheLocalZone) {
  const char* old_tz = std::getenv("TZ");
  std::optional<std::string> saved = old_tz ? std::optional<std::string>(old_tz) : std::nullopt;
  setenv("TZ", "XYZ-10", 1);  // local time runs ten hours ahead of UTC
  tzset();
  struct Case {
    system_clock::time_point when;
    const char* name;
  };
  const Case cases[] = {
      {utc(2024y / March / 5, 20h), "qvx-updater.2024-03-05.log"},  // already the 6th locally
      {utc(2024y / March / 5, 23h, 59min, 59s), "qvx-updater.2024-03-05.log"},
      {utc(2024y / March / 6), "qvx-updater.2024-03-06.log"},
      {utc(2024y / December / 31, 23h, 59min, 59s) + 999ms, "qvx-updater.2024-12-31.log"},
      {utc(2025y / January / 1), "qvx-updater.2025-01-01.log"},
  };
  for (const auto& c : cases) EXPECT_EQ(daily_file_name("qvx-updater", "log", c.when), c.name);
  if (saved) {
    setenv("TZ", saved->c_str(), 1);
  } else {
    unsetenv("TZ");
  }
  tzset();
}

TEST(RollingFile, RunsOfOneDayAppendToOneFileWithUmaskedMode) {
  TempDir dir;
  TestClock clock(utc(2024y / March / 5, 9h));
  mode_t old_mask = ::umask(027);
  {
    auto first = RollingFile::open(options_for(dir.path(), clock));
    ASSERT_TRUE(first.has_value()) << first.error();
    EXPECT_EQ((*first)->current_path(), dir.path() / "qvx-updater.2024-03-05.log");
    (*first)->write_line("first run\n");
  }
  clock.set(utc(2024y / March / 5, 18h));
  {
    auto second = RollingFile::open(options_for(dir.path(), clock));
    ASSERT_TRUE(second.has_value()) << second.error();
    (*second)->write_line("second run\n");
  }
  ::umask(old_mask);
  const auto file = dir.path() / "qvx-updater.2024-03-05.log";
  EXPECT_EQ(read_file(file), "first run\nsecond run\n");
  EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(names_in(dir.path()), (std::set<std::string>{"qvx-updater.2024-03-05.log"}));
}

TEST(RollingFile, FirstLineAfterUtcMidnightStartsTheNextFile) {
  TempDir dir;
  TestClock clock(utc(2024y / March / 5, 23h, 59min, 58s));
  auto file = RollingFile::open(options_for(dir.path(), clock));
  ASSERT_TRUE(file.has_value()) << file.error();
  (*file)->write_line("before\n");
  clock.set(utc(2024y / March / 5, 23h, 59min, 59s) + 999ms);
  (*file)->write_line("still before\n");
  clock.set(utc(2024y / March / 6));
  (*file)->write_line("after\n");
  clock.set(utc(2024y / March / 6, 12h));
  (*file)->write_line("later\n");
  EXPECT_EQ((*file)->current_path(), dir.path() / "qvx-updater.2024-03-06.log");
  EXPECT_EQ(read_file(dir.path() / "qvx-updater.2024-03-05.log"), "before\nstill before\n");
  EXPECT_EQ(read_file(dir.path() / "qvx-updater.2024-03-06.log"), "after\nlater\n");
}

// A batch is the lines back to back and where each ends.
struct Batch {
  std::string text;
  std::vector<std::size_t> ends;
  explicit Batch(std::initializer_list<std::string_view> lines) {
    for (auto l : lines) {
      text += l;
      ends.push_back(text.size());
    }
  }
};

TEST(RollingFile, ABatchIsSplitWhereTheClockPassesMidnight) {
  // The clock answers one reading after the other: the first for the open,
  // then one per line as the file takes the batch.
  struct Case {
    const char* name;
    std::vector<system_clock::time_point> readings;
    const char* first_day;
    const char* second_day;  // nullptr: no file for the 6th
  };
  const auto eve = [](seconds s) { return utc(2024y / March / 5, 23h, 59min) + s; };
  const auto night = [](seconds s) { return utc(2024y / March / 6) + s; };
  const Case cases[] = {
      {"all before midnight", {eve(50s), eve(57s), eve(58s), eve(59s) + 999ms}, "a\nb\nc\n", nullptr},
      {"midnight inside the batch", {eve(50s), eve(58s), eve(59s), night(0s)}, "a\nb\n", "c\n"},
      {"midnight before the first line", {eve(50s), night(1s), night(2s), night(3s)}, "", "a\nb\nc\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    auto readings = std::make_shared<std::vector<system_clock::time_point>>(c.readings);
    auto next = std::make_shared<std::size_t>(0);
    RollingFileOptions o;
    o.directory = dir.path();
    o.clock = [readings, next] { return (*readings)[std::min((*next)++, readings->size() - 1)]; };
    auto file = RollingFile::open(std::move(o));
    ASSERT_TRUE(file.has_value()) << file.error();
    const Batch batch{"a\n", "b\n", "c\n"};
    (*file)->write_lines(batch.text, batch.ends);
    EXPECT_EQ(read_file(dir.path() / "qvx-updater.2024-03-05.log"), c.first_day);
    const fs::path second = dir.path() / "qvx-updater.2024-03-06.log";
    if (c.second_day) {
      EXPECT_EQ(read_file(second), c.second_day);
    } else {
      EXPECT_FALSE(fs::exists(second));
    }
  }
}

TEST(RollingFile, OpeningAndSwitchingKeepThirtyNewestAndLeaveOtherFilesAlone) {
  TempDir dir;
  std::vector<std::string> old_logs;
  for (int i = 0; i < 35; ++i) {
    auto d = year_month_day(sys_days(2024y / January / 1) + days(i));
    old_logs.push_back(daily_file_name("qvx-updater", "log", sys_days(d)));
    touch(dir.path() / old_logs.back());
  }
  const std::vector<std::string> unrelated = {
      "notes.txt",       "qvx-updater.latest.log",    "qvx-updater.2024-13-01.log", "qvx-updater.2019-01-01.log.gz",
      "other.2019-01-01.log", "qvx-updater.2019-1-01.log", "xqvx-updater.2019-01-01.log"};
  for (const auto& n : unrelated) touch(dir.path() / n);
  // Pattern-shaped names that are not regular files are not ours to delete.
  fs::create_directory(dir.path() / "qvx-updater.2019-01-02.log");
  fs::create_symlink(dir.path() / "notes.txt", dir.path() / "qvx-updater.2019-01-03.log");

  TestClock clock(utc(2024y / February / 10, 22h));
  std::vector<std::string> notices;
  auto file = RollingFile::open(options_for(dir.path(), clock, &notices));
  ASSERT_TRUE(file.has_value()) << file.error();
  (*file)->write_line("evening\n");
  // Opening prunes too: the 29 newest old files and today's are kept, so
  // one short run a day does not let the folder grow.
  std::set<std::string> kept_at_open(unrelated.begin(), unrelated.end());
  kept_at_open.insert({"qvx-updater.2019-01-02.log", "qvx-updater.2019-01-03.log", "qvx-updater.2024-02-10.log"});
  kept_at_open.insert(old_logs.end() - 29, old_logs.end());
  EXPECT_EQ(names_in(dir.path()), kept_at_open);

  clock.set(utc(2024y / February / 11, 0h, 0min, 5s));
  (*file)->write_line("night\n");

  std::set<std::string> expected(unrelated.begin(), unrelated.end());
  expected.insert({"qvx-updater.2019-01-02.log", "qvx-updater.2019-01-03.log", "qvx-updater.2024-02-10.log",
                   "qvx-updater.2024-02-11.log"});
  expected.insert(old_logs.end() - 28, old_logs.end());  // 28 newest + the two of this run = 30
  EXPECT_EQ(names_in(dir.path()), expected);
  EXPECT_TRUE(notices.empty()) << notices.front();
  EXPECT_EQ(read_file(dir.path() / "qvx-updater.2024-02-11.log"), "night\n");
}

// What can stand at a day's name instead of a file the log may append to.
enum class Planted { Directory, LinkToFile, DanglingLink, Fifo };

// Puts a `kind` at `at`; links point at `elsewhere`, which a link to a file
// finds holding "precious\n" and a dangling link finds absent.
void plant(Planted kind, const fs::path& at, const fs::path& elsewhere) {
  switch (kind) {
    case Planted::Directory: fs::create_directory(at); break;
    case Planted::LinkToFile:
      std::ofstream(elsewhere) << "precious\n";
      fs::create_symlink(elsewhere, at);
      break;
    case Planted::DanglingLink: fs::create_symlink(elsewhere, at); break;
    case Planted::Fifo: ASSERT_EQ(::mkfifo(at.c_str(), 0666), 0); break;
  }
}

struct PlantedCase {
  Planted kind;
  const char* reason;
};
const PlantedCase kPlantedCases[] = {
    {Planted::Directory, "Is a directory"},
    {Planted::LinkToFile, "Is a symbolic link (not followed)"},
    {Planted::DanglingLink, "Is a symbolic link (not followed)"},
    {Planted::Fifo, "Not a regular file"},
};

// A link's target is as it was: the file untouched, the absent one not made.
void expect_untouched(Planted kind, const fs::path& elsewhere) {
  if (kind == Planted::LinkToFile) {
    EXPECT_EQ(read_file(elsewhere), "precious\n");
  } else if (kind == Planted::DanglingLink) {
    EXPECT_FALSE(fs::exists(elsewhere));
  }
}

// Opens the log in `dir` on another thread, so that an open blocked on a FIFO
// fails the test rather than hanging it: a reader opened on the FIFO then
// lets the blocked open go on.
std::expected<std::unique_ptr<RollingFile>, std::string> open_or_unblock(RollingFileOptions options,
                                                                         const fs::path& fifo) {
  auto opening = std::async(std::launch::async, [&] { return RollingFile::open(std::move(options)); });
  if (opening.wait_for(10s) != std::future_status::ready) {
    ADD_FAILURE() << "opening the log blocked on " << fifo;
    int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    auto r = opening.get();
    if (reader >= 0) ::close(reader);
    return r;
  }
  return opening.get();
}

TEST(RollingFile, RefusesWhatIsNotARegularFileAtTodaysName) {
  for (const auto& c : kPlantedCases) {
    SCOPED_TRACE(c.reason);
    TempDir dir, other;
    const fs::path at = dir.path() / "qvx-updater.2024-03-05.log";
    const fs::path elsewhere = other.path() / "target";
    plant(c.kind, at, elsewhere);
    TestClock clock(utc(2024y / March / 5, 9h));
    auto file = open_or_unblock(options_for(dir.path(), clock), at);
    ASSERT_FALSE(file.has_value());
    EXPECT_EQ(file.error(), fmt::format("failed to create initial log file {}: {}", at.string(), c.reason));
    expect_untouched(c.kind, elsewhere);
  }
}

TEST(RollingFile, RefusesAFifoThatHasAReader) {
  // With a reader the open itself succeeds; what was opened is refused.
  TempDir dir;
  const fs::path at = dir.path() / "qvx-updater.2024-03-05.log";
  ASSERT_EQ(::mkfifo(at.c_str(), 0666), 0);
  int reader = ::open(at.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  TestClock clock(utc(2024y / March / 5, 9h));
  auto file = RollingFile::open(options_for(dir.path(), clock));
  ASSERT_FALSE(file.has_value());
  EXPECT_EQ(file.error(), fmt::format("failed to create initial log file {}: Not a regular file", at.string()));
  char byte;
  EXPECT_EQ(::read(reader, &byte, 1), 0) << "nothing was written into the FIFO";
  ::close(reader);
}

TEST(RollingFile, UnopenableNextFileKeepsWritingToTheOpenOne) {
  for (const auto& c : kPlantedCases) {
    SCOPED_TRACE(c.reason);
    TempDir dir, other;
    const fs::path elsewhere = other.path() / "target";
    // A directory in the way of the next day's name fails the open even as
    // root; so does a link or a FIFO, which the log never writes through.
    plant(c.kind, dir.path() / "qvx-updater.2024-03-06.log", elsewhere);
    TestClock clock(utc(2024y / March / 5, 23h));
    std::vector<std::string> notices;
    auto file = RollingFile::open(options_for(dir.path(), clock, &notices));
    ASSERT_TRUE(file.has_value()) << file.error();
    (*file)->write_line("one\n");
    clock.set(utc(2024y / March / 6, 1h));
    (*file)->write_line("two\n");
    (*file)->write_line("three\n");
    ASSERT_EQ(notices.size(), 1u);  // one notice for the day, not one per line
    EXPECT_NE(notices[0].find("qvx-updater.2024-03-06.log: " + std::string(c.reason)), std::string::npos)
        << notices[0];
    EXPECT_EQ((*file)->current_path(), dir.path() / "qvx-updater.2024-03-05.log");
    EXPECT_EQ(read_file(dir.path() / "qvx-updater.2024-03-05.log"), "one\ntwo\nthree\n");
    expect_untouched(c.kind, elsewhere);
  }
}

TEST(RollingFile, UnwritableDirectoryFailsAtOpen) {
  TempDir dir;
  TestClock clock(utc(2024y / March / 5, 9h));
  touch(dir.path() / "plain");
  // Its owner may list and search it, not add a file to it.
  fs::create_directory(dir.path() / "locked");
  testing_support::give_to_case_account(dir.path() / "locked");
  fs::permissions(dir.path() / "locked", fs::perms::owner_read | fs::perms::owner_exec);
  testing_support::open_to_case_account(dir.path());
  struct Case {
    fs::path directory;
    const char* reason;
  };
  const Case cases[] = {
      {dir.path() / "plain" / "logs", "Not a directory"},
      {dir.path() / "missing" / "logs", "No such file or directory"},
      {dir.path() / "locked", "Permission denied"},
  };
  // Permission bits do not stop root: the cases run as an ordinary user.
  testing_support::run_as_case_account([&] {
    for (const auto& c : cases) {
      auto file = RollingFile::open(options_for(c.directory, clock));
      ASSERT_FALSE(file.has_value()) << c.directory;
      const std::string path = (c.directory / "qvx-updater.2024-03-05.log").string();
      EXPECT_EQ(file.error(), fmt::format("failed to create initial log file {}: {}", path, c.reason));
    }
  });
}

// A target that holds every write until opened, standing in for a file that
// cannot keep up.
class GatedLines : public LineSink {
 public:
  void write_line(std::string_view line) override {
    std::unique_lock lock(mu_);
    cv_.wait(lock, [&] { return open_; });
    lines_.emplace_back(line);
  }
  void open() {
    {
      std::lock_guard lock(mu_);
      open_ = true;
    }
    cv_.notify_all();
  }
  std::vector<std::string> lines() {
    std::lock_guard lock(mu_);
    return lines_;
  }

 private:
  std::mutex mu_;
  std::condition_variable cv_;
  bool open_ = false;
  std::vector<std::string> lines_;
};

TEST(AsyncWriter, FullQueueDropsLinesInsteadOfBlocking) {
  constexpr std::size_t kCapacity = 1000;
  constexpr int kBurst = 200000;
  auto target = std::make_shared<GatedLines>();
  auto started = AsyncWriter::start(target, kCapacity);
  ASSERT_TRUE(started.has_value()) << started.error();
  auto writer = started->writer;

  auto burst = std::async(std::launch::async, [&] {
    for (int i = 0; i < kBurst; ++i) writer->write_line(fmt::format("line {}\n", i));
  });
  bool finished = burst.wait_for(30s) == std::future_status::ready;
  target->open();  // lets a blocked burst end, so a failure cannot hang the run
  burst.wait();
  ASSERT_TRUE(finished) << "emitting blocked on a stalled target";

  started->guard.release();
  auto lines = target->lines();
  // The line being written counts against the bound, so exactly the capacity
  // got through while the target was stalled.
  EXPECT_EQ(lines.size(), kCapacity);
  EXPECT_EQ(writer->dropped(), kBurst - kCapacity);
  for (std::size_t i = 0; i < lines.size(); ++i) ASSERT_EQ(lines[i], fmt::format("line {}\n", i));
}

TEST(AsyncWriter, ABatchOfLinesKeepsWhatFitsAndDropsTheRest) {
  constexpr std::size_t kCapacity = 5;
  auto target = std::make_shared<GatedLines>();
  auto started = AsyncWriter::start(target, kCapacity);
  ASSERT_TRUE(started.has_value()) << started.error();
  std::string text;
  std::vector<std::size_t> ends;
  for (int i = 0; i < 8; ++i) {
    text += fmt::format("line {}\n", i);
    ends.push_back(text.size());
  }
  started->writer->write_lines(text, ends);
  target->open();
  started->guard.release();
  EXPECT_EQ(target->lines(), (std::vector<std::string>{"line 0\n", "line 1\n", "line 2\n", "line 3\n", "line 4\n"}));
  EXPECT_EQ(started->writer->dropped(), 3u);
}

TEST(AsyncWriter, ReleasingTheGuardWritesEveryQueuedLineInOrder) {
  constexpr int kBurst = 200000;
  TempDir dir;
  TestClock clock(utc(2024y / March / 5, 9h));
  auto file = RollingFile::open(options_for(dir.path(), clock));
  ASSERT_TRUE(file.has_value()) << file.error();
  std::shared_ptr<LineSink> target = std::move(*file);
  auto started = AsyncWriter::start(target, kBurst);
  ASSERT_TRUE(started.has_value()) << started.error();
  auto writer = started->writer;
  for (int i = 0; i < kBurst; ++i) writer->write_line(fmt::format("line {}\n", i));
  started->guard.release();
  EXPECT_EQ(writer->dropped(), 0u);

  writer->write_line("after release\n");  // no thread left: dropped, not written
  EXPECT_EQ(writer->dropped(), 1u);
  started->guard.release();  // a second release is harmless

  std::ifstream in(dir.path() / "qvx-updater.2024-03-05.log");
  std::string line;
  int n = 0;
  while (std::getline(in, line)) {
    ASSERT_EQ(line, fmt::format("line {}", n)) << "at line " << n;
    ++n;
  }
  EXPECT_EQ(n, kBurst);
}

TEST(AsyncWriter, LinesOfManyThreadsReachTheFileWholeAndInEachThreadsOrder) {
  constexpr int kThreads = 8;
  constexpr int kLines = 20000;
  TempDir dir;
  TestClock clock(utc(2024y / March / 5, 9h));
  auto file = RollingFile::open(options_for(dir.path(), clock));
  ASSERT_TRUE(file.has_value()) << file.error();
  auto started = AsyncWriter::start(std::shared_ptr<LineSink>(std::move(*file)), kThreads * kLines);
  ASSERT_TRUE(started.has_value()) << started.error();
  auto writer = started->writer;
  {
    std::vector<std::jthread> threads;
    for (int t = 0; t < kThreads; ++t) {
      threads.emplace_back([&, t] {
        // Lines of different lengths, so that a line cut or merged at a
        // batch's edge shows.
        for (int i = 0; i < kLines; ++i) writer->write_line(fmt::format("t{} {} {}\n", t, i, std::string(i % 50, 'x')));
      });
    }
  }
  started->guard.release();
  EXPECT_EQ(writer->dropped(), 0u);

  std::ifstream in(dir.path() / "qvx-updater.2024-03-05.log");
  std::vector<int> next(kThreads, 0);
  std::string line;
  int total = 0;
  while (std::getline(in, line)) {
    int t = -1, i = -1;
    char rest[64] = {};
    ASSERT_GE(std::sscanf(line.c_str(), "t%d %d %63s", &t, &i, rest), 2) << line;
    ASSERT_TRUE(t >= 0 && t < kThreads) << line;
    ASSERT_EQ(i, next[t]) << "thread " << t << " out of order: " << line;
    ASSERT_EQ(line, fmt::format("t{} {} {}", t, i, std::string(i % 50, 'x')));
    ++next[t];
    ++total;
  }
  EXPECT_EQ(total, kThreads * kLines);
}

TEST(AsyncWriter, DestroyingTheGuardDrainsToo) {
  auto target = std::make_shared<GatedLines>();
  target->open();
  std::shared_ptr<AsyncWriter> writer;
  {
    auto started = AsyncWriter::start(target);
    ASSERT_TRUE(started.has_value()) << started.error();
    writer = started->writer;
    for (int i = 0; i < 5000; ++i) writer->write_line(fmt::format("{}\n", i));
    WriterGuard moved = std::move(started->guard);  // the guard travels to its owner
  }
  EXPECT_EQ(target->lines().size(), 5000u);
}

}  // namespace
}  // namespace qvx::log
