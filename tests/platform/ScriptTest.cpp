/*
 * Plays input scripts against the keyboard, mouse and console calls and checks which calls count
 * as waiting, since a script hands over its events at waits. A blocking read such as ReadKey,
 * ReadLn or a mouse status read is a wait at once; KeyPressed becomes one after a delay, after a
 * frame is shown, or when it is polled long enough. The script, its clock and the card are shared
 * by the whole process, so the fixture resets the script before and after a test. Reading past the
 * end of a script ends the process with code 3.
 */
#include "platform/input/Script.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/display/Display.h"
#include "platform/dos/Console.h"
#include "platform/input/Keyboard.h"
#include "platform/input/Mouse.h"
#include "platform/video/VideoCard.h"

namespace {

class ScriptTest : public ::testing::Test {
 protected:
  void SetUp() override { script::Reset(); }
  void TearDown() override { script::Reset(); }

  // A failed assertion here leaves this helper but not the test that called it, which then runs on
  // with whatever script was there before.
  void Load(const std::string& text) {
    std::string error;
    ASSERT_TRUE(script::Load(text, &error)) << error;
  }
  // The cast through unsigned char keeps codes above 127 positive: ä must compare as 0x84, not as
  // a negative char. Asking for more keys than the script holds ends the test process.
  static std::vector<int> ReadKeys(int count) {
    std::vector<int> keys;
    for (int i = 0; i < count; ++i) keys.push_back(static_cast<unsigned char>(crt::ReadKey()));
    return keys;
  }
  // Function 3 reads position and buttons. As this is a wait, two calls in a row may give
  // different states.
  static mouse::Regs MouseState() {
    mouse::Regs regs;
    regs.ax = 3;
    mouse::Int33(regs);
    return regs;
  }
};

TEST_F(ScriptTest, KeyNamesGiveTheirDosCodes) {
  struct Case {
    const char* line;
    std::vector<int> codes;
  };
  // Names ignore case ("enter"), single characters keep it ("E"). Extended keys give 0 and then a
  // scan code, and UTF-8 text arrives as code page 437, so "Größe" has five codes.
  const std::vector<Case> cases = {
      {"key Enter", {13}},      {"key Backspace", {8}}, {"key Esc", {27}},     {"key Tab", {9}},
      {"key Up", {0, 72}},      {"key Down", {0, 80}},  {"key Left", {0, 75}}, {"key Right", {0, 77}},
      {"key Home", {0, 71}},    {"key End", {0, 79}},   {"key PgUp", {0, 73}}, {"key PgDn", {0, 81}},
      {"key Ins", {0, 82}},     {"key Del", {0, 83}},   {"key F1", {0, 59}},   {"key F10", {0, 68}},
      {"key enter", {13}},      {"key a", {'a'}},       {"key E", {'E'}},      {"key  ", {' '}},
      {"key #", {'#'}},         {"key ä", {0x84}},      {"key ß", {0xE1}},
      {"text Größe", {'G', 'r', 0x94, 0xE1, 'e'}},      {"text a b ", {'a', ' ', 'b', ' '}},
  };
  for (const Case& c : cases) {
    Load(c.line);
    EXPECT_EQ(ReadKeys(static_cast<int>(c.codes.size())), c.codes) << c.line;
    EXPECT_EQ(script::Remaining(), 0u) << c.line;
  }
}

TEST_F(ScriptTest, AnExtendedKeyIsTwoReadsWithTheKeyPendingBetween) {
  Load("key F3\n");
  EXPECT_EQ(crt::ReadKey(), 0);
  // The 0 has been read and the scan code is still due, so the test answers true without any
  // polling.
  EXPECT_TRUE(crt::KeyPressed());
  EXPECT_TRUE(crt::KeyPressed());  // does not consume
  EXPECT_EQ(crt::ReadKey(), crt::scan::F3);
}

TEST_F(ScriptTest, AFlushOfTheKeyBufferNeverEatsAScriptedKey) {
  Load("key x\n");
  while (crt::KeyPressed()) crt::ReadKey();
  // The first test answers false, which ends the loop above before it reads anything.
  EXPECT_EQ(script::Remaining(), 1u);
  EXPECT_EQ(crt::ReadKey(), 'x');
}

TEST_F(ScriptTest, AKeyTestOncePerDrawnFacetNeverEatsAScriptedKey) {
  Load("key x\n");
  for (int facet = 0; facet < 1000; ++facet) {
    // Drawing between two tests starts the count of empty tests again, so even 1000 rounds stay
    // short of the 64 that make a wait.
    video::Card().NoteChange();  // the facet is drawn
    ASSERT_FALSE(crt::KeyPressed()) << facet;
  }
  for (int facet = 0; facet < 1000; ++facet) {
    display::Tick();  // a primitive that changed no pixel counts as drawing too
    ASSERT_FALSE(crt::KeyPressed()) << facet;
  }
  EXPECT_EQ(script::Remaining(), 1u);
}

TEST_F(ScriptTest, APollingLoopGetsTheKeyOnItsSixtyFourthEmptyTest) {
  Load("key x\n");
  // Starts at 1 because the loop counts the tests that answer false: 63 of them, then the 64th
  // answers true.
  int polls = 1;
  while (!crt::KeyPressed()) ++polls;
  EXPECT_EQ(polls, 64);
  EXPECT_EQ(crt::ReadKey(), 'x');
}

TEST_F(ScriptTest, AKeyTestAfterADelayIsAWait) {
  Load("key x\nkey y\n");
  // The call matters and not its length: a delay of 0 is enough.
  crt::Delay(0);
  EXPECT_TRUE(crt::KeyPressed());
  EXPECT_EQ(crt::ReadKey(), 'x');
  EXPECT_FALSE(crt::KeyPressed());  // no delay since the last test
  crt::Delay(10);
  video::Card().NoteChange();  // drawn after the pause: a fill after a flash
  EXPECT_FALSE(crt::KeyPressed());
  // The drawing above cancelled the previous delay; this one has no drawing after it and counts
  // again.
  crt::Delay(10);
  EXPECT_TRUE(crt::KeyPressed());
  EXPECT_EQ(crt::ReadKey(), 'y');
}

TEST_F(ScriptTest, AKeyTestRightAfterAFrameIsShownIsAWait) {
  // The idle takes up the first wait, so a false answer with one event fewer left proves that the
  // test was a wait.
  Load("idle 1\nkey x\n");
  video::VideoCard& card = video::Card();
  card.NoteChange();
  card.SetDisplayStart(0);  // a frame drawn, then shown
  EXPECT_FALSE(crt::KeyPressed()) << "the idle wait passes";
  EXPECT_EQ(script::Remaining(), 1u);
  card.SetDisplayStart(512 * 1024);
  card.NoteChange();  // shown, then drawn on: a render loop, not a wait
  EXPECT_FALSE(crt::KeyPressed());
  EXPECT_FALSE(crt::KeyPressed()) << "no new frame since the last test";
  EXPECT_EQ(script::Remaining(), 1u);
  card.SetDisplayStart(0);
  EXPECT_TRUE(crt::KeyPressed());
  EXPECT_EQ(crt::ReadKey(), 'x');
}

TEST_F(ScriptTest, DelayRunsAVirtualClockHeadless) {
  Load("");
  crt::Delay(250);
  crt::Delay(1);
  // An absolute value, so the clock must be back at 0 after the delays of earlier tests: 250 + 1 =
  // 251.
  EXPECT_EQ(script::ClockMs(), 251u);
}

TEST_F(ScriptTest, AClickHoldsItsButtonUntilTheProgramHasReadItDown) {
  Load("click left\nkey a\nidle 1\nkey b\n");
  // The click comes while the program waits for a key, which is not a
  // mouse read; the key after it follows at the next wait.
  EXPECT_EQ(crt::ReadKey(), 'a');
  mouse::Regs first = MouseState();  // the idle wait: the button is still held
  EXPECT_EQ(first.bx, 1);
  mouse::Regs second = MouseState();  // the next wait releases it
  EXPECT_EQ(second.bx, 0);
  EXPECT_EQ(crt::ReadKey(), 'b');
}

TEST_F(ScriptTest, AClickAtAMouseReadIsSeenByThatRead) {
  Load("move 100 50\nclick right\npress middle\nrelease middle\n");
  EXPECT_EQ(MouseState().cx, 100);
  mouse::Regs down = MouseState();
  // The buttons are bits of bx: left 1, right 2, middle 4.
  EXPECT_EQ(down.bx, 2);
  EXPECT_EQ(down.cx, 100);
  EXPECT_EQ(down.dx, 50);
  EXPECT_EQ(MouseState().bx, 0);  // released at the next wait
  // Unlike a click, press and release are two events of the script, and each is met by a read of
  // its own.
  EXPECT_EQ(MouseState().bx, 4);
  EXPECT_EQ(MouseState().bx, 0);
}

TEST_F(ScriptTest, AnIdleAfterAClickKeepsItsButtonDownForASecondRead) {
  // A cross-hair reads the button once to leave its waiting phase and once
  // more to end the pick.
  Load("click left\nidle 1\nkey a\n");
  EXPECT_EQ(MouseState().bx, 1);
  EXPECT_EQ(MouseState().bx, 1);
  EXPECT_EQ(MouseState().bx, 0);
  // The third read went to the release, so the key is not reached yet, and a single test is no
  // wait.
  EXPECT_FALSE(crt::KeyPressed());
  EXPECT_EQ(crt::ReadKey(), 'a');
}

TEST_F(ScriptTest, IdleLetsWaitsPassWithNothingHandedOver) {
  Load("idle 3\nkey a\nidle 0\nkey b\n");
  // An idle counts as many events as it has waits: 3 + 1 + 0 + 1 = 5.
  EXPECT_EQ(script::Remaining(), 5u);
  int waits = 0;
  while (MouseState().bx == 0 && !crt::KeyPressed()) ++waits;
  // Three mouse reads use up the idle. The fourth reaches the key, which the key test after it
  // reports, so the loop ends with 3 counted.
  EXPECT_EQ(waits, 3);
  EXPECT_EQ(crt::ReadKey(), 'a');
  EXPECT_EQ(crt::ReadKey(), 'b');  // idle 0 passes no wait
}

TEST_F(ScriptTest, MovesAreClampedToTheRanges) {
  Load("move 900 -5\nmove 10 10\n");
  mouse::Regs regs;
  regs.ax = 7;
  regs.cx = 600;  // a minimum above the maximum is swapped
  regs.dx = 20;
  mouse::Int33(regs);
  regs = {};
  regs.ax = 8;
  regs.cx = 30;
  regs.dx = 40;
  mouse::Int33(regs);
  mouse::Regs at = MouseState();
  // The ranges are 20..600 and 30..40, so 900,-5 becomes 600,30 and the later 10,10 becomes 20,30.
  EXPECT_EQ(at.cx, 600);
  EXPECT_EQ(at.dx, 30);
  at = MouseState();
  EXPECT_EQ(at.cx, 20);
  EXPECT_EQ(at.dx, 30);
}

TEST_F(ScriptTest, LinesGoToTheConsoleReader) {
  Load("key n\nline pal256.002\nline Grün\n");
  EXPECT_EQ(crt::ReadKey(), 'n');
  EXPECT_EQ(console::ReadLn(), "pal256.002");
  EXPECT_EQ(console::ReadLn(), "Gr\x81n");
}

TEST_F(ScriptTest, ALineReachedWhileWaitingForAKeyWaitsForTheConsole) {
  Load("line first\nkey k\n");
  EXPECT_EQ(crt::ReadKey(), 'k');
  // ReadKey went past the line to find its key; the line was kept, not dropped.
  EXPECT_EQ(console::ReadLn(), "first");
}

TEST_F(ScriptTest, AShotIsTakenAtTheWaitWhereItIsReached) {
  std::string path = std::filesystem::temp_directory_path() / ("tarno-shot-" + std::to_string(getpid()) + ".png");
  Load("key a\nshot " + path + "\nkey b\n");
  EXPECT_EQ(crt::ReadKey(), 'a');
  EXPECT_FALSE(std::filesystem::exists(path));
  // One wait does both: it takes the picture and goes on to the key behind it.
  EXPECT_EQ(crt::ReadKey(), 'b');
  EXPECT_TRUE(std::filesystem::exists(path));
  std::filesystem::remove(path);
}

TEST_F(ScriptTest, CommentsAndBlankLinesAreNoEvents) {
  Load("# a comment\n\n   # indented comment\r\n  key a  \r\n");
  EXPECT_EQ(script::Remaining(), 1u);
  EXPECT_EQ(crt::ReadKey(), 'a');
}

TEST_F(ScriptTest, SyntaxErrorsNameTheirLineAndChangeNothing) {
  Load("key a\n");
  // Unknown events and names, missing, surplus or malformed arguments, numbers out of range (one
  // too large for 64 bits), and text with no code page 437 form, including bytes that are not
  // UTF-8.
  const char* bad[] = {
      "jump 3",  "key",        "key Enterr", "key ab",     "text",       "move 1",     "move a b",
      "move 1 2 3", "move 99999 0", "press",  "click both", "release up", "shot",       "idle",
      "idle -1", "idle x", "idle 1000001", "idle 99999999999999999999",
      // characters that code page 437 has no glyph for are no keys to type
      "key €", "key 日", "text Preis: 5 €", "text \xFF\xFE",
  };
  for (const char* line : bad) {
    std::string error;
    EXPECT_FALSE(script::Load(std::string("key b\n") + line + "\n", &error)) << line;
    // Searching backwards from position 0 can match at the start alone, so this tests for a
    // prefix. The good first line makes 2 the number to report.
    EXPECT_EQ(error.rfind("line 2:", 0), 0u) << line << ": " << error;
  }
  EXPECT_EQ(crt::ReadKey(), 'a');  // the first script still runs
}

TEST_F(ScriptTest, TheLargestIdleAndCodePage437CharactersAreAccepted) {
  Load("key ä\ntext ß▲\nidle 1000000\n");
  EXPECT_EQ(ReadKeys(3), (std::vector<int>{0x84, 0xE1, 0x1E}));
  EXPECT_EQ(script::Remaining(), 1000000u);
}

// A script file must be a file of a script's size: a device, a directory or
// a named pipe would be read without end, or as nothing, or block the start.
TEST_F(ScriptTest, AScriptFileThatIsNoRegularFileOrTooLargeIsRefused) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("tarno-script-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::string fifo = dir / "pipe", large = dir / "large.txt", fine = dir / "fine.txt";
  // Nothing writes to this pipe, so an ordinary open for reading would hang the test.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  {
    std::ofstream out(large, std::ios::binary);
    // With its newline a line has 1024 bytes, and 8193 of them make 8,389,632, one line over the
    // limit of 8,388,608. They are all comments, so the size is the one reason to refuse the file.
    const std::string line(1023, '#');
    for (int i = 0; i < 8 * 1024 + 1; ++i) out << line << '\n';  // 8 MB and a kilobyte
  }
  std::ofstream(fine) << "key a\n";
  struct Case {
    std::string path, message;
  } cases[] = {
      {"/dev/zero", "/dev/zero is not a regular file"},
      {dir.string(), dir.string() + " is not a regular file"},
      {fifo, fifo + " is not a regular file"},
      {large, large + " is larger than 8 MB"},
      {(dir / "missing").string(), "cannot read " + (dir / "missing").string()},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(script::LoadFile(c.path, &error)) << c.path;
    EXPECT_EQ(error, c.message);
  }
  std::string error;
  EXPECT_TRUE(script::LoadFile(fine, &error)) << error;
  EXPECT_EQ(crt::ReadKey(), 'a');
  std::filesystem::remove_all(dir);
}

using ScriptDeathTest = ScriptTest;

TEST_F(ScriptDeathTest, RunningOutWhileTheProgramWaitsEndsWithCodeThree) {
  struct Case {
    const char* script;
    void (*wait)();
    const char* message;
  };
  // The message names what was waited for. A polling loop could be after either device, so its
  // message names both.
  const Case cases[] = {
      {"key a\n", [] { crt::ReadKey(); crt::ReadKey(); }, "input script has ended while the program waits for a key"},
      {"", [] { MouseState(); }, "input script has ended while the program waits for the mouse"},
      {"", [] { while (!crt::KeyPressed()) {} }, "input script has ended while the program waits for a key or the mouse"},
      {"", [] { console::ReadLn(); }, "input script has ended while the program waits for a console line"},
  };
  for (const Case& c : cases) {
    // Loaded outside EXPECT_EXIT: the child starts with the script in place, and what it consumes
    // does not touch the parent's.
    Load(c.script);
    EXPECT_EXIT(c.wait(), ::testing::ExitedWithCode(3), c.message) << c.script;
  }
}

}  // namespace
