#include "app/updater/tui/screens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fmt/format.h>

#include "tui/buffer.h"
#include "tui/frame.h"

namespace qvx::updater {
namespace {

using tui::Color;
using tui::Modifier;
using tui::Position;
using tui::Rect;
using Rows = std::vector<std::string>;
using K = StageStatus::Kind;

// One frame drawn off-screen.
struct Screen {
  tui::Buffer buf;
  std::optional<Position> cursor;

  std::string row(std::uint16_t y) const { return buf.row_text(y); }
  const tui::Cell& at(std::uint16_t x, std::uint16_t y) const { return buf.at(x, y); }
};

Screen render(const App& app, const ProgressState& state, std::uint16_t w = 80, std::uint16_t h = 24) {
  Screen s{tui::Buffer(Rect{0, 0, w, h}), std::nullopt};
  tui::Frame frame(s.buf);
  draw(frame, app, state);
  s.cursor = frame.cursor();
  return s;
}

std::string pad(std::string text, std::size_t width = 80) {
  // Pads by columns for ASCII and box drawing alike: each counts one.
  std::size_t cols = 0;
  for (std::size_t i = 0; i < text.size();) {
    tui::next_code_point(text, i);
    ++cols;
  }
  if (cols < width) text.append(width - cols, ' ');
  return text;
}

std::string boxed(const std::string& inner) { return "│" + pad(inner, 78) + "│"; }

ProgressState state_in(std::uint8_t phase, std::array<K, kStageCount> kinds = {}) {
  ProgressState s;
  for (std::size_t i = 0; i < kStageCount; ++i) s.stages[i] = Stage{std::string(kStageNames[i]), {kinds[i], {}}};
  s.phase = phase;
  return s;
}

App form_app() {
  FormValues v;
  v.package_path = "/srv/pkg/patch-5.2.tar.gz";
  v.checksum = "abc";
  v.production_dir = "/srv/app";
  v.staging_dir = "/srv/app/patch/staging";
  v.backup_dir = "/srv/app/patch/backup";
  v.db_password = "pässwd";
  v.log_path = "/srv/app/patch/logs";
  return make_app(v, "/etc/qvx.toml", nullptr, nullptr);
}

TEST(Screens, TooSmall) {
  const App app = form_app();
  const ProgressState state = state_in(0);
  struct Case {
    std::uint16_t w, h;
  };
  for (const Case c : {Case{79, 40}, Case{120, 23}, Case{10, 3}}) {
    SCOPED_TRACE(fmt::format("{}x{}", c.w, c.h));
    const Screen s = render(app, state, c.w, c.h);
    for (std::uint16_t y = 0; y < c.h; ++y) {
      const std::string expected =
          y == c.h / 2 ? std::string("Terminal too small. Minimum: 80x24.").substr(0, c.w) : std::string();
      EXPECT_EQ(s.row(y), pad(expected, c.w)) << y;
    }
    EXPECT_FALSE(s.cursor);
  }
  EXPECT_TRUE(render(app, state).row(0).starts_with("┌")) << "80 x 24 is enough";
}

TEST(Screens, FormAt80x24) {
  App app = form_app();
  app.focus = FormField::StagingDir;
  app.cursor(FormField::StagingDir) = 4;
  app.error_field = FormField::BackupDir;
  app.error_message = "backup_dir - path overlaps with staging_dir";
  const Screen s = render(app, state_in(0));
  const Rows expected = {
      "┌" + std::string() + "──────────────────────────────────────────────────────────────────────────────┐",
      boxed("QVX Updater v0.3.4 | config: /etc/qvx.toml | pkg: patch-5.2.tar.gz | [CONFIG]"),
      "└──────────────────────────────────────────────────────────────────────────────┘",
      pad(""),
      pad("    package_path   : /srv/pkg/patch-5.2.tar.gz"),
      pad("    checksum       : abc"),
      pad("    production_dir : /srv/app"),
      pad("  > staging_dir    : /srv/app/patch/staging"),
      pad("    backup_dir     : /srv/app/patch/backup"),
      pad("    db_host        : "),
      pad("    db_port        : "),
      pad("    db_name        : "),
      pad("    db_user        : "),
      pad("    db_password    : #######"),
      pad("    log_path       : /srv/app/patch/logs"),
      pad("    migration_file : "),
      pad("    dry_run        : false"),
      pad(""), pad(""), pad(""), pad(""), pad(""),
      pad("ERR: backup_dir - backup_dir - path overlaps with staging_dir"),
      pad("[Enter] Retry  |  [Tab/Up/Down] Navigate  |  [q/Esc] Quit  |  [P] Privacy"),
  };
  EXPECT_EQ(s.buf.rows(), expected);
  ASSERT_TRUE(s.cursor);
  EXPECT_EQ(*s.cursor, (Position{21 + 4, 7}));

  // The focused row Cyan and bold, the failed one red; the error line red on gray.
  EXPECT_EQ(s.at(4, 7).fg, Color::Cyan);
  EXPECT_TRUE(tui::contains(s.at(30, 7).modifier, Modifier::Bold));
  EXPECT_EQ(s.at(4, 8).fg, Color::Red);
  EXPECT_EQ(s.at(4, 6).fg, Color::Default);
  EXPECT_EQ(s.at(0, 22).fg, Color::Red);
  EXPECT_EQ(s.at(0, 22).bg, Color::DarkGray);
  EXPECT_EQ(s.at(0, 23).fg, Color::White);
  EXPECT_EQ(s.at(79, 23).bg, Color::DarkGray) << "the status rows are gray across";
}

TEST(Screens, FormStatusLines) {
  struct Case {
    const char* name;
    const char* dry_run_row;
    FormField focus;
    bool error;
    const char* first;
    const char* second;
  };
  const Case cases[] = {
      {"plain", "false", FormField::PackagePath, false, "Review parameters. Press Enter to validate and start.",
       "[Enter] Start  |  [Tab/Up/Down] Navigate  |  [q/Esc] Quit  |  [P] Privacy"},
      {"dry run row true", "true", FormField::DryRun, false,
       "[DRY RUN] Simulation only. No filesystem changes will be made.",
       "[Enter] Start  |  [Space] Toggle  |  [Tab/Up/Down] Navigate  |  [q/Esc] Quit  |  [P] Privacy"},
      {"dry run row edited", "tru", FormField::Checksum, false,
       "Review parameters. Press Enter to validate and start.",
       "[Enter] Start  |  [Tab/Up/Down] Navigate  |  [q/Esc] Quit  |  [P] Privacy"},
      {"error on the dry run row", "false", FormField::DryRun, true, "ERR: package_path - Required field",
       "[Enter] Retry  |  [Space] Toggle  |  [Tab/Up/Down] Navigate  |  [q/Esc] Quit  |  [P] Privacy"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    App app = form_app();
    app.value(FormField::DryRun) = c.dry_run_row;
    app.focus = c.focus;
    if (c.error) app.error_message = "Required field";
    const Screen s = render(app, state_in(0));
    EXPECT_EQ(s.row(22), pad(c.first));
    // The longer hints are cut at the edge.
    EXPECT_EQ(s.row(23), pad(std::string(c.second).substr(0, 80)));
    EXPECT_EQ(s.row(1).find("|DRY]"), std::string::npos) << "the header follows the confirmed choice only";
  }
}

TEST(Screens, FormPrivacyAndScrolling) {
  App app = form_app();
  app.privacy = true;
  app.focus = FormField::DbPassword;
  Screen s = render(app, state_in(0));
  EXPECT_EQ(s.row(4), pad("    package_path   : #########################"));
  EXPECT_EQ(s.row(13), pad("  > db_password    : #######")) << "the password stays masked when focused";
  EXPECT_EQ(s.row(16), pad("    dry_run        : false"));
  EXPECT_EQ(s.row(1), boxed("QVX Updater v0.3.4 | config: ############# | pkg: ################ | [CONFIG]"));

  app.focus = FormField::Checksum;
  s = render(app, state_in(0));
  EXPECT_EQ(s.row(5), pad("  > checksum       : abc")) << "the focused value stays readable";

  // A focused value longer than its 59 columns scrolls so that the cursor
  // stays on screen; an unfocused one shows its beginning.
  app.privacy = false;
  std::string long_value;
  for (int i = 0; i < 70; ++i) long_value += static_cast<char>('a' + i % 26);
  app.value(FormField::Checksum) = long_value;
  app.value(FormField::ProductionDir) = long_value;
  app.cursor(FormField::Checksum) = 70;
  s = render(app, state_in(0));
  EXPECT_EQ(s.row(5), "  > checksum       : " + long_value.substr(12) + " ");
  EXPECT_EQ(s.row(6), "    production_dir : " + long_value.substr(0, 59));
  EXPECT_EQ(*s.cursor, (Position{79, 5}));
  app.cursor(FormField::Checksum) = 30;
  s = render(app, state_in(0));
  EXPECT_EQ(s.row(5), "  > checksum       : " + long_value.substr(0, 59));
  EXPECT_EQ(*s.cursor, (Position{51, 5}));

  // Wide characters take two columns each.
  app.value(FormField::Checksum) = "中文中文";
  app.cursor(FormField::Checksum) = 2;
  s = render(app, state_in(0));
  EXPECT_EQ(*s.cursor, (Position{25, 5}));
}

TEST(Screens, Header) {
  struct Case {
    const char* name;
    std::uint16_t width;
    std::string config, pkg;
    bool dry_run;
    HeaderMode mode;
    std::string line;
  };
  const std::string long_pkg = "patch-with-a-rather-long-name-for-the-header-5.2.0.tar.gz";
  const Case cases[] = {
      {"fits", 80, "/etc/qvx.toml", "p.tgz", false, HeaderMode::Running,
       "QVX Updater v0.3.4 | config: /etc/qvx.toml | pkg: p.tgz | [RUNNING]"},
      {"no config", 80, "", "p.tgz", false, HeaderMode::Done, "QVX Updater v0.3.4 | config:  | pkg: p.tgz | [DONE]"},
      // a = 80 - 2 - (18 + 8 + 9) = 43, e = 19: the config text is cut at
      // byte 19, inside "ü", so before it.
      {"long config, multi-byte", 80, "/srv/xäöü/config/updater.toml", "p.tgz", false, HeaderMode::Config,
       "QVX Updater v0.3.4 | config: /srv/xäö.. | pkg: p.tgz | [CONFIG]"},
      // a = 43; the config text fits in 21, the package gets 43 - 8 = 35.
      {"long package", 80, "", long_pkg, false, HeaderMode::Config,
       "QVX Updater v0.3.4 | config:  | pkg: patch-with-a-rather-long-nam.. | [CONFIG]"},
      // With the dry-run tag a = 80 - 2 - (18 + 12 + 9) = 39, e = 17, r = 39 - 19 = 20,
      // so 18 bytes of the package text.
      {"both long, dry run", 80, "/srv/application/config/updater.toml", long_pkg, true, HeaderMode::Config,
       "QVX Updater v0.3.4 | config: /srv/appl.. | pkg: patch-with-a-.. | [CONFIG|DRY]"},
      // a = 41 - 2 - 35 = 4, e = 0: ".." for the config, and two columns
      // left are too few to shorten the package.
      {"too narrow to shorten the package", 41, "/etc/qvx.toml", long_pkg, false, HeaderMode::Config,
       "QVX Updater v0.3.4 | .. | pkg: patch-wi"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    App app = form_app();
    app.config_path = c.config;
    app.pkg_label = c.pkg;
    app.dry_run = c.dry_run;
    tui::Buffer buf(Rect{0, 0, c.width, 3});
    tui::Frame frame(buf);
    render_header(frame, app, c.mode, buf.area());
    EXPECT_EQ(buf.row_text(1), "│" + pad(c.line, c.width - 2u) + "│");
  }
}

TEST(Screens, HeaderStyles) {
  App app = form_app();
  app.dry_run = true;
  tui::Buffer buf(Rect{0, 0, 80, 3});
  tui::Frame frame(buf);
  render_header(frame, app, HeaderMode::Running, buf.area());
  const std::string row = buf.row_text(1);
  const std::size_t tag = row.find("[RUNNING");
  ASSERT_NE(tag, std::string::npos);
  const auto x = static_cast<std::uint16_t>(tag - 2);  // "│" takes three bytes and one column
  EXPECT_EQ(buf.at(x, 1).fg, Color::Yellow) << "a dry run's box is yellow";
  EXPECT_FALSE(tui::contains(buf.at(x, 1).modifier, Modifier::Bold));
  EXPECT_EQ(buf.at(x + 8, 1).fg, Color::Yellow);
  EXPECT_TRUE(tui::contains(buf.at(x + 8, 1).modifier, Modifier::Bold)) << "|DRY] is bold";
  EXPECT_EQ(buf.at(0, 0).fg, Color::Yellow);

  app.reverting = true;
  tui::Buffer red(Rect{0, 0, 80, 3});
  tui::Frame f2(red);
  render_header(f2, app, HeaderMode::Running, red.area());
  EXPECT_EQ(red.at(0, 0).fg, Color::Red);
  EXPECT_TRUE(tui::contains(red.at(0, 0).modifier, Modifier::Reversed));
  EXPECT_FALSE(tui::contains(red.at(x + 8, 1).modifier, Modifier::Bold)) << "no split while reverting";
  EXPECT_TRUE(tui::contains(red.at(x + 8, 1).modifier, Modifier::Reversed));
}

TEST(Screens, RunViewAt80x24) {
  App app = form_app();
  app.completed = 3;
  app.task_percent = 5;
  auto lines = std::make_shared<log::PaneBuffer>();
  for (int i = 0; i < 12; ++i) lines->push({i == 11 ? log::Level::Error : log::Level::Info, fmt::format("line {}", i)});
  app.log_lines = lines;
  ProgressState state = state_in(1, {K::Done, K::Done, K::Failed, K::Skipped, K::Skipped, K::Skipped});
  const Screen s = render(app, state);
  const Rows expected = {
      "┌──────────────────────────────────────────────────────────────────────────────┐",
      boxed("QVX Updater v0.3.4 | config: /etc/qvx.toml | pkg: patch-5.2.tar.gz | [RUNNING]"),
      "└──────────────────────────────────────────────────────────────────────────────┘",
      boxed(" [v] 1. Checksum Validation"),
      boxed(" [v] 2. System Backup"),
      boxed(" [x] 3. Package Decompression"),
      boxed(" [-] 4. Config Diff & Merge"),
      boxed(" [-] 5. Active File Replacement"),
      boxed(" [-] 6. Database Migration"),
      boxed(""),
      "└──────────────────────────────────────────────────────────────────────────────┘",
      // 37 columns: a 10-column label and 27 cells, 13 of them filled (3/6);
      // 3 of gap; 38: a 10-column label and 28 cells, 1 filled (5 %).
      "│Stage 3/6 " + std::string(13, '#') + std::string(14, '.') + "   Task 005% #" + std::string(27, '.') + "│",
      "└──────────────────────────────────────────────────────────────────────────────┘",
      pad("line 3"), pad("line 4"), pad("line 5"), pad("line 6"), pad("line 7"), pad("line 8"), pad("line 9"),
      pad("line 10"), pad("line 11"),
      pad("Stage 1: Checksum Validation"),
      pad("[Up/Down] Scroll Log  |  [P] Privacy"),
  };
  EXPECT_EQ(s.buf.rows(), expected) << "a log pane of 9 rows";
  EXPECT_FALSE(s.cursor);

  // Markers in their colours; the names in default colours.
  EXPECT_EQ(s.at(2, 3).fg, Color::Green);
  EXPECT_EQ(s.at(2, 5).fg, Color::Red);
  EXPECT_TRUE(tui::contains(s.at(2, 5).modifier, Modifier::Reversed));
  EXPECT_EQ(s.at(2, 6).fg, Color::DarkGray);
  EXPECT_EQ(s.at(6, 5).fg, Color::Default);
  EXPECT_FALSE(tui::contains(s.at(6, 5).modifier, Modifier::Reversed));
  // Gauges: filled cells in the gauge's colour, the rest dark gray.
  EXPECT_EQ(s.at(11, 11).fg, Color::Cyan);
  EXPECT_EQ(s.at(24, 11).fg, Color::DarkGray);
  EXPECT_EQ(s.at(51, 11).fg, Color::Green);
  EXPECT_EQ(s.at(52, 11).fg, Color::DarkGray);
  // Log lines by level.
  EXPECT_EQ(s.at(0, 13).fg, Color::Cyan);
  EXPECT_EQ(s.at(0, 21).fg, Color::Red);
}

TEST(Screens, RunStatusLines) {
  struct Case {
    const char* name;
    std::uint8_t phase;
    std::uint8_t outcome;
    bool dry_run;
    std::array<K, kStageCount> stages;
    const char* first;
    const char* second;
  };
  const char* finished = "[q] Quit  |  [Up/Down] Scroll Log  |  [r] Report  |  [P] Privacy";
  const Case cases[] = {
      {"running stage 4", 1, kOutcomeUnknown, false, {K::Done, K::Done, K::Done, K::Running}, "Stage 4: Config Diff & Merge",
       "[Up/Down] Scroll Log  |  [P] Privacy"},
      {"nothing running yet", 1, kOutcomeUnknown, false, {}, "Stage 1: Checksum Validation",
       "[Up/Down] Scroll Log  |  [P] Privacy"},
      {"outcome not computed", 2, kOutcomeUnknown, false, {}, "[DONE]", finished},
      {"success", 2, 0, false, {}, "[SUCCESS] All stages completed. Patch applied successfully.", finished},
      {"dry run", 2, 0, true, {}, "[DRY RUN] Simulation complete. No changes applied.", finished},
      {"safe abort", 2, 1, false, {}, "[SAFE ABORT] Host filesystem untouched.", finished},
      {"aborted", 2, 2, false, {}, "[ABORTED] Staging cleaned. No persistent changes.", finished},
      {"rolled back", 2, 3, true, {}, "[ROLLED BACK] System restored to pre-patch state.", finished},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    App app = form_app();
    app.outcome = c.outcome;
    app.dry_run = c.dry_run;
    const Screen s = render(app, state_in(c.phase, c.stages));
    EXPECT_EQ(s.row(22), pad(c.first));
    EXPECT_EQ(s.row(23), pad(c.second));
    EXPECT_EQ(s.at(0, 22).bg, Color::DarkGray);
    EXPECT_NE(s.row(1).find(c.phase == 2 ? "[DONE" : "[RUNNING"), std::string::npos);
  }
}

TEST(Screens, Reverting) {
  App app = form_app();
  app.activity = 2;
  app.reverting = true;
  app.task_percent = 40;
  const Screen s = render(app, state_in(1, {K::Done, K::Done, K::Done, K::Done, K::Failed, K::Skipped}));
  EXPECT_EQ(s.row(22), pad("[CRITICAL] BINARY REVERSION IN PROGRESS. DO NOT CLOSE TERMINAL."));
  EXPECT_EQ(s.row(23), pad("")) << "no hints while reverting";
  EXPECT_TRUE(s.row(11).starts_with("│Rlbk 040% ")) << s.row(11);
  EXPECT_NE(s.row(11).find("   File 040% "), std::string::npos) << s.row(11);
  for (std::uint16_t y : {0, 1, 2, 22, 23}) {
    EXPECT_EQ(s.at(40, y).fg, Color::Red) << y;
    EXPECT_TRUE(tui::contains(s.at(40, y).modifier, Modifier::Reversed)) << y;
    EXPECT_EQ(s.at(40, y).bg, Color::Default) << "a band of its own, no gray: " << y;
  }
}

TEST(Screens, ReportViewer) {
  App app = form_app();
  app.report_open = true;
  app.report_path = "/srv/r.txt";
  const ProgressState state = state_in(2);

  Screen s = render(app, state);
  EXPECT_EQ(s.row(0), "Compliance Report - /srv/r.txt" + std::string(80 - 30 - 48, ' ') +
                          "[Esc] Close  |  [Up/Down] Scroll  |  [P] Privacy");
  EXPECT_EQ(s.at(0, 0).bg, Color::DarkGray);
  EXPECT_EQ(s.at(0, 0).fg, Color::White);
  EXPECT_EQ(s.row(1), pad("Report not available. File not found: /srv/r.txt"));
  EXPECT_FALSE(s.cursor);

  app.privacy = true;
  s = render(app, state);
  EXPECT_TRUE(s.row(0).starts_with("Compliance Report - ########## "));
  EXPECT_EQ(s.row(1), pad("Report not available. File not found: ##########"));

  app.report_path = "/srv/a/path/long/enough/that/the/hints/cannot/fit.txt";
  app.privacy = false;
  app.report_text = "";
  s = render(app, state);
  EXPECT_EQ(s.row(0), ("Compliance Report - " + app.report_path + "[Esc] Close  |  [Up/Down] Scroll  |  [P] Privacy")
                          .substr(0, 80));
  EXPECT_EQ(s.row(1), pad("Report is empty."));

  app.report_text = "TITLE line\r\n\tindented: ok\n\nlast  line ü\n";
  app.report_scroll = 1;
  s = render(app, state);
  EXPECT_EQ(s.row(1), pad("indented: ok")) << "the tab is not drawn";
  EXPECT_EQ(s.row(2), pad(""));
  EXPECT_EQ(s.row(3), pad("last  line ü"));
  EXPECT_EQ(s.row(4), pad(""));
  app.privacy = true;
  app.report_scroll = 0;
  s = render(app, state);
  EXPECT_EQ(s.row(1), pad("##### ####")) << "blanks and line breaks stay";
  EXPECT_EQ(s.row(4), pad("####  #### #"));
}

TEST(Masking, BytesAndVisibleCharacters) {
  EXPECT_EQ(mask_bytes("pä"), "###");
  EXPECT_EQ(mask_visible("a b\tä\u3000c\n"), "# #\t#\u3000#\n");
}

}  // namespace
}  // namespace qvx::updater
