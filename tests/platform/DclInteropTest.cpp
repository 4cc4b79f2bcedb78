// Our codec against an independent one: the npm package node-pkware, run
// through its stream interface by Node.js. Skipped where node or npm is
// missing; the package is installed once per build folder.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "tests/support/DclPipe.h"
#include "tests/support/SyntheticPicture.h"

namespace {

namespace fs = std::filesystem;
using dcl_test::Bytes;

// The install step only looks for the package's package.json, so a build folder that already has
// one keeps its installed version when this string changes.
constexpr const char* kPeerPackage = "node-pkware@5.1.0";

// Runs every job of a JSON list: implode (type 0 binary / 1 ASCII, dict in
// bytes) or explode, file to file; a failure leaves OUT.error instead.
constexpr const char* kDriver = R"js(
import fs from 'node:fs'
import { pipeline } from 'node:stream/promises'
import { explode, implode, stream, Compression, DictionarySize } from 'node-pkware'
const dicts = { 1024: DictionarySize.Small, 2048: DictionarySize.Medium, 4096: DictionarySize.Large }
for (const job of JSON.parse(fs.readFileSync(process.argv[2], 'utf8'))) {
  const transform = job.op === 'implode'
    ? implode(job.type === 1 ? Compression.Ascii : Compression.Binary, dicts[job.dict])
    : explode()
  try {
    await pipeline(fs.createReadStream(job.in), stream.through(transform), fs.createWriteStream(job.out))
  } catch (e) {
    fs.writeFileSync(job.out + '.error', String(e))
  }
}
)js";

// Succeeds only on exit status 0, so a command the shell cannot find counts as a failure.
bool Runs(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()) == 0; }

void WriteFile(const fs::path& path, const Bytes& data) {
  std::ofstream f(path, std::ios::binary);
  f.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
}
void WriteFile(const fs::path& path, const std::string& text) {
  std::ofstream f(path, std::ios::binary);
  f << text;
}
// A file that cannot be opened reads as empty, so a result the peer never wrote fails the
// comparison with its non-empty input.
Bytes ReadFile(const fs::path& path) {
  std::ifstream f(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(f), {});
}

// Prepares the Node.js side once per process, then gives each test its own work folder. Tests
// write their input files there, hand a job list to RunPeer and read back what the peer left.
class DclInterop : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!Runs("node --version") || !Runs("npm --version")) {
      skip_ = "node or npm is not installed";
      return;
    }
    // The folder may not exist yet, which weakly_canonical accepts while still resolving the "..".
    peer_ = fs::weakly_canonical(fs::path(TARNO_BIN_DIR) / ".." / "dcl-peer");
    fs::create_directories(peer_);
    // Test processes of one build run side by side: one installs, the others wait.
    const int lock = ::open((peer_ / "install.lock").c_str(), O_CREAT | O_RDWR, 0644);
    ASSERT_GE(lock, 0);
    ::flock(lock, LOCK_EX);
    // Checked only once the lock is held, so a process that waited finds the finished package and
    // does not install it again.
    if (!fs::exists(peer_ / "node_modules" / "node-pkware" / "package.json")) {
      // npm looks upwards for a project folder; a package.json here makes it install into this
      // one.
      WriteFile(peer_ / "package.json", std::string(R"({"private": true})"));
      const std::string install = "cd '" + peer_.string() + "' && npm install --no-audit --no-fund " +
                                  "--loglevel=error " + kPeerPackage + " >npm.log 2>&1";
      install_ok_ = std::system(install.c_str()) == 0;
    }
    // Rewritten on every run, even with the package in place, so that a changed kDriver reaches
    // existing build folders. The lock keeps two processes from writing it at once.
    WriteFile(peer_ / "driver.mjs", std::string(kDriver));
    ::flock(lock, LOCK_UN);
    ::close(lock);
  }

  // A missing tool skips the test, but a failed install fails it. Either way the test body does
  // not run.
  void SetUp() override {
    if (!skip_.empty()) GTEST_SKIP() << skip_;
    ASSERT_TRUE(install_ok_) << "npm could not install " << kPeerPackage << "; see "
                             << (peer_ / "npm.log");
    // Process id and test name keep tests that run side by side apart; removing the folder first
    // clears leftovers from an earlier process with the same id.
    work_ = peer_ / ("work-" + std::to_string(::getpid()) + "-" +
                     testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(work_);
    fs::create_directories(work_);
  }
  // A failed test keeps its folder, with the streams, jobs.json and node.log, for inspection.
  // After a skip work_ is still empty and nothing is removed.
  void TearDown() override {
    if (!work_.empty() && !HasFailure()) fs::remove_all(work_);
  }

  struct Job {
    std::string op;
    unsigned type = 0, dict = 0;
    fs::path in, out;
  };
  // Runs all jobs in one Node.js process. The driver catches a failing transform and leaves an
  // .error file, so a non-zero exit status points to the driver or its setup rather than to one
  // stream.
  void RunPeer(const std::vector<Job>& jobs) {
    std::string json = "[";
    for (const auto& j : jobs) {
      if (json.size() > 1) json += ",";
      // Paths go into the JSON and the shell command unescaped, so the build path must contain no
      // quotes or backslashes.
      json += R"({"op":")" + j.op + R"(","type":)" + std::to_string(j.type) + R"(,"dict":)" +
              std::to_string(j.dict) + R"(,"in":")" + j.in.string() + R"(","out":")" +
              j.out.string() + R"("})";
    }
    WriteFile(work_ / "jobs.json", json + "]");
    const std::string command = "cd '" + peer_.string() + "' && node driver.mjs '" +
                                (work_ / "jobs.json").string() + "' >'" +
                                (work_ / "node.log").string() + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << "see " << (work_ / "node.log");
  }

  struct Input {
    std::string name;
    Bytes data;
    bool every_setting;  // else only binary with 4096 bytes, the pictures' setting
  };
  static std::vector<Input> Inputs() {
    // Text for the coded literals; stretches copied from every distance with
    // every length, between random bytes of every value; a picture.
    std::string text;
    // The fixed seed makes each call return the same bytes.
    std::mt19937 rng(11);
    static const char* words[] = {"Punkt ", "Facette ", "Error -> ", "File nicht gefunden ! ",
                                  "0.5 ", "-12 ", "> ", "# ", "\r\n", "Gouraud ", "x;y;z "};
    while (text.size() < 30000) text += words[rng() % std::size(words)];
    Bytes copies = synthetic::Noise(300, 12);
    while (copies.size() < 60000) {
      // Distances run up to 4200, a little past the largest dictionary of 4096, so some copies lie
      // too far back to be matched whole.
      const std::size_t distance = 1 + rng() % std::min<std::size_t>(copies.size(), 4200);
      const std::size_t length = 2 + rng() % 530;
      // The source index follows the growing size, so a distance shorter than the length repeats:
      // distance 3 and length 8 after "abc" append "abcabcab".
      for (std::size_t i = 0; i < length; ++i) copies.push_back(copies[copies.size() - distance]);
      for (unsigned i = 1 + rng() % 6; i > 0; --i) copies.push_back(static_cast<std::uint8_t>(rng()));
    }
    // Runs of one byte whose ends move from row to row, as on a screen.
    Bytes rows;
    // Row 0 has 100 zeros, a ramp from 7 at x = 100 to 14 at x = 399, twenty 2s and zeros to the
    // end. In row 1 the zeros last one byte longer and the ramp ends one byte earlier.
    for (int y = 0; y < 60; ++y)
      for (int x = 0; x < 800; ++x)
        rows.push_back(static_cast<std::uint8_t>(x < 100 + y % 7 ? 0 : x < 400 - y ? 5 + x / 40 : x < 420 ? 2 : 0));
    return {{"text", Bytes(text.begin(), text.end()), true},
            {"rows", rows, true},
            {"copies", copies, true},
            {"noise", synthetic::Noise(20000, 13), true},
            {"picture", synthetic::Picture(3), false}};
  }
  // Both loops of a test walk these pairs, so the files checked are those the jobs produced: six
  // for most inputs, one for the picture.
  static std::vector<std::pair<unsigned, unsigned>> Settings(const Input& input) {
    if (!input.every_setting) return {{dcl::kBinary, 4096}};
    std::vector<std::pair<unsigned, unsigned>> s;
    for (unsigned type : {dcl::kBinary, dcl::kAscii})
      for (unsigned dict : {1024u, 2048u, 4096u}) s.emplace_back(type, dict);
    return s;
  }
  // Gives names such as "text-1-2048", unique within a test because no two inputs share a name.
  static std::string Name(const Input& input, unsigned type, unsigned dict) {
    return input.name + "-" + std::to_string(type) + "-" + std::to_string(dict);
  }

  static inline std::string skip_;
  // Stays true when the package is already there and no install is run.
  static inline bool install_ok_ = true;
  static inline fs::path peer_;
  fs::path work_;
};

TEST_F(DclInterop, PeerExpandsOurStreams) {
  std::vector<Job> jobs;
  const auto inputs = Inputs();
  for (const auto& input : inputs) {
    for (auto [type, dict] : Settings(input)) {
      Bytes packed;
      ASSERT_EQ(dcl_test::Implode(input.data, packed, type, dict), dcl::kOk);
      const std::string name = Name(input, type, dict);
      WriteFile(work_ / (name + ".imp"), packed);
      // The zeros are placeholders: the driver passes no settings to explode, which takes mode and
      // dictionary size from the stream's two header bytes.
      jobs.push_back({"explode", 0, 0, work_ / (name + ".imp"), work_ / (name + ".out")});
    }
  }
  RunPeer(jobs);
  for (const auto& input : inputs) {
    for (auto [type, dict] : Settings(input)) {
      const std::string name = Name(input, type, dict);
      SCOPED_TRACE(name);
      EXPECT_FALSE(fs::exists(work_ / (name + ".out.error")));
      EXPECT_TRUE(ReadFile(work_ / (name + ".out")) == input.data);
    }
  }
}

// The peer's packed bytes are not compared with ours, since two compressors may choose different
// matches for the same data. Only the mode byte and the expanded result have to agree.
TEST_F(DclInterop, WeExpandPeerStreams) {
  std::vector<Job> jobs;
  const auto inputs = Inputs();
  for (const auto& input : inputs) {
    // Written once per input and read by the jobs of all its settings.
    WriteFile(work_ / (input.name + ".bin"), input.data);
    for (auto [type, dict] : Settings(input)) {
      const std::string name = Name(input, type, dict);
      jobs.push_back({"implode", type, dict, work_ / (input.name + ".bin"), work_ / (name + ".imp")});
    }
  }
  RunPeer(jobs);
  for (const auto& input : inputs) {
    for (auto [type, dict] : Settings(input)) {
      const std::string name = Name(input, type, dict);
      SCOPED_TRACE(name);
      ASSERT_FALSE(fs::exists(work_ / (name + ".imp.error")));
      const Bytes packed = ReadFile(work_ / (name + ".imp"));
      // Guards the access to packed[0] below.
      ASSERT_GE(packed.size(), 2u);
      EXPECT_EQ(packed[0], type);
      Bytes unpacked;
      EXPECT_EQ(dcl_test::Explode(packed, unpacked), dcl::kOk);
      EXPECT_TRUE(unpacked == input.data);
    }
  }
}

}  // namespace
