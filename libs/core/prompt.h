// The hidden-input prompt on the controlling terminal.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qvx {

// Writes `prompt` to the controlling terminal, reads one line from it with
// echo off and returns the line without "\n" or "\r\n" (possibly empty).
// Standard input is never read. Echo is restored and a newline written
// before returning. Returns nullopt, silently, when there is no controlling
// terminal, a read fails, the input ends before anything was typed, or a
// signal interrupts the input. While it waits it catches the terminal's
// job-control and termination signals, restores the terminal and then
// delivers each caught signal again under the previous disposition; call
// it before other threads exist.
std::optional<std::string> prompt_password(std::string_view prompt);

}  // namespace qvx
