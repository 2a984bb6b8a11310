#include "tui/terminal.h"

#include <gtest/gtest.h>

#include <termios.h>
#include <unistd.h>

#include "tui/paragraph.h"
#include "tui/test_pty.h"

namespace qvx::tui {
namespace {

using testing::Pty;

// A pipe: a descriptor that is no terminal.
struct Pipe {
  int fds[2] = {-1, -1};
  Pipe() { EXPECT_EQ(::pipe2(fds, O_NONBLOCK), 0); }
  ~Pipe() {
    ::close(fds[0]);
    ::close(fds[1]);
  }
};

TEST(Terminal, SizeOfAPty) {
  Pty pty(100, 30);
  auto size = terminal_size(pty.slave);
  ASSERT_TRUE(size) << size.error();
  EXPECT_EQ(*size, (Size{100, 30}));
  auto term = Terminal::open(pty.slave);
  ASSERT_TRUE(term) << term.error();
  EXPECT_EQ(term->size(), (Size{100, 30}));
  EXPECT_EQ(pty.output(), "");  // opening writes nothing
}

TEST(Terminal, ADescriptorThatIsNoTerminalHasNoSizeAndOpensNothing) {
  Pipe pipe;
  auto size = terminal_size(pipe.fds[1]);
  ASSERT_FALSE(size);
  EXPECT_EQ(size.error(), "Inappropriate ioctl for device (os error 25)");
  auto term = Terminal::open(pipe.fds[1]);
  ASSERT_FALSE(term);
  EXPECT_EQ(term.error(), size.error());
  char c;
  EXPECT_EQ(::read(pipe.fds[0], &c, 1), -1);  // nothing was written before the failure
  // Raw mode on it fails too, and leaves raw mode off.
  EXPECT_FALSE(enable_raw_mode(pipe.fds[1]));
  EXPECT_FALSE(raw_mode_enabled());
}

TEST(Terminal, RawModeIsSetAndTheSavedSettingsRestored) {
  Pty pty;
  termios before{};
  ASSERT_EQ(::tcgetattr(pty.slave, &before), 0);
  ASSERT_TRUE(before.c_lflag & ICANON);

  ASSERT_TRUE(enable_raw_mode(pty.slave));
  EXPECT_TRUE(raw_mode_enabled());
  termios raw{};
  ASSERT_EQ(::tcgetattr(pty.slave, &raw), 0);
  EXPECT_FALSE(raw.c_lflag & (ICANON | ECHO | ISIG | IEXTEN));
  EXPECT_FALSE(raw.c_iflag & (ICRNL | IXON));
  EXPECT_FALSE(raw.c_oflag & OPOST);
  EXPECT_EQ(raw.c_cc[VMIN], 1);
  // Enabling again keeps the settings saved the first time.
  ASSERT_TRUE(enable_raw_mode(pty.slave));

  ASSERT_TRUE(disable_raw_mode());
  EXPECT_FALSE(raw_mode_enabled());
  termios after{};
  ASSERT_EQ(::tcgetattr(pty.slave, &after), 0);
  EXPECT_EQ(after.c_lflag, before.c_lflag);
  EXPECT_EQ(after.c_iflag, before.c_iflag);
  EXPECT_EQ(after.c_oflag, before.c_oflag);
  EXPECT_EQ(after.c_cflag, before.c_cflag);
  EXPECT_TRUE(disable_raw_mode());  // off already: nothing to do
}

TEST(Terminal, ScreenAndCursorSequences) {
  Pty pty;
  auto term = Terminal::open(pty.slave);
  ASSERT_TRUE(term);
  ASSERT_TRUE(term->enter_alternate_screen());
  ASSERT_TRUE(term->hide_cursor());
  ASSERT_TRUE(term->clear());
  ASSERT_TRUE(term->set_cursor_position(Position{4, 2}));
  ASSERT_TRUE(term->show_cursor());
  ASSERT_TRUE(term->leave_alternate_screen());
  EXPECT_EQ(pty.output(), "\x1b[?1049h\x1b[?25l\x1b[2J\x1b[3;5H\x1b[?25h\x1b[?1049l");
}

TEST(Terminal, DroppedWithTheCursorHiddenShowsItAgain) {
  Pty pty;
  {
    auto term = Terminal::open(pty.slave);
    ASSERT_TRUE(term);
    ASSERT_TRUE(term->hide_cursor());
    Terminal moved(std::move(*term));  // only the last owner shows it
  }
  EXPECT_EQ(pty.output(), "\x1b[?25l\x1b[?25h");
}

TEST(Terminal, DrawWritesOnlyWhatChanged) {
  Pty pty(20, 5);
  auto term = Terminal::open(pty.slave);
  ASSERT_TRUE(term);
  ASSERT_TRUE(term->hide_cursor());
  pty.output();

  auto screen = [](const std::string& second) {
    return [second](Frame& f) {
      Paragraph({Line("hello"), Line(second)}).render(f.area(), f.buffer());
    };
  };
  ASSERT_TRUE(term->draw(screen("ab")));
  EXPECT_EQ(pty.output(), "\x1b[1;1Hhello\x1b[2;1Hab");
  EXPECT_EQ(term->front_buffer().row_text(1), "ab                  ");

  ASSERT_TRUE(term->draw(screen("ab")));
  EXPECT_EQ(pty.output(), "");  // the same frame again: not one byte

  ASSERT_TRUE(term->draw(screen("xb")));
  EXPECT_EQ(pty.output(), "\x1b[2;1Hx");

  // A frame that sets the cursor shows it there; one that does not hides it.
  ASSERT_TRUE(term->draw([&](Frame& f) {
    screen("xb")(f);
    f.set_cursor(Position{2, 1});
  }));
  EXPECT_EQ(pty.output(), "\x1b[2;3H\x1b[?25h");
  ASSERT_TRUE(term->draw(screen("xb")));
  EXPECT_EQ(pty.output(), "\x1b[?25l");
}

TEST(Terminal, ANewSizeRedrawsTheWholeFrame) {
  Pty pty(20, 5);
  auto term = Terminal::open(pty.slave);
  ASSERT_TRUE(term);
  auto screen = [](Frame& f) {
    Paragraph({Line("top"), Line("row two")}).render(f.area(), f.buffer());
    f.set_cursor(Position{0, 0});
  };
  ASSERT_TRUE(term->draw(screen));
  pty.output();
  pty.resize(30, 6);
  ASSERT_TRUE(term->draw(screen));
  // The cursor stood at (0, 0), where the frame begins: no move needed there.
  EXPECT_EQ(pty.output(), "\x1b[2Jtop\x1b[2;1Hrow two\x1b[1;1H");
  EXPECT_EQ(term->size(), (Size{30, 6}));
  EXPECT_EQ(term->front_buffer().area(), (Rect{0, 0, 30, 6}));

  // resize() by hand does the same.
  ASSERT_TRUE(term->resize(Size{30, 6}));
  ASSERT_TRUE(term->draw(screen));
  EXPECT_EQ(pty.output(), "\x1b[2Jtop\x1b[2;1Hrow two\x1b[1;1H");
}

TEST(Terminal, DrawFailsWhenTheSizeCannotBeRead) {
  Pty pty;
  auto term = Terminal::open(pty.slave);
  ASSERT_TRUE(term);
  ::close(pty.slave);
  pty.slave = -1;
  auto r = term->draw([](Frame&) {});
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error(), "Bad file descriptor (os error 9)");
}

}  // namespace
}  // namespace qvx::tui
