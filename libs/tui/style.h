// Colours, text attributes and styles of terminal cells.
#pragma once

#include <cstdint>
#include <optional>

namespace qvx::tui {

// The terminal's default colour and its 16 named colours. Gray is the normal
// white (SGR 37), White the bright one (SGR 97) and DarkGray bright black
// (SGR 90); what the terminal shows for each depends on its palette.
enum class Color : std::uint8_t {
  Default,
  Black,
  Red,
  Green,
  Yellow,
  Blue,
  Magenta,
  Cyan,
  Gray,
  DarkGray,
  LightRed,
  LightGreen,
  LightYellow,
  LightBlue,
  LightMagenta,
  LightCyan,
  White,
};

// Text attributes, combined as a bit set. Reversed swaps the foreground and
// background colours.
enum class Modifier : std::uint8_t {
  None = 0,
  Bold = 1,
  Dim = 2,
  Italic = 4,
  Underlined = 8,
  Reversed = 16,
};

constexpr Modifier operator|(Modifier a, Modifier b) {
  return static_cast<Modifier>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr Modifier operator&(Modifier a, Modifier b) {
  return static_cast<Modifier>(static_cast<std::uint8_t>(a) & static_cast<std::uint8_t>(b));
}
constexpr Modifier operator~(Modifier a) { return static_cast<Modifier>(~static_cast<std::uint8_t>(a) & 0x1f); }
constexpr Modifier& operator|=(Modifier& a, Modifier b) { return a = a | b; }
constexpr Modifier& operator&=(Modifier& a, Modifier b) { return a = a & b; }
// True when `set` holds every attribute of `m`.
constexpr bool contains(Modifier set, Modifier m) { return (set & m) == m; }

// A change laid over cells: the colours it names replace the cell's, the
// others stay (a style naming only a foreground keeps the background below
// it); `add` attributes are switched on and `sub` ones off.
//   Style{.fg = Color::Cyan, .add = Modifier::Bold}
struct Style {
  std::optional<Color> fg{};
  std::optional<Color> bg{};
  Modifier add = Modifier::None;
  Modifier sub = Modifier::None;

  constexpr Style with_fg(Color c) const {
    Style s = *this;
    s.fg = c;
    return s;
  }
  constexpr Style with_bg(Color c) const {
    Style s = *this;
    s.bg = c;
    return s;
  }
  constexpr Style with(Modifier m) const {
    Style s = *this;
    s.add |= m;
    s.sub &= ~m;
    return s;
  }
  constexpr Style without(Modifier m) const {
    Style s = *this;
    s.sub |= m;
    s.add &= ~m;
    return s;
  }
  // This style with `over` laid on top: whatever `over` names wins.
  constexpr Style patch(const Style& over) const {
    Style s;
    s.fg = over.fg ? over.fg : fg;
    s.bg = over.bg ? over.bg : bg;
    s.add = (add & ~over.sub) | over.add;
    s.sub = (sub & ~over.add) | over.sub;
    return s;
  }
  constexpr bool operator==(const Style&) const = default;
};

}  // namespace qvx::tui
