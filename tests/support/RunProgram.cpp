/*
 * Starts a built program as a child with its three standard streams on pipes, then feeds its input
 * and collects its output in one poll loop until both output pipes close or the deadline passes.
 * The result is filled from the wait status afterwards. Scripts and run directories live in
 * temporary directories that a single static list removes when the test program exits.
 */
#include "tests/support/RunProgram.h"

#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace support {
namespace fs = std::filesystem;
namespace {

// Temporary directories live until the test program ends.
struct TempDirs {
  std::vector<fs::path> dirs;
  ~TempDirs() {
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    for (const fs::path& dir : dirs) fs::remove_all(dir, ignored);
  }
};
TempDirs& Dirs() {
  static TempDirs dirs;
  return dirs;
}

}  // namespace

std::string TempDir() {
  // mkdtemp overwrites the X's in place, so pattern holds the real name afterwards.
  std::string pattern = (fs::temp_directory_path() / "tarno-test-XXXXXX").string();
  if (!mkdtemp(pattern.data())) return {};
  Dirs().dirs.emplace_back(pattern);
  return pattern;
}

namespace {
std::string CopyOfRunDir(bool pictures) {
  std::string dir = TempDir();
  for (const auto& entry : fs::directory_iterator(TARNO_RUN_DIR)) {
    if (!entry.is_regular_file()) continue;
    if (!pictures && entry.path().extension() == ".O3D") continue;
    fs::copy_file(entry.path(), fs::path(dir) / entry.path().filename());
  }
  return dir;
}
}  // namespace

std::string FreshRunDir() { return CopyOfRunDir(false); }
std::string FreshRunDirWithPictures() { return CopyOfRunDir(true); }

RunResult RunProgram(const std::string& name, const RunOptions& options) {
  RunResult result;
  std::string program = std::string(TARNO_BIN_DIR) + "/" + name;
  std::string script_path;
  if (options.script) {
    script_path = TempDir() + "/input.txt";
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before the child starts.
    std::ofstream(script_path, std::ios::binary) << *options.script;
  }
  int in[2], out[2], err[2];
  if (pipe(in) != 0 || pipe(out) != 0 || pipe(err) != 0) return result;
  pid_t child = fork();
  if (child == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);  // never outlive a test that died
    dup2(in[0], STDIN_FILENO);
    dup2(out[1], STDOUT_FILENO);
    dup2(err[1], STDERR_FILENO);
    // The duplicates on 0, 1 and 2 remain. A copy of in[1] left open here would keep the program
    // from ever seeing the end of its input.
    for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) close(fd);
    setenv("TARNO_VIDEO", "headless", 1);
    unsetenv("TARNO_INPUT");
    if (!script_path.empty()) setenv("TARNO_INPUT", script_path.c_str(), 1);
    // Applied after the defaults above, so a test can replace or remove TARNO_VIDEO and
    // TARNO_INPUT too.
    for (const auto& [key, value] : options.env) {
      if (value.empty()) unsetenv(key.c_str());
      else setenv(key.c_str(), value.c_str(), 1);
    }
    if (!options.dir.empty() && chdir(options.dir.c_str()) != 0) _exit(126);
    std::vector<char*> argv;
    argv.push_back(program.data());
    for (const std::string& arg : options.args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    // Reached only when execv fails; the caller then sees exit code 127, or 126 when the directory
    // could not be entered.
    _exit(127);
  }
  // The parent must drop the child's ends: while it held out[1] or err[1] itself, read would never
  // report end of file.
  close(in[0]);
  close(out[1]);
  close(err[1]);
  // Standard input is written as it is taken, so a long input cannot block us.
  std::size_t written = 0;
  int in_fd = in[1];
  // Closing at once gives the program an immediate end of input.
  if (options.input.empty()) {
    close(in_fd);
    in_fd = -1;
  }
  // Writing to a program that has closed its input then fails with an error, handled below,
  // instead of killing the test process.
  signal(SIGPIPE, SIG_IGN);
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(options.timeout_s);
  bool out_open = true, err_open = true;
  while (out_open || err_open) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      result.timed_out = true;
      kill(child, SIGKILL);
      break;
    }
    pollfd fds[3] = {{out[0], static_cast<short>(out_open ? POLLIN : 0), 0},
                     {err[0], static_cast<short>(err_open ? POLLIN : 0), 0},
                     {in_fd, POLLOUT, 0}};
    // An interrupted poll starts over with the remaining time computed afresh.
    if (poll(fds, in_fd >= 0 ? 3 : 2, static_cast<int>(left.count())) < 0) continue;
    char buffer[65536];
    for (int i = 0; i < 2; ++i) {
      if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      ssize_t got = read(fds[i].fd, buffer, sizeof buffer);
      if (got <= 0) {
        (i == 0 ? out_open : err_open) = false;
      } else {
        (i == 0 ? result.out : result.err).append(buffer, static_cast<std::size_t>(got));
      }
    }
    if (in_fd >= 0 && (fds[2].revents & (POLLOUT | POLLERR | POLLHUP))) {
      ssize_t put = write(in_fd, options.input.data() + written, options.input.size() - written);
      if (put > 0) written += static_cast<std::size_t>(put);
      if (put < 0 || written == options.input.size()) {
        close(in_fd);
        in_fd = -1;
      }
    }
  }
  if (in_fd >= 0) close(in_fd);
  close(out[0]);
  close(err[0]);
  int status = 0;
  // Also reaps a child killed at the deadline, which leaves exit_code at -1 and sets signal to
  // SIGKILL.
  waitpid(child, &status, 0);
  if (WIFEXITED(status)) result.exit_code = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
  return result;
}

}  // namespace support
