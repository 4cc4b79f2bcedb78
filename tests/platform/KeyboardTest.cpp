// Keys from standard input: the protocol for piping keys into a headless
// program, and a terminal read key by key. Each case runs in a child
// process with its own standard input.
#include "platform/input/Keyboard.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/dos/Console.h"
#include "platform/input/Mouse.h"
#include "platform/input/Script.h"
#include "platform/input/Terminal.h"

namespace {

void StdinFrom(const std::string& bytes) {
  int fds[2];
  if (pipe(fds) != 0) std::_Exit(20);
  if (write(fds[1], bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) std::_Exit(21);
  close(fds[1]);
  dup2(fds[0], STDIN_FILENO);
  close(fds[0]);
}

// A pseudo terminal as standard input; returns the side that types.
int StdinFromTerminal() {
  int master = posix_openpt(O_RDWR | O_NOCTTY);
  if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) std::_Exit(22);
  int slave = open(ptsname(master), O_RDWR | O_NOCTTY);
  if (slave < 0) std::_Exit(23);
  dup2(slave, STDIN_FILENO);
  close(slave);
  return master;
}

void ExpectKeys(const std::vector<int>& want) {
  for (int code : want) {
    int got = static_cast<unsigned char>(crt::ReadKey());
    if (got != code) {
      std::fprintf(stderr, "wanted key %d, got %d\n", code, got);
      std::_Exit(10);
    }
  }
}

TEST(KeyboardDeathTest, PipedBytesAreKeysAndAnExtendedKeyIsNulThenItsScanCode) {
  auto run = [] {
    script::Reset();
    StdinFrom(std::string("a\0H\n\x84\r", 6));
    ExpectKeys({'a', 0});
    if (!crt::KeyPressed()) std::_Exit(11);  // the scan code waits between the two reads
    ExpectKeys({crt::scan::Up, crt::Enter, 0x84, crt::Enter});
    crt::ReadKey();
  };
  EXPECT_EXIT(run(), ::testing::ExitedWithCode(3), "standard input has ended while the program waits for a key");
}

TEST(KeyboardDeathTest, AMouseReadWithoutScriptTakesTheNextPipedKey) {
  auto run = [] {
    script::Reset();
    StdinFrom("x");
    mouse::Regs regs;
    regs.ax = 3;
    mouse::Int33(regs);
    if (regs.bx != 0 || !crt::KeyPressed()) std::_Exit(11);
    ExpectKeys({'x'});
    mouse::Int33(regs);
  };
  EXPECT_EXIT(run(), ::testing::ExitedWithCode(3), "standard input has ended while the program waits for the mouse");
}

TEST(KeyboardDeathTest, ConsoleLinesAndKeysShareStandardInputAndItsEndIsAnEmptyLine) {
  auto run = [] {
    script::Reset();
    StdinFrom("nmein.pal\r\nGr\xc3\xbcn\n");
    ExpectKeys({'n'});
    if (console::ReadLn() != "mein.pal") std::_Exit(11);
    if (console::ReadLn() != "Gr\x81n") std::_Exit(12);
    if (!console::ReadLn().empty()) std::_Exit(13);
    std::_Exit(0);
  };
  EXPECT_EXIT(run(), ::testing::ExitedWithCode(0), "");
}

TEST(KeyboardDeathTest, ATerminalIsReadKeyByKeyWithEscapeSequencesAsExtendedKeys) {
  auto run = [] {
    script::Reset();
    int typist = StdinFromTerminal();
    struct termios before;
    tcgetattr(STDIN_FILENO, &before);
    // The first key puts the terminal into raw mode; what follows is typed
    // only then, so the line discipline never edits it.
    if (write(typist, "q", 1) != 1) std::_Exit(21);
    ExpectKeys({'q'});
    const std::string typed =
        "\x1b[A\x1b[B\x1b[D\x1b[C\x1b[H\x1b[F\x1b[5~\x1b[6~\x1b[2~\x1b[3~"  // cursor block
        "\x1bOP\x1b[15~\x1b[21~\x1b[[A"                                   // F1, F5, F10, F1 (Linux console)
        "\x7f\r\t\xc3\xa4q"                                               // Backspace, Enter, Tab, ä, q
        "\x1bx"                                                           // Esc, then x
        "\x1b[99~z"                                                       // an unknown sequence is dropped
        "\x1b";                                                           // a lone Esc
    if (write(typist, typed.data(), typed.size()) != static_cast<ssize_t>(typed.size())) std::_Exit(21);
    ExpectKeys({0, 72, 0, 80, 0, 75, 0, 77, 0, 71, 0, 79, 0, 73, 0, 81, 0, 82, 0, 83,
                0, 59, 0, 63, 0, 68, 0, 59,
                8, 13, 9, 0x84, 'q', 27, 'x', 'z', 27});
    struct termios during;
    tcgetattr(STDIN_FILENO, &during);
    if (during.c_lflag & (ICANON | ECHO)) std::_Exit(14);  // raw while keys are read
    terminal::Restore();
    struct termios after;
    tcgetattr(STDIN_FILENO, &after);
    if (after.c_lflag != before.c_lflag || after.c_iflag != before.c_iflag) std::_Exit(15);
    std::_Exit(0);
  };
  EXPECT_EXIT(run(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
