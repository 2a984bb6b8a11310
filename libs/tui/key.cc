#include "tui/key.h"

#include <charconv>

#include <fmt/format.h>

namespace qvx::tui {
namespace {

// Parameter bytes kept for one sequence; real keys need a handful.
constexpr std::size_t kMaxParams = 32;

// xterm encodes modifiers as 1 + a bit set (Shift 1, Alt 2, Ctrl 4, Meta 8).
KeyMod modifiers_from(unsigned value) {
  if (value < 2) return KeyMod::None;
  unsigned bits = value - 1;
  KeyMod m = KeyMod::None;
  if (bits & 1) m |= KeyMod::Shift;
  if (bits & 2) m |= KeyMod::Alt;
  if (bits & 4) m |= KeyMod::Ctrl;
  return m;
}

// The numbers of "1;5": absent ones are 0.
void parse_params(std::string_view params, unsigned& first, unsigned& second) {
  first = second = 0;
  std::size_t semi = params.find(';');
  std::string_view a = params.substr(0, semi);
  std::string_view b = semi == std::string_view::npos ? std::string_view{} : params.substr(semi + 1);
  std::size_t semi2 = b.find(';');
  b = b.substr(0, semi2);
  std::from_chars(a.data(), a.data() + a.size(), first);
  std::from_chars(b.data(), b.data() + b.size(), second);
}

bool only_digits_and_semicolons(std::string_view s) {
  for (char c : s) {
    if ((c < '0' || c > '9') && c != ';') return false;
  }
  return true;
}

// The keys both CSI and SS3 send with one final letter.
bool letter_key(unsigned char final, KeyMod mods, Key& key) {
  switch (final) {
    case 'A': key = Key::of(KeyCode::Up, mods); return true;
    case 'B': key = Key::of(KeyCode::Down, mods); return true;
    case 'C': key = Key::of(KeyCode::Right, mods); return true;
    case 'D': key = Key::of(KeyCode::Left, mods); return true;
    case 'H': key = Key::of(KeyCode::Home, mods); return true;
    case 'F': key = Key::of(KeyCode::End, mods); return true;
    case 'P': key = Key::function(1, mods); return true;
    case 'Q': key = Key::function(2, mods); return true;
    case 'R': key = Key::function(3, mods); return true;
    case 'S': key = Key::function(4, mods); return true;
    default: return false;
  }
}

// "CSI n ~" keys.
bool tilde_key(unsigned n, KeyMod mods, Key& key) {
  switch (n) {
    case 1:
    case 7: key = Key::of(KeyCode::Home, mods); return true;
    case 2: key = Key::of(KeyCode::Insert, mods); return true;
    case 3: key = Key::of(KeyCode::Delete, mods); return true;
    case 4:
    case 8: key = Key::of(KeyCode::End, mods); return true;
    case 5: key = Key::of(KeyCode::PageUp, mods); return true;
    case 6: key = Key::of(KeyCode::PageDown, mods); return true;
    default: break;
  }
  // F1-F5 are 11-15, F6-F10 17-21, F11 and F12 23 and 24: xterm skips 16 and 22.
  if (n >= 11 && n <= 15) {
    key = Key::function(static_cast<std::uint8_t>(n - 10), mods);
    return true;
  }
  if (n >= 17 && n <= 21) {
    key = Key::function(static_cast<std::uint8_t>(n - 11), mods);
    return true;
  }
  if (n == 23 || n == 24) {
    key = Key::function(static_cast<std::uint8_t>(n - 12), mods);
    return true;
  }
  return false;
}

}  // namespace

void KeyDecoder::feed(std::string_view bytes, std::vector<Key>& out) {
  for (char c : bytes) feed(static_cast<unsigned char>(c), out);
}

void KeyDecoder::feed(unsigned char b, std::vector<Key>& out) {
  switch (state_) {
    case State::Ground:
      if (b == 0x1b) {
        state_ = State::Escape;
      } else {
        ground(b, KeyMod::None, out);
      }
      return;
    case State::Escape:
      if (b == '[' || b == 'O') {
        state_ = b == '[' ? State::Csi : State::Ss3;
        params_.clear();
        overflow_ = false;
      } else if (b == 0x1b) {
        // Esc pressed twice: the first stands alone, the second may begin a sequence.
        out.push_back(Key::of(KeyCode::Esc));
      } else {
        state_ = State::Ground;
        ground(b, KeyMod::Alt, out);
      }
      return;
    case State::Csi:
    case State::Ss3: {
      const bool csi = state_ == State::Csi;
      const bool param = csi ? (b >= 0x20 && b <= 0x3f) : ((b >= '0' && b <= '9') || b == ';');
      if (param) {
        if (params_.size() < kMaxParams) {
          params_ += static_cast<char>(b);
        } else {
          overflow_ = true;
        }
        return;
      }
      state_ = State::Ground;
      if (b >= 0x40 && b <= 0x7e) {
        if (!overflow_) csi ? csi_final(b, out) : ss3_final(b, out);
        return;
      }
      // Not part of any sequence: the open one is dropped and the byte
      // starts afresh.
      feed(b, out);
      return;
    }
    case State::Utf8:
      if (b >= lo_ && b <= hi_) {
        cp_ = (cp_ << 6) | (b & 0x3f);
        lo_ = 0x80;
        hi_ = 0xbf;
        if (--utf8_left_ == 0) {
          state_ = State::Ground;
          out.push_back(Key::character(cp_, utf8_mods_));
        }
        return;
      }
      state_ = State::Ground;
      feed(b, out);
      return;
  }
}

void KeyDecoder::ground(unsigned char b, KeyMod mods, std::vector<Key>& out) {
  switch (b) {
    case 0x09: out.push_back(Key::of(KeyCode::Tab, mods)); return;
    case 0x0d:
    case 0x0a: out.push_back(Key::of(KeyCode::Enter, mods)); return;
    case 0x7f:
    case 0x08: out.push_back(Key::of(KeyCode::Backspace, mods)); return;
    case 0x00: out.push_back(Key::character(' ', mods | KeyMod::Ctrl)); return;
    default: break;
  }
  if (b >= 0x01 && b <= 0x1a) {
    out.push_back(Key::character(U'a' + (b - 0x01), mods | KeyMod::Ctrl));
    return;
  }
  if (b >= 0x1c && b <= 0x1f) {
    static constexpr char32_t kPunct[] = {U'\\', U']', U'^', U'_'};
    out.push_back(Key::character(kPunct[b - 0x1c], mods | KeyMod::Ctrl));
    return;
  }
  if (b < 0x80) {
    out.push_back(Key::character(b, mods));
    return;
  }
  // A UTF-8 lead byte; the ranges of the second byte rule out overlong
  // forms, surrogates and code points past U+10FFFF.
  lo_ = 0x80;
  hi_ = 0xbf;
  if (b >= 0xc2 && b <= 0xdf) {
    utf8_left_ = 1;
    cp_ = b & 0x1f;
  } else if (b >= 0xe0 && b <= 0xef) {
    utf8_left_ = 2;
    cp_ = b & 0x0f;
    if (b == 0xe0) lo_ = 0xa0;
    if (b == 0xed) hi_ = 0x9f;
  } else if (b >= 0xf0 && b <= 0xf4) {
    utf8_left_ = 3;
    cp_ = b & 0x07;
    if (b == 0xf0) lo_ = 0x90;
    if (b == 0xf4) hi_ = 0x8f;
  } else {
    return;  // a stray continuation byte or one that never occurs: dropped
  }
  utf8_mods_ = mods;
  state_ = State::Utf8;
}

void KeyDecoder::csi_final(unsigned char final, std::vector<Key>& out) {
  // Private sequences (mouse reports "<...", "?...") and ones with
  // intermediate bytes are not keys.
  if (!only_digits_and_semicolons(params_)) return;
  unsigned first, second;
  parse_params(params_, first, second);
  const KeyMod mods = modifiers_from(second);
  Key key;
  if (final == 'Z') {
    out.push_back(Key::of(KeyCode::BackTab, mods | KeyMod::Shift));
  } else if (final == '~') {
    if (tilde_key(first, mods, key)) out.push_back(key);
  } else if (letter_key(final, mods, key)) {
    out.push_back(key);
  }
}

void KeyDecoder::ss3_final(unsigned char final, std::vector<Key>& out) {
  // Some terminals put a modifier digit in front of the letter ("ESC O 5 C").
  unsigned first, second;
  parse_params(params_, first, second);
  Key key;
  if (letter_key(final, modifiers_from(second != 0 ? second : first), key)) out.push_back(key);
}

void KeyDecoder::timeout(std::vector<Key>& out) {
  switch (state_) {
    case State::Escape: out.push_back(Key::of(KeyCode::Esc)); break;
    case State::Csi:
      if (params_.empty() && !overflow_) out.push_back(Key::character('[', KeyMod::Alt));
      break;
    case State::Ss3:
      if (params_.empty() && !overflow_) out.push_back(Key::character('O', KeyMod::Alt));
      break;
    case State::Ground:
    case State::Utf8: break;
  }
  state_ = State::Ground;
}

std::string to_string(const Key& key) {
  std::string out;
  if (has(key.mods, KeyMod::Ctrl)) out += "Ctrl+";
  if (has(key.mods, KeyMod::Alt)) out += "Alt+";
  if (has(key.mods, KeyMod::Shift)) out += "Shift+";
  switch (key.code) {
    case KeyCode::Char:
      if (key.ch > 0x20 && key.ch < 0x7f) {
        out += static_cast<char>(key.ch);
      } else {
        out += fmt::format("U+{:04X}", static_cast<std::uint32_t>(key.ch));
      }
      break;
    case KeyCode::Enter: out += "Enter"; break;
    case KeyCode::Tab: out += "Tab"; break;
    case KeyCode::BackTab: out += "BackTab"; break;
    case KeyCode::Backspace: out += "Backspace"; break;
    case KeyCode::Delete: out += "Delete"; break;
    case KeyCode::Insert: out += "Insert"; break;
    case KeyCode::Esc: out += "Esc"; break;
    case KeyCode::Left: out += "Left"; break;
    case KeyCode::Right: out += "Right"; break;
    case KeyCode::Up: out += "Up"; break;
    case KeyCode::Down: out += "Down"; break;
    case KeyCode::Home: out += "Home"; break;
    case KeyCode::End: out += "End"; break;
    case KeyCode::PageUp: out += "PageUp"; break;
    case KeyCode::PageDown: out += "PageDown"; break;
    case KeyCode::F: out += fmt::format("F{}", key.f); break;
  }
  return out;
}

}  // namespace qvx::tui
