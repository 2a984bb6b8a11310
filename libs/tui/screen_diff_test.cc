#include "tui/screen_diff.h"

#include <gtest/gtest.h>

#include <string>

namespace qvx::tui {
namespace {

const Rect kArea{0, 0, 10, 4};

// The bytes for front -> back with the cursor at an unknown place.
std::string diff(const Buffer& front, const Buffer& back, std::optional<Position> cursor = std::nullopt) {
  std::string out;
  append_diff(out, front, back, cursor);
  return out;
}

// A frame with some text and styles, as a screen would draw it.
Buffer sample() {
  Buffer b(kArea);
  b.set_string(0, 0, "title", Style{.fg = Color::Cyan, .add = Modifier::Bold});
  b.set_string(2, 2, "中x", Style{.bg = Color::DarkGray});
  return b;
}

TEST(ScreenDiff, EqualFramesWriteNothing) {
  EXPECT_EQ(diff(sample(), sample()), "");
  EXPECT_EQ(diff(Buffer(kArea), Buffer(kArea)), "");
}

TEST(ScreenDiff, OneChangedCellIsOneMoveAndTheCell) {
  Buffer back = sample();
  back.set_string(7, 3, "z", Style{});
  EXPECT_EQ(diff(sample(), back), "\x1b[4;8Hz");
}

TEST(ScreenDiff, CursorMovesOnlyWhereTheyAreShorter) {
  // Adjacent cells need one move; one unchanged blank between changed cells
  // is written again (1 byte) rather than moved over (6 bytes); six blanks
  // are not shorter than the move; an unchanged cell in other colours would
  // need SGR both ways, so the cursor moves over it.
  Buffer front(kArea);
  front.set_style(Rect{1, 2, 1, 1}, Style{.bg = Color::DarkGray});
  Buffer back = front;
  back.set_string(3, 0, "ab", Style{});
  back.set_string(6, 0, "c", Style{});
  back.set_string(0, 1, "d", Style{});
  back.set_string(7, 1, "e", Style{});
  back.set_string(0, 2, "f", Style{});
  back.set_string(2, 2, "g", Style{});
  struct Case {
    const char* name;
    std::optional<Position> cursor;
    const char* bytes;
  };
  const Case cases[] = {
      {"cursor unknown", std::nullopt, "\x1b[1;4Hab c\x1b[2;1Hd\x1b[2;8He\x1b[3;1Hf\x1b[3;3Hg"},
      {"cursor already there", Position{3, 0}, "ab c\x1b[2;1Hd\x1b[2;8He\x1b[3;1Hf\x1b[3;3Hg"},
  };
  for (const Case& c : cases) EXPECT_EQ(diff(front, back, c.cursor), c.bytes) << c.name;
}

TEST(ScreenDiff, StyleChangesWriteOnlyTheNeededSgr) {
  struct Case {
    const char* name;
    Style before;  // the cell as shown
    Style after;   // the cell as drawn now
    const char* bytes;
  };
  const Case cases[] = {
      // From the default pen: only what the cell has, then back to the defaults.
      {"foreground", {}, {.fg = Color::Red}, "\x1b[1;1H\x1b[31mq\x1b[0m"},
      {"bright foreground and dark-gray background", {}, {.fg = Color::White, .bg = Color::DarkGray},
       "\x1b[1;1H\x1b[97;100mq\x1b[0m"},
      {"bold and reversed", {}, {.add = Modifier::Bold | Modifier::Reversed}, "\x1b[1;1H\x1b[1;7mq\x1b[0m"},
      {"every attribute", {}, {.add = Modifier::Bold | Modifier::Dim | Modifier::Italic | Modifier::Underlined},
       "\x1b[1;1H\x1b[1;2;3;4mq\x1b[0m"},
      // A style back to the default needs no SGR at all: the pen starts there.
      {"to default", {.fg = Color::Green, .add = Modifier::Bold}, {}, "\x1b[1;1Hq"},
  };
  for (const Case& c : cases) {
    Buffer front(kArea), back(kArea);
    front.set_string(0, 0, "q", c.before);
    back.set_string(0, 0, "q", c.after);
    EXPECT_EQ(diff(front, back), c.bytes) << c.name;
  }
}

TEST(ScreenDiff, PenChangesBetweenCellsUseTheirOwnResetCodes) {
  Buffer back(kArea);
  back.set_string(0, 0, "a", Style{.fg = Color::Red, .add = Modifier::Bold | Modifier::Italic});
  back.set_string(1, 0, "b", Style{.fg = Color::Red, .add = Modifier::Italic});        // bold off
  back.set_string(2, 0, "c", Style{.fg = Color::Red, .add = Modifier::Dim});           // italic off, dim on
  back.set_string(3, 0, "d", Style{.fg = Color::Red, .add = Modifier::Bold});          // dim off: 22, then bold
  back.set_string(4, 0, "e", Style{.bg = Color::Blue, .add = Modifier::Bold});         // colours only
  back.set_string(5, 0, "f", Style{.bg = Color::Blue, .add = Modifier::Reversed});
  EXPECT_EQ(diff(Buffer(kArea), back),
            "\x1b[1;1H\x1b[1;3;31ma\x1b[22mb\x1b[23;2mc\x1b[22;1md\x1b[39;44me\x1b[22;7mf\x1b[0m");
}

TEST(ScreenDiff, WideCharactersAreWrittenOnceAndAdvanceTwoColumns) {
  Buffer back(kArea);
  back.set_string(0, 1, "中a", Style{});
  EXPECT_EQ(diff(Buffer(kArea), back), "\x1b[2;1H中a");

  // A wide character replaced by a narrow one: its right half is blanked.
  Buffer narrower = back;
  narrower.set_string(0, 1, "b", Style{});
  EXPECT_EQ(diff(back, narrower), "\x1b[2;1Hb ");
}

TEST(ScreenDiff, CursorEndsAfterTheLastCellWritten) {
  Buffer back(kArea);
  back.set_string(2, 0, "ab中", Style{});
  std::optional<Position> cursor;
  std::string out;
  append_diff(out, Buffer(kArea), back, cursor);
  EXPECT_EQ(cursor, (Position{6, 0}));
}

TEST(ScreenDiff, BuffersOfAnotherSizeDrawEverythingThatIsNotBlank) {
  Buffer back(kArea);
  back.set_string(0, 3, "x", Style{});
  EXPECT_EQ(diff(Buffer(Rect{0, 0, 5, 5}), back), "\x1b[4;1Hx");
}

}  // namespace
}  // namespace qvx::tui
