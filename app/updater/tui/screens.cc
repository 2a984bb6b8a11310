#include "app/updater/tui/screens.h"

#include <algorithm>
#include <array>
#include <vector>

#include <fmt/format.h>

#include "tui/block.h"
#include "tui/layout.h"
#include "tui/line_gauge.h"
#include "tui/log_pane.h"
#include "tui/paragraph.h"
#include "tui/width.h"

namespace qvx::updater {
namespace {

using tui::Block;
using tui::Borders;
using tui::Color;
using tui::Constraint;
using tui::Line;
using tui::Modifier;
using tui::Paragraph;
using tui::Rect;
using tui::Span;
using tui::Style;
using Kind = StageStatus::Kind;

constexpr std::string_view kTitle = "QVX Updater";
constexpr std::string_view kVersion = "0.3.4";
// Indent, focus prefix, label column and ": " before a form value.
constexpr std::uint16_t kValueColumn = 21;
constexpr std::size_t kLabelWidth = 15;

constexpr Style kBar = Style{.fg = Color::White, .bg = Color::DarkGray};
constexpr Style kRedBand = Style{.fg = Color::Red, .add = Modifier::Reversed};

constexpr std::string_view kFormHints = "[Enter] Start  |  [Tab/Up/Down] Navigate  |  [q/Esc] Quit  |  [P] Privacy";
constexpr std::string_view kFormHintsDryRun =
    "[Enter] Start  |  [Space] Toggle  |  [Tab/Up/Down] Navigate  |  [q/Esc] Quit  |  [P] Privacy";
constexpr std::string_view kRetryHints = "[Enter] Retry  |  [Tab/Up/Down] Navigate  |  [q/Esc] Quit  |  [P] Privacy";
constexpr std::string_view kRetryHintsDryRun =
    "[Enter] Retry  |  [Space] Toggle  |  [Tab/Up/Down] Navigate  |  [q/Esc] Quit  |  [P] Privacy";
constexpr std::string_view kRunningHints = "[Up/Down] Scroll Log  |  [P] Privacy";
constexpr std::string_view kFinishedHints = "[q] Quit  |  [Up/Down] Scroll Log  |  [r] Report  |  [P] Privacy";
constexpr std::string_view kViewerHints = "[Esc] Close  |  [Up/Down] Scroll  |  [P] Privacy";

struct Marker {
  std::string_view text;
  Style style;
};

Marker marker(const StageStatus& status) {
  switch (status.kind) {
    case Kind::Pending: return {"[.]", Style{.fg = Color::DarkGray}};
    case Kind::Running: return {"[*]", Style{.fg = Color::Cyan, .add = Modifier::Bold}};
    case Kind::Done: return {"[v]", Style{.fg = Color::Green}};
    case Kind::Failed: return {"[x]", Style{.fg = Color::Red, .add = Modifier::Reversed}};
    case Kind::Skipped: return {"[-]", Style{.fg = Color::DarkGray}};
  }
  return {"[?]", {}};
}

// Unicode white space, as the report's privacy mask keeps it.
bool is_white_space(char32_t c) {
  return (c >= 0x09 && c <= 0x0d) || c == 0x20 || c == 0x85 || c == 0xa0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200a) || c == 0x2028 || c == 0x2029 || c == 0x202f || c == 0x205f || c == 0x3000;
}

// The first `max` bytes of `text` or fewer, ending at a character boundary.
std::string_view cut_bytes(std::string_view text, std::size_t max) {
  if (text.size() <= max) return text;
  std::size_t end = 0;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t next = i;
    tui::next_code_point(text, next);
    if (next > max) break;
    end = i = next;
  }
  return text.substr(0, end);
}

std::vector<std::string_view> split_lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (line.ends_with('\r') && end != std::string_view::npos) line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

void draw_too_small(tui::Frame& frame) {
  const Rect area = frame.area();
  frame.buffer().set_string(area.x, static_cast<std::uint16_t>(area.y + area.height / 2),
                            "Terminal too small. Minimum: 80x24.", {}, area.width);
}

void draw_viewer(tui::Frame& frame, const App& app) {
  const auto rows = tui::vertical(frame.area(), {Constraint::Length(1), Constraint::Min(1)});
  const std::string path = app.privacy ? mask_bytes(app.report_path) : app.report_path;
  std::string top = fmt::format("Compliance Report - {}", path);
  // Lengths in bytes: the hints end at the right edge when they fit.
  const std::size_t width = rows[0].width;
  if (width >= top.size() + kViewerHints.size()) top.append(width - top.size() - kViewerHints.size(), ' ');
  top += kViewerHints;
  frame.render(Paragraph({Line(top)}).style(kBar), rows[0]);

  std::vector<Line> body;
  if (!app.report_text) {
    body.emplace_back(fmt::format("Report not available. File not found: {}", path));
  } else if (app.report_text->empty()) {
    body.emplace_back("Report is empty.");
  } else {
    for (std::string_view line : split_lines(*app.report_text)) {
      body.emplace_back(app.privacy ? mask_visible(line) : std::string(line));
    }
  }
  frame.render(Paragraph(std::move(body)).scroll(app.report_scroll), rows[1]);
}

// What a form row shows for its value, one display unit (a character, or a
// "#" per byte when masked) at a time.
struct ValueUnits {
  std::vector<std::string> text;
  std::vector<std::uint16_t> width;
};

ValueUnits value_units(std::string_view value, bool masked) {
  ValueUnits u;
  if (masked) {
    u.text.assign(value.size(), "#");
    u.width.assign(value.size(), 1);
    return u;
  }
  for (std::size_t i = 0; i < value.size();) {
    const std::size_t start = i;
    const char32_t cp = tui::next_code_point(value, i);
    u.text.emplace_back(value.substr(start, i - start));
    u.width.push_back(static_cast<std::uint16_t>(tui::code_point_width(cp)));
  }
  return u;
}

bool masked_on_form(const App& app, FormField f) {
  if (f == FormField::DbPassword) return true;
  if (f == FormField::DryRun) return false;
  return app.privacy && f != app.focus;
}

void draw_form(tui::Frame& frame, const App& app, const ProgressState& state) {
  const auto rows = tui::vertical(frame.area(), {Constraint::Length(3), Constraint::Min(1), Constraint::Length(2)});
  render_header(frame, app, HeaderMode::Config, rows[0]);

  const Rect form = rows[1];
  const std::uint16_t visible = form.width > kValueColumn ? static_cast<std::uint16_t>(form.width - kValueColumn) : 0;
  std::vector<Line> lines;
  lines.emplace_back("");
  std::uint16_t cursor_column = 0;
  for (std::size_t i = 0; i < kFieldCount; ++i) {
    const auto f = static_cast<FormField>(i);
    const bool focused = f == app.focus;
    const std::string& value = app.value(f);
    const bool masked = masked_on_form(app, f);
    const ValueUnits units = value_units(value, masked);
    std::size_t skip = 0;
    if (focused) {
      // The cursor in display units; the value scrolls so that the cell
      // under the cursor stays inside the row.
      const std::size_t at = std::min(units.text.size(), masked ? byte_offset(value, app.cursor(f)) : app.cursor(f));
      auto columns = [&](std::size_t from) {
        std::size_t c = 0;
        for (std::size_t k = from; k < at; ++k) c += units.width[k];
        return c;
      };
      if (form.width >= kValueColumn + 1) {
        while (skip < at && columns(skip) + 1 > visible) ++skip;
      }
      cursor_column = static_cast<std::uint16_t>(kValueColumn + columns(skip));
    }
    std::string shown;
    for (std::size_t k = skip; k < units.text.size(); ++k) shown += units.text[k];

    Style row_style;
    if (focused) {
      row_style = Style{.fg = Color::Cyan, .add = Modifier::Bold};
    } else if (app.error_field == f) {
      row_style = Style{.fg = Color::Red};
    }
    lines.push_back(Line({Span(focused ? "> " : "  "), Span(fmt::format("{:<{}}", field_name(f), kLabelWidth)),
                          Span(": "), Span(std::move(shown))},
                         row_style));
  }
  const Rect indented{static_cast<std::uint16_t>(form.x + std::min<std::uint16_t>(2, form.width)), form.y,
                      static_cast<std::uint16_t>(form.width - std::min<std::uint16_t>(2, form.width)), form.height};
  frame.render(Paragraph(std::move(lines)), indented);
  frame.set_cursor(tui::Position{static_cast<std::uint16_t>(form.x + cursor_column),
                                 static_cast<std::uint16_t>(form.y + 1 + index_of(app.focus))});

  render_status_line(frame, app, state, rows[2]);
}

std::string percent3(std::uint16_t percent) { return fmt::format("{:03}", percent); }

void draw_gauges(tui::Frame& frame, const App& app, const Rect& area) {
  const Block box = Block().borders(Borders::Left | Borders::Right | Borders::Bottom);
  frame.render(box, area);
  const auto cols = tui::horizontal(box.inner(area), {Constraint::Min(37), Constraint::Length(3), Constraint::Min(38)});
  const Style unfilled{.fg = Color::DarkGray};
  tui::LineGauge left, right;
  if (app.activity == 2) {
    left = tui::LineGauge().label(Line("Rlbk " + percent3(app.task_percent) + "% ")).ratio(app.task_percent, 100);
    right = tui::LineGauge().label(Line("File " + percent3(app.task_percent) + "% ")).ratio(app.task_percent, 100);
  } else {
    left = tui::LineGauge().label(Line(fmt::format("Stage {}/6 ", app.completed))).ratio(app.completed, 6);
    right = tui::LineGauge().label(Line("Task " + percent3(app.task_percent) + "% ")).ratio(app.task_percent, 100);
  }
  frame.render(left.filled_style(Style{.fg = Color::Cyan}).unfilled_style(unfilled), cols[0]);
  frame.render(right.filled_style(Style{.fg = Color::Green}).unfilled_style(unfilled), cols[2]);
}

void draw_run(tui::Frame& frame, const App& app, const ProgressState& state) {
  const auto rows = tui::vertical(frame.area(), {Constraint::Length(3), Constraint::Length(8), Constraint::Length(2),
                                                 Constraint::Min(1), Constraint::Length(2)});
  render_header(frame, app, state.phase >= 2 ? HeaderMode::Done : HeaderMode::Running, rows[0]);

  std::vector<Line> stages;
  for (std::size_t i = 0; i < kStageCount; ++i) {
    const Marker m = marker(state.stages[i].status);
    stages.push_back(Line({Span(fmt::format(" {} ", m.text), m.style),
                           Span(fmt::format("{}. {}", i + 1, state.stages[i].name))}));
  }
  frame.render(Paragraph(std::move(stages)).block(Block().borders(Borders::Left | Borders::Right | Borders::Bottom)),
               rows[1]);

  draw_gauges(frame, app, rows[2]);

  if (app.log_lines) {
    frame.render(tui::LogPane(*app.log_lines), rows[3], app.log_state);
  }
  render_status_line(frame, app, state, rows[4]);
}

}  // namespace

std::string mask_bytes(std::string_view text) { return std::string(text.size(), '#'); }

std::string mask_visible(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t start = i;
    const char32_t cp = tui::next_code_point(text, i);
    if (is_white_space(cp)) {
      out.append(text.substr(start, i - start));
    } else {
      out += '#';
    }
  }
  return out;
}

void render_header(tui::Frame& frame, const App& app, HeaderMode mode, const Rect& area) {
  static constexpr std::array<std::string_view, 3> kTags = {"[CONFIG", "[RUNNING", "[DONE"};
  const std::string_view tag = kTags[static_cast<std::size_t>(mode)];
  const std::string title = fmt::format("{} v{}", kTitle, kVersion);
  std::string config = "config: " + (app.privacy ? mask_bytes(app.config_path) : app.config_path);
  std::string pkg = "pkg: " + (app.privacy ? mask_bytes(app.pkg_label) : app.pkg_label);
  const std::size_t tag_length = tag.size() + (app.dry_run ? 5 : 1);

  // Room for the two texts; lengths are counted in bytes.
  const std::size_t fixed = 2 + title.size() + tag_length + 9;
  const std::size_t room = area.width > fixed ? area.width - fixed : 0;
  if (config.size() + pkg.size() > room) {
    const std::size_t e = (room > 4 ? room - 4 : 0) / 2;
    if (config.size() > e + 2) config = std::string(cut_bytes(config, e)) + "..";
    const std::size_t r = room > config.size() ? room - config.size() : 0;
    if (pkg.size() > r && r >= 3) pkg = std::string(cut_bytes(pkg, r - 2)) + "..";
  }

  std::vector<Span> spans = {Span(title), Span(" | "), Span(config), Span(" | "), Span(pkg), Span(" | ")};
  if (app.dry_run && !app.reverting) {
    spans.emplace_back(tag);
    spans.emplace_back("|DRY]", Style{.fg = Color::Yellow, .add = Modifier::Bold});
  } else {
    spans.emplace_back(std::string(tag) + (app.dry_run ? "|DRY]" : "]"));
  }
  Style box;
  if (app.reverting) {
    box = kRedBand;
  } else if (app.dry_run) {
    box = Style{.fg = Color::Yellow};
  }
  frame.render(Paragraph({Line(std::move(spans))}).block(Block().borders(Borders::All).style(box)), area);
}

void render_status_line(tui::Frame& frame, const App& app, const ProgressState& state, const Rect& area) {
  Line first;
  std::string second;
  switch (state.phase) {
    case 0: {
      const bool on_dry_run = app.focus == FormField::DryRun;
      if (app.error_message) {
        const FormField f = app.error_field.value_or(FormField::PackagePath);
        first = Line(fmt::format("ERR: {} - {}", field_name(f), *app.error_message),
                     Style{.fg = Color::Red, .bg = Color::DarkGray});
        second = on_dry_run ? kRetryHintsDryRun : kRetryHints;
      } else {
        first = Line(is_true(app.value(FormField::DryRun))
                         ? "[DRY RUN] Simulation only. No filesystem changes will be made."
                         : "Review parameters. Press Enter to validate and start.",
                     kBar);
        second = on_dry_run ? kFormHintsDryRun : kFormHints;
      }
      break;
    }
    case 1: {
      if (app.activity == 2) {
        first = Line("[CRITICAL] BINARY REVERSION IN PROGRESS. DO NOT CLOSE TERMINAL.", kRedBand);
        break;
      }
      std::size_t shown = 0;
      for (std::size_t i = 0; i < kStageCount; ++i) {
        if (state.stages[i].status == StageStatus::running()) {
          shown = i;
          break;
        }
      }
      first = Line(fmt::format("Stage {}: {}", shown + 1, state.stages[shown].name), kBar);
      second = kRunningHints;
      break;
    }
    default: {
      std::string_view text;
      switch (app.outcome) {
        case 0:
          text = app.dry_run ? "[DRY RUN] Simulation complete. No changes applied."
                             : "[SUCCESS] All stages completed. Patch applied successfully.";
          break;
        case 1: text = "[SAFE ABORT] Host filesystem untouched."; break;
        case 2: text = "[ABORTED] Staging cleaned. No persistent changes."; break;
        case 3: text = "[ROLLED BACK] System restored to pre-patch state."; break;
        default: text = "[DONE]"; break;
      }
      first = Line(text, kBar);
      second = kFinishedHints;
      break;
    }
  }
  frame.render(Paragraph({std::move(first), Line(std::move(second))}).style(app.reverting ? kRedBand : kBar), area);
}

void draw(tui::Frame& frame, const App& app, const ProgressState& state) {
  const Rect area = frame.area();
  if (area.width < kMinWidth || area.height < kMinHeight) {
    draw_too_small(frame);
  } else if (app.report_open) {
    draw_viewer(frame, app);
  } else if (state.phase == 0) {
    draw_form(frame, app, state);
  } else {
    draw_run(frame, app, state);
  }
}

}  // namespace qvx::updater
