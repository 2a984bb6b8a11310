#include "tui/screen_diff.h"

#include <iterator>

#include <fmt/format.h>

namespace qvx::tui {
namespace {

// SGR colour numbers: foreground; the background is ten more.
int sgr_fg(Color c) {
  switch (c) {
    case Color::Default: return 39;
    case Color::Black: return 30;
    case Color::Red: return 31;
    case Color::Green: return 32;
    case Color::Yellow: return 33;
    case Color::Blue: return 34;
    case Color::Magenta: return 35;
    case Color::Cyan: return 36;
    case Color::Gray: return 37;
    case Color::DarkGray: return 90;
    case Color::LightRed: return 91;
    case Color::LightGreen: return 92;
    case Color::LightYellow: return 93;
    case Color::LightBlue: return 94;
    case Color::LightMagenta: return 95;
    case Color::LightCyan: return 96;
    case Color::White: return 97;
  }
  return 39;
}

// The colours and attributes the terminal draws with.
struct Pen {
  Color fg = Color::Default;
  Color bg = Color::Default;
  Modifier modifier = Modifier::None;
  bool operator==(const Pen&) const = default;
};

// One SGR sequence with every parameter that moves `pen` to the cell's.
// Attributes switched off use their own reset codes rather than a full
// reset, which would cost the colours too; 22 ends both bold and dim, so
// whichever of the two stays is switched on again.
void append_sgr(std::string& out, Pen& pen, const Cell& cell) {
  Pen want{cell.fg, cell.bg, cell.modifier};
  if (pen == want) return;
  std::string params;
  auto add = [&](int n) {
    if (!params.empty()) params += ';';
    fmt::format_to(std::back_inserter(params), "{}", n);
  };
  Modifier off = pen.modifier & ~want.modifier;
  Modifier on = want.modifier & ~pen.modifier;
  if ((off & (Modifier::Bold | Modifier::Dim)) != Modifier::None) {
    add(22);
    on |= want.modifier & (Modifier::Bold | Modifier::Dim);
  }
  if (contains(off, Modifier::Italic)) add(23);
  if (contains(off, Modifier::Underlined)) add(24);
  if (contains(off, Modifier::Reversed)) add(27);
  if (contains(on, Modifier::Bold)) add(1);
  if (contains(on, Modifier::Dim)) add(2);
  if (contains(on, Modifier::Italic)) add(3);
  if (contains(on, Modifier::Underlined)) add(4);
  if (contains(on, Modifier::Reversed)) add(7);
  if (want.fg != pen.fg) add(sgr_fg(want.fg));
  if (want.bg != pen.bg) add(sgr_fg(want.bg) + 10);
  out += "\x1b[";
  out += params;
  out += 'm';
  pen = want;
}

// Writes the unchanged cells from the cursor up to column `x` of the same
// row instead of a cursor move, when they are fewer bytes than the move and
// all in the pen's colours: short gaps between changed words then cost a
// few blanks rather than a six-byte move. The screen already shows these
// cells, so writing them again changes nothing.
bool bridge_gap(std::string& out, const Buffer& back, const Position& cursor, std::uint16_t x, const Pen& pen,
                std::size_t move_len) {
  std::size_t bytes = 0;
  for (std::uint16_t gx = cursor.x; gx < x; ++gx) {
    const Cell& c = back.at(gx, cursor.y);
    if (Pen{c.fg, c.bg, c.modifier} != pen) return false;
    bytes += c.symbol.size();
    if (bytes >= move_len) return false;
  }
  for (std::uint16_t gx = cursor.x; gx < x; ++gx) out += back.at(gx, cursor.y).symbol;
  return true;
}

}  // namespace

void append_cursor_move(std::string& out, Position p) {
  fmt::format_to(std::back_inserter(out), "\x1b[{};{}H", p.y + 1, p.x + 1);
}

void append_diff(std::string& out, const Buffer& front, const Buffer& back, std::optional<Position>& cursor) {
  const Rect area = back.area();
  const bool comparable = front.area() == area;
  const Cell blank;
  Pen pen;
  bool wrote = false;
  for (std::uint16_t y = area.y; y < area.bottom(); ++y) {
    for (std::uint16_t x = area.x; x < area.right(); ++x) {
      const Cell& cell = back.at(x, y);
      const Cell& old = comparable ? front.at(x, y) : blank;
      // A covered cell is drawn by the two-column character on its left.
      if (cell == old || cell.covered()) continue;
      Position here{x, y};
      if (cursor != here) {
        std::string move;
        append_cursor_move(move, here);
        bool bridged = cursor && cursor->y == y && cursor->x < x && cursor->x >= area.x &&
                       bridge_gap(out, back, *cursor, x, pen, move.size());
        if (!bridged) out += move;
      }
      append_sgr(out, pen, cell);
      out += cell.symbol;
      wrote = true;
      bool wide = x + 1 < area.right() && back.at(x + 1, y).covered();
      cursor = Position{static_cast<std::uint16_t>(x + (wide ? 2 : 1)), y};
    }
  }
  if (wrote && pen != Pen{}) out += "\x1b[0m";
}

}  // namespace qvx::tui
