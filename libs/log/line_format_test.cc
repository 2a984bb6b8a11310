#include "log/line_format.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <mutex>
#include <optional>
#include <regex>
#include <thread>
#include <vector>

#include "log/format_layer.h"
#include "log/log.h"
#include "log/registry.h"
#include "log/span.h"

namespace qvx::log {
namespace {

using namespace std::chrono;

// Sets an environment variable for one test and restores it afterwards.
class EnvVar {
 public:
  EnvVar(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~EnvVar() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// The line for one event, formatted with a fixed time text.
std::string line_of(const LineStyle& style, Level level, std::string_view message,
                    const std::vector<Field>& fields = {}) {
  Event ev{level, "engine", message, std::span<const Field>(fields.data(), fields.size()), 0};
  std::string out;
  format_line(out, ev, style, "2024-03-05 07:08:09");
  return out;
}

// Removes the ANSI escapes, leaving what an operator reads.
std::string strip_ansi(const std::string& s) { return std::regex_replace(s, std::regex("\x1b\\[[0-9;]*m"), ""); }

const LineStyle kFile{false, false};
const LineStyle kConsole{true, true};
const LineStyle kConsoleNoColor{true, false};

TEST(LocalTimestamp, WritesLocalTimeNotUtc) {
  const auto when = sys_days(2024y / March / 5) + 7h + 8min + 9s + 750ms;
  struct Case {
    const char* tz;
    const char* expected;
  };
  const Case cases[] = {
      {"UTC0", "2024-03-05 07:08:09"},    // fractions are cut, not rounded
      {"XYZ-10", "2024-03-05 17:08:09"},  // ten hours east of UTC
      {"XYZ+8", "2024-03-04 23:08:09"},   // west, across the date line
  };
  for (const auto& c : cases) {
    EnvVar tz("TZ", c.tz);
    tzset();
    std::string out = "[";
    format_local_timestamp(out, when);
    EXPECT_EQ(out, std::string("[") + c.expected) << c.tz;
  }
  tzset();
}

TEST(LocalTimestamp, NowHasTheFixedShape) {
  std::string out;
  LocalTimestamp{}(out);
  EXPECT_TRUE(std::regex_match(out, std::regex(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d)"))) << out;
}

TEST(LineStyle, NoColorPlainsOnlyFieldNames) {
  struct Case {
    const char* no_color;
    bool names_styled;
  };
  const Case cases[] = {{nullptr, true}, {"", true}, {"1", false}, {"0", false}};
  for (const auto& c : cases) {
    EnvVar env("NO_COLOR", c.no_color);
    LineStyle s = console_style_from_env();
    EXPECT_TRUE(s.ansi) << (c.no_color ? c.no_color : "(unset)");
    EXPECT_EQ(s.color_field_names, c.names_styled) << (c.no_color ? c.no_color : "(unset)");
  }
  EXPECT_FALSE(file_style().ansi);
  EXPECT_FALSE(file_style().color_field_names);
}

struct LineCase {
  const char* what;
  LineStyle style;
  Level level;
  std::string message;
  std::vector<Field> fields;
  std::string expected;
};

TEST(FormatLine, WholeLinesByteForByte) {
  const std::string t = "2024-03-05 07:08:09";
  const std::string dim_t = "\x1b[2m" + t + "\x1b[0m ";
  const std::string info = "\x1b[32m INFO\x1b[0m ";
  const std::string eq = "\x1b[2m=\x1b[0m";
  auto name = [](const char* n) { return std::string("\x1b[3m") + n + "\x1b[0m"; };
  const std::vector<Field> report{{"path", Value::path("/srv/game/compliance.json")}};
  const LineCase cases[] = {
      {"file, message only", kFile, Level::Info, "update finished", {}, t + "  INFO update finished\n"},
      {"file, report", kFile, Level::Info, "compliance report written", report,
       t + "  INFO compliance report written path=\"/srv/game/compliance.json\"\n"},
      {"console, report", kConsole, Level::Info, "compliance report written", report,
       dim_t + info + "compliance report written " + name("path") + eq + "\"/srv/game/compliance.json\"\n"},
      {"console with NO_COLOR, report", kConsoleNoColor, Level::Info, "compliance report written", report,
       dim_t + info + "compliance report written path=\"/srv/game/compliance.json\"\n"},
      {"fields keep their order", kConsole, Level::Warn, "retrying",
       {{"attempt", Value(2)}, {"url", Value("https://cdn/x")}},
       dim_t + "\x1b[33m WARN\x1b[0m retrying " + name("attempt") + eq + "2 " + name("url") + eq +
           "\"https://cdn/x\"\n"},
      {"windows path doubles backslashes", kFile, Level::Info, "staged",
       {{"path", Value::path("C:\\Games\\Qvx\\data.pak")}}, t + "  INFO staged path=\"C:\\\\Games\\\\Qvx\\\\data.pak\"\n"},
      {"numbers, flags and display values", kFile, Level::Debug, "stats",
       {{"delta", Value(-42)},
        {"bytes", Value(std::uint64_t{18446744073709551615u})},
        {"dry_run", Value(true)},
        {"verified", Value(false)},
        {"size", Value::display("1.5 MiB")},
        {"empty", Value("")}},
       t + " DEBUG stats delta=-42 bytes=18446744073709551615 dry_run=true verified=false size=1.5 MiB empty=\"\"\n"},
      {"empty message still separates fields", kFile, Level::Error, "", {{"n", Value(1u)}}, t + " ERROR  n=1\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(line_of(c.style, c.level, c.message, c.fields), c.expected) << c.what;
  }
}

TEST(FormatLine, EachLevelLabelAndColour) {
  struct Case {
    Level level;
    const char* label;
    const char* color;
  };
  const Case cases[] = {
      {Level::Trace, "TRACE", "\x1b[35m"}, {Level::Debug, "DEBUG", "\x1b[34m"}, {Level::Info, " INFO", "\x1b[32m"},
      {Level::Warn, " WARN", "\x1b[33m"},  {Level::Error, "ERROR", "\x1b[31m"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(line_of(kFile, c.level, "m"), std::string("2024-03-05 07:08:09 ") + c.label + " m\n") << c.label;
    EXPECT_EQ(line_of(kConsole, c.level, "m"),
              std::string("\x1b[2m2024-03-05 07:08:09\x1b[0m ") + c.color + c.label + "\x1b[0m m\n")
        << c.label;
  }
}

// Each kind of text goes through its own escaping: the message and Display
// values only lose terminal controls, Text and Path values are quoted.
TEST(FormatLine, MessageDisplayAndTextEscapeDifferently) {
  const std::string raw = "a\x1b[31mb\nc\td";
  std::vector<Field> fields{{"shown", Value::display(raw)}, {"quoted", Value(raw)}};
  EXPECT_EQ(line_of(kFile, Level::Info, raw, fields),
            "2024-03-05 07:08:09  INFO a\\x1b[31mb\nc\td shown=a\\x1b[31mb\nc\td quoted=\"a\\u{1b}[31mb\\nc\\td\"\n");
}

struct EscapeCase {
  std::string in;
  std::string out;
};

TEST(Escapes, DisplayFormOnlyNeutralisesTerminalControls) {
  const EscapeCase cases[] = {
      {"plain text", "plain text"},
      {"\x1b\x07\x08\x0c\x7f", "\\x1b\\x07\\x08\\x0c\\x7f"},
      {"\xC2\x80|\xC2\x9B|\xC2\x9F", "\\u{80}|\\u{9b}|\\u{9f}"},  // C1 controls
      {"\xC2\xA0\xC3\xA9", "\xC2\xA0\xC3\xA9"},                  // U+00A0, é: printable
      {"line\nfeed\r\ttab\x01", "line\nfeed\r\ttab\x01"},        // other controls pass
      {"quote \" and \\", "quote \" and \\"},
      {"\xE4\xB8\xAD\xF0\x9F\x93\xA6", "\xE4\xB8\xAD\xF0\x9F\x93\xA6"},
      {"bad\xFF\xC2", "bad\xEF\xBF\xBD\xEF\xBF\xBD"},  // ill-formed bytes become U+FFFD
  };
  for (const auto& c : cases) {
    std::string out;
    append_display_escaped(out, c.in);
    EXPECT_EQ(out, c.out) << c.in;
  }
}

TEST(Escapes, QuotedFormEscapesLikeDebugStrings) {
  const EscapeCase cases[] = {
      {"", "\"\""},
      {"C:\\dir\\f", "\"C:\\\\dir\\\\f\""},
      {"say \"hi\" 'there'", "\"say \\\"hi\\\" 'there'\""},
      {"\t\r\n", "\"\\t\\r\\n\""},
      {std::string("a\0b", 3), "\"a\\0b\""},
      {"\x01\x1b\x1f\x7f", "\"\\u{1}\\u{1b}\\u{1f}\\u{7f}\""},  // lower-case, no leading zeros
      {"\xC2\x85\xC2\x9f", "\"\\u{85}\\u{9f}\""},
      {"\xC2\xA0\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x93\xA6", "\"\xC2\xA0\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x93\xA6\""},
      {"x\x80y", "\"x\xEF\xBF\xBDy\""},  // a lone continuation byte is not a C1 control
  };
  for (const auto& c : cases) {
    std::string out;
    append_quoted(out, c.in);
    EXPECT_EQ(out, c.out) << c.in;
  }
}

// Printable ASCII is checked a word at a time: a byte that needs attention
// must be caught wherever in a word it sits, and the bytes at the edges of
// the printable range must pass as they are.
TEST(Escapes, EveryPositionOfALongTextIsLookedAt) {
  const std::string specials[] = {"\x1b", "\x07", "\x7f", "\x1f", std::string(1, '\0'), "\t", "\n", "\"",
                                  "\\", "\xC2\x85", "\xFF", "\xC3\xA9", " ", "~"};
  for (const std::string& special : specials) {
    std::string alone_display, alone_quoted;
    append_display_escaped(alone_display, special);
    append_quoted(alone_quoted, special);
    alone_quoted = alone_quoted.substr(1, alone_quoted.size() - 2);
    for (std::size_t at = 0; at <= 17; ++at) {
      const std::string before(at, 'a'), after(17 - at, 'b');
      const std::string in = before + special + after;
      std::string display, quoted;
      append_display_escaped(display, in);
      append_quoted(quoted, in);
      EXPECT_EQ(display, before + alone_display + after) << "at " << at << " of " << in;
      EXPECT_EQ(quoted, "\"" + before + alone_quoted + after + "\"") << "at " << at << " of " << in;
    }
  }
}

// Collects lines as a sink would receive them.
class Lines : public LineSink {
 public:
  void write_line(std::string_view line) override {
    std::lock_guard lock(mu_);
    lines_.emplace_back(line);
  }
  std::vector<std::string> lines() const {
    std::lock_guard lock(mu_);
    return lines_;
  }

 private:
  mutable std::mutex mu_;
  std::vector<std::string> lines_;
};

std::shared_ptr<Registry> registry_with(std::shared_ptr<Layer> layer) {
  auto reg = std::make_shared<Registry>();
  reg->add(std::move(layer), Filter(LevelFilter::Trace));
  return reg;
}

TEST(FormatLayer, WritesEventLinesAndNoSpanNames) {
  auto sink = std::make_shared<Lines>();
  ScopedRegistry scope(registry_with(
      std::make_shared<FormatLayer>(sink, file_style(), [](std::string& out) { out += "T"; })));
  {
    Span span(Level::Info, "engine", "file_ops", true);
    span.enter();
    span.set_length(3);
    info("engine", "file replaced", {{"path", Value::path("/g/a.pak")}});
    span.exit();
  }
  warn("engine", "done");
  EXPECT_EQ(sink->lines(), (std::vector<std::string>{"T  INFO file replaced path=\"/g/a.pak\"\n", "T  WARN done\n"}));
}

// The line the web launcher picks out of standard error.
TEST(FormatLayer, ConsoleComplianceLineReadsPlainOnceEscapesAreRemoved) {
  EnvVar env("NO_COLOR", nullptr);
  auto sink = std::make_shared<Lines>();
  ScopedRegistry scope(registry_with(std::make_shared<FormatLayer>(sink, console_style_from_env())));
  info("engine", "compliance report written", {{"path", Value::path("/srv/qvx/reports/2024-03-05.json")}});
  auto lines = sink->lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("\x1b[3mpath\x1b[0m"), std::string::npos) << lines[0];
  EXPECT_TRUE(std::regex_match(
      strip_ansi(lines[0]),
      std::regex(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d  INFO compliance report written path="/srv/qvx/reports/2024-03-05\.json"
)")))
      << lines[0];
}

// Each thread formats into its own buffer: lines from concurrent emitters
// must arrive whole.
TEST(FormatLayer, ConcurrentThreadsProduceWholeLines) {
  auto sink = std::make_shared<Lines>();
  auto reg = registry_with(std::make_shared<FormatLayer>(sink, file_style(), [](std::string& out) { out += "T"; }));
  constexpr int kThreads = 4, kEach = 2000;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      ScopedRegistry scope(reg);
      for (int i = 0; i < kEach; ++i) {
        info("engine", "tick", {{"thread", Value(t)}, {"i", Value(i)}, {"pad", Value(std::string(t * 40, 'x'))}});
      }
    });
  }
  for (auto& th : threads) th.join();
  auto lines = sink->lines();
  ASSERT_EQ(lines.size(), std::size_t{kThreads * kEach});
  std::vector<int> next(kThreads, 0);
  const std::regex shape(R"re(T  INFO tick thread=(\d) i=(\d+) pad="(x*)"
)re");
  for (const auto& l : lines) {
    std::smatch m;
    ASSERT_TRUE(std::regex_match(l, m, shape)) << l;
    int t = std::stoi(m[1]);
    EXPECT_EQ(std::stoi(m[2]), next[t]++);
    EXPECT_EQ(m[3].length(), t * 40);
  }
}

}  // namespace
}  // namespace qvx::log
