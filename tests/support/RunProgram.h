#pragma once
// Runs a program of the system (build/<preset>/bin/NAME) the way the
// end-to-end tests do: headless, by input script, in a directory of its own.
//
//   support::RunOptions options;
//   options.script = "shot pic.png\nkey Enter\n";
//   options.dir = support::FreshRunDir();   // a copy of the data files
//   support::RunResult run = support::RunProgram("smoke", options);
//   EXPECT_EQ(run.exit_code, 0) << run.err;
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace support {

struct RunOptions {
  std::vector<std::string> args;
  std::string dir;                 // working directory; empty: the current one
  std::optional<std::string> script;  // written to a file and passed as TARNO_INPUT
  std::string input;               // standard input
  // Settings on top of the test's environment (TARNO_VIDEO=headless unless
  // given here); an empty value removes the variable.
  std::map<std::string, std::string> env;
  int timeout_s = 120;
};

struct RunResult {
  int exit_code = -1;  // -1 when it did not exit by itself
  int signal = 0;      // the signal that ended it, if one did
  bool timed_out = false;
  std::string out, err;
};

RunResult RunProgram(const std::string& name, const RunOptions& options);

// A new temporary directory holding copies of the run directory's files
// (the data files the programs read) but the slideshow's pictures, so that
// a test sees only the pictures it makes. Removed when the test program ends.
std::string FreshRunDir();
// The same with the slideshow's pictures: the run directory as built.
std::string FreshRunDirWithPictures();
// A new empty temporary directory, removed when the test program ends.
std::string TempDir();

}  // namespace support
