// The bytes that bring a terminal from one frame to the next.
#pragma once

#include <optional>
#include <string>

#include "tui/buffer.h"
#include "tui/geometry.h"

namespace qvx::tui {

// Appends to `out` the escape sequences and text that turn a screen showing
// `front` into one showing `back`, and nothing when the two are equal. Only
// the cells that differ are written, each preceded by a cursor move unless
// the cursor already stands there (or the unchanged cells before it on the
// same row, in the colours in use, are fewer bytes than the move), and with
// only the SGR parameters that change the colours or attributes in use. The
// terminal's colours and attributes are taken to be the defaults at the
// start, and are reset to them at the end when anything was written.
// `cursor` is where the terminal's cursor stands (none when unknown) and is
// updated. Buffers of different areas: `back` is compared with a blank
// screen.
void append_diff(std::string& out, const Buffer& front, const Buffer& back, std::optional<Position>& cursor);

// Appends the cursor move to (x, y), zero-based: "ESC [ y+1 ; x+1 H".
void append_cursor_move(std::string& out, Position p);

}  // namespace qvx::tui
