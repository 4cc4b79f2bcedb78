/*
 * Points standard output at a temporary file while a callback runs, then compares all that was
 * written with UTF-8 literals.
 */
#include "platform/dos/Console.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace {

// What the console writes to standard output, caught in a temporary file.
std::string Written(void (*write_text)()) {
  std::fflush(stdout);
  FILE* capture = std::tmpfile();
  int saved = dup(STDOUT_FILENO);
  dup2(fileno(capture), STDOUT_FILENO);
  write_text();
  // stdio still holds the text, so it must be flushed before the descriptor is put back.
  std::fflush(stdout);
  dup2(saved, STDOUT_FILENO);
  close(saved);
  std::rewind(capture);
  std::string text;
  for (int ch; (ch = std::fgetc(capture)) != EOF;) text += static_cast<char>(ch);
  std::fclose(capture);
  return text;
}

TEST(Console, WritesCodePage437AsUtf8WithDosLineEnds) {
  EXPECT_EQ(Written([] { console::Write("Start New Palette ? "); }), "Start New Palette ? ");
  // The literal is split after \xE1 because a following e would count as another hex digit.
  EXPECT_EQ(Written([] { console::WriteLn("Gr\x94\xE1" "e \x84\x81\x8E"); }), "Größe äüÄ\n");
  EXPECT_EQ(Written([] { console::Write("a\r\nb\nc\rd\te\a"); }), "a\nb\nc\rd\te\a");
  EXPECT_EQ(Written([] { console::Write("\x1E\x1F\xDB"); }), "▲▼█");
  EXPECT_EQ(Written([] { console::WriteLn(); }), "\n");
}

}  // namespace
