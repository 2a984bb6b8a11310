// The terminal UI's screens: the too-small notice, the report viewer, the
// settings form and the run view, drawn from the application state and the
// locked progress record.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "app/updater/tui/app.h"
#include "core/progress.h"
#include "tui/frame.h"
#include "tui/geometry.h"

namespace qvx::updater {

// The smallest terminal the screens are drawn on.
inline constexpr std::uint16_t kMinWidth = 80;
inline constexpr std::uint16_t kMinHeight = 24;

// The header's mode tag: "[CONFIG", "[RUNNING", "[DONE".
enum class HeaderMode : std::uint8_t { Config = 0, Running = 1, Done = 2 };

// One frame: chooses the screen (too small, viewer, form for phase 0, run
// view otherwise) and fills it; the terminal cursor shows only on the form,
// at the edit position. Changes nothing and touches no file.
void draw(tui::Frame& frame, const App& app, const ProgressState& state);

// The boxed title line "QVX Updater v0.3.4 | config: ... | pkg: ... | [MODE]",
// with the configuration and package texts shortened to fit, yellow in a
// dry run, a red band while files are being reverted.
void render_header(tui::Frame& frame, const App& app, HeaderMode mode, const tui::Rect& area);

// The two status lines: what the screen is about, and the keys.
void render_status_line(tui::Frame& frame, const App& app, const ProgressState& state, const tui::Rect& area);

// "#" for every byte of the text.
std::string mask_bytes(std::string_view text);

// The text with every character that is not white space replaced by "#".
std::string mask_visible(std::string_view text);

}  // namespace qvx::updater
