#include "tui/key.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qvx::tui {

void PrintTo(const Key& key, std::ostream* os) { *os << to_string(key); }

namespace {

using K = KeyCode;
constexpr KeyMod kNone = KeyMod::None, kShift = KeyMod::Shift, kCtrl = KeyMod::Ctrl, kAlt = KeyMod::Alt;

struct Case {
  const char* name;
  std::string bytes;
  std::vector<Key> keys;
};

std::vector<Key> decode(const std::string& bytes) {
  KeyDecoder d;
  std::vector<Key> out;
  d.feed(bytes, out);
  EXPECT_FALSE(d.pending()) << "sequence left open";
  return out;
}

TEST(KeyDecoder, CompleteSequences) {
  const Case cases[] = {
      // Plain bytes.
      {"letter", "a", {Key::character('a')}},
      {"capital", "P", {Key::character('P')}},
      {"space", " ", {Key::character(' ')}},
      {"two letters", "qz", {Key::character('q'), Key::character('z')}},
      {"tab", "\t", {Key::of(K::Tab)}},
      {"carriage return", "\r", {Key::of(K::Enter)}},
      {"line feed", "\n", {Key::of(K::Enter)}},
      {"delete byte", "\x7f", {Key::of(K::Backspace)}},
      {"backspace byte", "\x08", {Key::of(K::Backspace)}},
      {"ctrl+a", "\x01", {Key::character('a', kCtrl)}},
      {"ctrl+c", "\x03", {Key::character('c', kCtrl)}},
      {"ctrl+p", "\x10", {Key::character('p', kCtrl)}},
      {"ctrl+z", "\x1a", {Key::character('z', kCtrl)}},
      {"ctrl+space", std::string("\0", 1), {Key::character(' ', kCtrl)}},
      {"ctrl+backslash", "\x1c", {Key::character('\\', kCtrl)}},
      {"ctrl+underscore", "\x1f", {Key::character('_', kCtrl)}},
      // CSI letters.
      {"up", "\x1b[A", {Key::of(K::Up)}},
      {"down", "\x1b[B", {Key::of(K::Down)}},
      {"right", "\x1b[C", {Key::of(K::Right)}},
      {"left", "\x1b[D", {Key::of(K::Left)}},
      {"home csi", "\x1b[H", {Key::of(K::Home)}},
      {"end csi", "\x1b[F", {Key::of(K::End)}},
      {"backtab", "\x1b[Z", {Key::of(K::BackTab, kShift)}},
      // SS3 forms.
      {"up ss3", "\x1bOA", {Key::of(K::Up)}},
      {"down ss3", "\x1bOB", {Key::of(K::Down)}},
      {"right ss3", "\x1bOC", {Key::of(K::Right)}},
      {"left ss3", "\x1bOD", {Key::of(K::Left)}},
      {"home ss3", "\x1bOH", {Key::of(K::Home)}},
      {"end ss3", "\x1bOF", {Key::of(K::End)}},
      {"f1 ss3", "\x1bOP", {Key::function(1)}},
      {"f2 ss3", "\x1bOQ", {Key::function(2)}},
      {"f3 ss3", "\x1bOR", {Key::function(3)}},
      {"f4 ss3", "\x1bOS", {Key::function(4)}},
      {"ctrl+up ss3 digit", "\x1bO5A", {Key::of(K::Up, kCtrl)}},
      // CSI n ~.
      {"home 1~", "\x1b[1~", {Key::of(K::Home)}},
      {"insert", "\x1b[2~", {Key::of(K::Insert)}},
      {"delete", "\x1b[3~", {Key::of(K::Delete)}},
      {"end 4~", "\x1b[4~", {Key::of(K::End)}},
      {"page up", "\x1b[5~", {Key::of(K::PageUp)}},
      {"page down", "\x1b[6~", {Key::of(K::PageDown)}},
      {"home 7~", "\x1b[7~", {Key::of(K::Home)}},
      {"end 8~", "\x1b[8~", {Key::of(K::End)}},
      {"f1", "\x1b[11~", {Key::function(1)}},
      {"f2", "\x1b[12~", {Key::function(2)}},
      {"f3", "\x1b[13~", {Key::function(3)}},
      {"f4", "\x1b[14~", {Key::function(4)}},
      {"f5", "\x1b[15~", {Key::function(5)}},
      {"f6", "\x1b[17~", {Key::function(6)}},
      {"f7", "\x1b[18~", {Key::function(7)}},
      {"f8", "\x1b[19~", {Key::function(8)}},
      {"f9", "\x1b[20~", {Key::function(9)}},
      {"f10", "\x1b[21~", {Key::function(10)}},
      {"f11", "\x1b[23~", {Key::function(11)}},
      {"f12", "\x1b[24~", {Key::function(12)}},
      // Modifiers in the second parameter.
      {"ctrl+right", "\x1b[1;5C", {Key::of(K::Right, kCtrl)}},
      {"shift+up", "\x1b[1;2A", {Key::of(K::Up, kShift)}},
      {"alt+left", "\x1b[1;3D", {Key::of(K::Left, kAlt)}},
      {"ctrl+shift+end", "\x1b[1;6F", {Key::of(K::End, kCtrl | kShift)}},
      {"ctrl+alt+home", "\x1b[1;7H", {Key::of(K::Home, kCtrl | kAlt)}},
      {"ctrl+delete", "\x1b[3;5~", {Key::of(K::Delete, kCtrl)}},
      {"shift+f1 csi", "\x1b[1;2P", {Key::function(1, kShift)}},
      {"shift+f5", "\x1b[15;2~", {Key::function(5, kShift)}},
      {"ctrl+f12", "\x1b[24;5~", {Key::function(12, kCtrl)}},
      // Alt by an ESC prefix.
      {"alt+x", "\x1bx", {Key::character('x', kAlt)}},
      {"alt+P", "\x1bP", {Key::character('P', kAlt)}},
      {"alt+enter", "\x1b\r", {Key::of(K::Enter, kAlt)}},
      {"alt+backspace", "\x1b\x7f", {Key::of(K::Backspace, kAlt)}},
      {"ctrl+alt+a", "\x1b\x01", {Key::character('a', kCtrl | kAlt)}},
      {"alt+utf8", "\x1b\xc3\xa9", {Key::character(U'\u00e9', kAlt)}},
      {"esc twice then up", "\x1b\x1b[A", {Key::of(K::Esc), Key::of(K::Up)}},
      // UTF-8.
      {"two-byte", "\xc3\xa9", {Key::character(U'\u00e9')}},
      {"cjk", "\xe4\xb8\xad\xe6\x96\x87", {Key::character(U'\u4e2d'), Key::character(U'\u6587')}},
      {"emoji", "\xf0\x9f\x98\x80", {Key::character(U'\U0001F600')}},
      {"stray continuation dropped", "\x80" "a", {Key::character('a')}},
      {"invalid lead dropped", "\xff\xc0" "b", {Key::character('b')}},
      {"cut short by ascii", "\xe4\xb8" "c", {Key::character('c')}},
      {"overlong dropped", "\xe0\x80\x80" "d", {Key::character('d')}},
      {"surrogate dropped", "\xed\xa0\x80" "e", {Key::character('e')}},
      {"beyond U+10FFFF dropped", "\xf4\x90\x80\x80" "f", {Key::character('f')}},
      // Sequences that are no keys are dropped whole.
      {"mouse report", "\x1b[<0;10;5M" "g", {Key::character('g')}},
      {"focus in", "\x1b[I", {}},
      {"unknown tilde", "\x1b[99~", {}},
      {"f13 not known", "\x1b[25~", {}},
      {"escape cut by a control byte", "\x1b[1\r", {Key::of(K::Enter)}},
      {"overlong parameters", "\x1b[" + std::string(100, '1') + "~h", {Key::character('h')}},
      {"keys in a row", "a\x1b[Ab\x1bOPc",
       {Key::character('a'), Key::of(K::Up), Key::character('b'), Key::function(1), Key::character('c')}},
  };
  for (const Case& c : cases) EXPECT_EQ(decode(c.bytes), c.keys) << c.name;
}

struct TimeoutCase {
  const char* name;
  std::string bytes;
  std::vector<Key> before;  // keys before the timeout
  std::vector<Key> after;   // keys the timeout adds
};

TEST(KeyDecoder, OpenSequencesResolveOnTimeout) {
  const TimeoutCase cases[] = {
      {"lone esc", "\x1b", {}, {Key::of(K::Esc)}},
      {"esc twice", "\x1b\x1b", {Key::of(K::Esc)}, {Key::of(K::Esc)}},
      {"alt+[", "\x1b[", {}, {Key::character('[', kAlt)}},
      {"alt+O", "\x1bO", {}, {Key::character('O', kAlt)}},
      {"unfinished csi", "\x1b[1;", {}, {}},
      {"unfinished utf8", "x\xe4\xb8", {Key::character('x')}, {}},
      {"nothing open", "y", {Key::character('y')}, {}},
  };
  for (const TimeoutCase& c : cases) {
    KeyDecoder d;
    std::vector<Key> out;
    d.feed(c.bytes, out);
    EXPECT_EQ(out, c.before) << c.name;
    out.clear();
    d.timeout(out);
    EXPECT_EQ(out, c.after) << c.name;
    EXPECT_FALSE(d.pending()) << c.name;
    // The decoder starts afresh after a timeout.
    out.clear();
    d.feed("\x1b[B", out);
    EXPECT_EQ(out, std::vector<Key>{Key::of(K::Down)}) << c.name;
  }
}

TEST(KeyDecoder, SequenceSplitAcrossReadsStaysOneKey) {
  KeyDecoder d;
  std::vector<Key> out;
  for (char c : std::string("\x1b[1;5C\xe4\xb8\xad")) {
    d.feed(static_cast<unsigned char>(c), out);
  }
  EXPECT_EQ(out, (std::vector<Key>{Key::of(K::Right, kCtrl), Key::character(U'\u4e2d')}));
}

TEST(Key, ToString) {
  EXPECT_EQ(to_string(Key::of(K::Right, kCtrl)), "Ctrl+Right");
  EXPECT_EQ(to_string(Key::character('p', kCtrl)), "Ctrl+p");
  EXPECT_EQ(to_string(Key::function(12, kShift)), "Shift+F12");
  EXPECT_EQ(to_string(Key::character(U'\u4e2d')), "U+4E2D");
  EXPECT_EQ(to_string(Key::of(K::Esc, kNone)), "Esc");
}

}  // namespace
}  // namespace qvx::tui
