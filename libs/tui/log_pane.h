// The log pane: the newest lines of the log pane's buffer (fed by
// log::PaneLayer) in a rectangle, each coloured by its level, with paging.
#pragma once

#include <cstdint>
#include <optional>

#include "log/pane_layer.h"
#include "tui/block.h"
#include "tui/buffer.h"
#include "tui/geometry.h"

namespace qvx::tui {

// Where the pane looks: at the newest lines, following new ones as they
// come (the default), or paged back to a fixed stretch of older lines that
// stays put while new lines arrive. A page is the number of rows the pane
// had when it was last drawn. Drawing records that, and the lines it shows,
// in the state (hence the mutable fields): a screen that holds its state
// read-only can still draw the pane. Not for use from two threads at once.
class LogPaneState {
 public:
  // One page towards older lines; nothing when all lines fit.
  void page_back();
  // One page towards the newest; reaching them follows new lines again.
  void page_forward();
  // True while the pane shows the newest lines and follows new ones.
  bool following() const { return !bottom_; }

 private:
  friend class LogPane;
  mutable std::optional<std::uint64_t> bottom_;  // sequence number of the last row's line when paged back
  mutable std::uint64_t drawn_bottom_ = 0;       // the last row's line at the last draw
  mutable bool drawn_ = false;                   // some line was drawn
  mutable std::uint16_t page_ = 0;               // rows at the last draw
};

// Draws the lines of `lines` that the state selects, top to bottom in the
// order they were logged, from the area's (or the block's inner) top row;
// each line's text in its level's colour (ERROR Red, WARN Yellow, INFO Cyan,
// DEBUG Green, TRACE Magenta), cut at the right edge. Records the page size
// and the shown lines in the state.
class LogPane {
 public:
  explicit LogPane(const log::PaneBuffer& lines) : lines_(&lines) {}

  LogPane block(Block b) const;
  LogPane style(Style s) const;

  void render(const Rect& area, Buffer& buf, const LogPaneState& state) const;

 private:
  const log::PaneBuffer* lines_;
  std::optional<Block> block_;
  Style style_;
};

// The colour of a level's lines.
Color level_color(log::Level level);

}  // namespace qvx::tui
