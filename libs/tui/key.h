// Key presses and the decoder that turns the terminal's input bytes into
// them (xterm and VT sequences, UTF-8 characters).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qvx::tui {

enum class KeyCode : std::uint8_t {
  Char,  // a character: Key::ch
  Enter,
  Tab,
  BackTab,  // Shift+Tab
  Backspace,
  Delete,
  Insert,
  Esc,
  Left,
  Right,
  Up,
  Down,
  Home,
  End,
  PageUp,
  PageDown,
  F,  // a function key: Key::f is 1 to 12
};

// Modifier keys held with a key, as a bit set.
enum class KeyMod : std::uint8_t { None = 0, Shift = 1, Ctrl = 2, Alt = 4 };

constexpr KeyMod operator|(KeyMod a, KeyMod b) {
  return static_cast<KeyMod>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr KeyMod operator&(KeyMod a, KeyMod b) {
  return static_cast<KeyMod>(static_cast<std::uint8_t>(a) & static_cast<std::uint8_t>(b));
}
constexpr KeyMod& operator|=(KeyMod& a, KeyMod b) { return a = a | b; }
// True when `set` holds `m`.
constexpr bool has(KeyMod set, KeyMod m) { return (set & m) == m; }

// One key press. Ctrl with a letter is the lower-case letter with Ctrl
// (Ctrl+P is Char 'p' + Ctrl); upper-case letters are their own characters
// without Shift.
struct Key {
  KeyCode code = KeyCode::Char;
  char32_t ch = 0;       // for KeyCode::Char
  std::uint8_t f = 0;    // for KeyCode::F
  KeyMod mods = KeyMod::None;

  static constexpr Key character(char32_t c, KeyMod m = KeyMod::None) { return Key{KeyCode::Char, c, 0, m}; }
  static constexpr Key of(KeyCode code, KeyMod m = KeyMod::None) { return Key{code, 0, 0, m}; }
  static constexpr Key function(std::uint8_t n, KeyMod m = KeyMod::None) { return Key{KeyCode::F, 0, n, m}; }

  constexpr bool operator==(const Key&) const = default;
};

// "Ctrl+Right", "Alt+x", "F5", "Char(U+4E2D)" style text, for messages and tests.
std::string to_string(const Key& key);

// Turns input bytes into keys, byte by byte, keeping the part of a sequence
// that is still open. Recognised:
//   0x09 Tab; 0x0d and 0x0a Enter; 0x7f and 0x08 Backspace; 0x01..0x1a
//   Ctrl+a..z; 0x00 Ctrl+Space; 0x1c..0x1f Ctrl+\ ] ^ _
//   ESC [ (CSI): A B C D arrows, H F Home End, Z BackTab, P Q R S F1-F4,
//     and "n~" with n = 1 or 7 Home, 2 Insert, 3 Delete, 4 or 8 End,
//     5 PageUp, 6 PageDown, 11-15 F1-F5, 17-21 F6-F10, 23 F11, 24 F12;
//     a second parameter m gives the modifiers m - 1 (bits Shift 1, Alt 2,
//     Ctrl 4), so CSI 1;5C is Ctrl+Right
//   ESC O (SS3): A B C D, H F, P Q R S (F1-F4), with an optional modifier
//   ESC and any other key: that key with Alt
//   UTF-8 sequences: one Char each; ill-formed bytes are dropped
// Sequences it does not know (mouse, focus, other CSI finals) are dropped
// whole.
class KeyDecoder {
 public:
  // Appends to `out` the keys the byte completes.
  void feed(unsigned char byte, std::vector<Key>& out);
  void feed(std::string_view bytes, std::vector<Key>& out);

  // True while the bytes so far may still be the start of a longer
  // sequence: an ESC, an open escape sequence or part of a UTF-8 character.
  bool pending() const { return state_ != State::Ground; }

  // No more bytes came in time: an ESC alone is Esc, ESC [ is Alt+[ and
  // ESC O is Alt+O; any other open sequence or character is dropped.
  void timeout(std::vector<Key>& out);

 private:
  enum class State : std::uint8_t { Ground, Escape, Csi, Ss3, Utf8 };

  void ground(unsigned char byte, KeyMod mods, std::vector<Key>& out);
  void csi_final(unsigned char final, std::vector<Key>& out);
  void ss3_final(unsigned char final, std::vector<Key>& out);

  State state_ = State::Ground;
  std::string params_;      // CSI parameter and intermediate bytes, or SS3 digits
  bool overflow_ = false;   // the sequence outgrew params_'s limit: dropped at its end
  char32_t cp_ = 0;         // UTF-8: the code point so far
  int utf8_left_ = 0;       // UTF-8: continuation bytes still needed
  unsigned char lo_ = 0x80, hi_ = 0xBF;  // UTF-8: range of the next continuation byte
  KeyMod utf8_mods_ = KeyMod::None;      // UTF-8: Alt when an ESC came first
};

}  // namespace qvx::tui
