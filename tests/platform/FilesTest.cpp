/*
 * These tests run the DOS-style file layer against a real host directory and compare its answers
 * with what the host sees. The first two check name normalising and pattern matching as pure table
 * lookups; the rest use a fixture that moves the process into a fresh directory, so such tests
 * cannot share a process in parallel. A typical test lays out files with host calls, acts through
 * dos functions with names in another case or padding, then reads names, bytes and modes back
 * through the host. Because set-up and checks bypass the layer, it cannot confirm its own
 * mistakes. Injected failures live outside the File objects and are cleared after each test.
 */
#include "platform/dos/Files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/OrdinaryUser.h"

namespace fs = std::filesystem;

namespace {

// Each test works in a fresh directory of its own (the "current
// directory"), inside a parent that stands for the rest of the disk.
class FilesTest : public ::testing::Test {
 protected:
  // The old directory is saved before anything moves, since TearDown has to go back to it.
  void SetUp() override {
    saved_ = fs::current_path();
    // mkdtemp writes the final name over the X's in place, so this must be a writable array and
    // not a pointer to a literal.
    char pattern[] = "/tmp/tarno-files-XXXXXX";
    parent_ = mkdtemp(pattern);
    // The working directory lies one level below the temporary one, so that "../OUTSIDE.DAT" names
    // a place the tests can fill and inspect, and which is still removed afterwards.
    fs::create_directory(parent_ / "cwd");
    fs::current_path(parent_ / "cwd");
  }
  // Clearing the failures first keeps one that a test armed but did not use up, for instance after
  // a failed ASSERT, from hitting the next test. The process then leaves the directory before it
  // is deleted.
  void TearDown() override {
    dos::ClearInjectedFailures();
    fs::current_path(saved_);
    fs::remove_all(parent_);
  }
  // Creates or truncates a file under exactly the host name given, without any upper-casing. The
  // temporary stream is destroyed at the end of the statement, so the bytes are written out before
  // the caller goes on.
  static void Put(const fs::path& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
  }
  // A file that cannot be opened gives an empty string, so an expected non-empty content also
  // proves that the file exists.
  static std::string Get(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Lists every entry of the working directory, links and directories included, in the host's own
  // spelling. Sorting is needed because directory_iterator has no fixed order; it goes by bytes,
  // so "BOX.DAT" comes before "Box.Dat" and that before "box.dat".
  static std::vector<std::string> HostNames() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(".")) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }
  // Collects a whole listing in the order the layer gives it, without sorting, so callers check
  // the order too. The search record carries the search from one call to the next. Any result but
  // kOk ends the loop, so a refused pattern looks like an empty listing here; tests that care call
  // FindFirst themselves.
  std::vector<std::string> Find(const std::string& pattern) {
    std::vector<std::string> names;
    dos::SearchRec rec;
    for (int result = dos::FindFirst(pattern, dos::kArchive, rec); result == dos::kOk; result = dos::FindNext(rec)) {
      EXPECT_EQ(rec.attr, dos::kArchive);
      names.push_back(rec.name);
    }
    return names;
  }

  fs::path saved_, parent_;
};

TEST(FileNames, NormalizeKeepsDosRulesAndRefusesTheRest) {
  struct Case {
    const char* typed;
    const char* dos;  // nullptr: refused
  };
  // The name field holds at most eight characters and the extension three: "12345678.123" just
  // fits, while "123456789.dat" and "name.datx" are one too long and are refused, not cut. Blanks
  // at the end of either field are dropped, but a leading or inner blank refuses the name. Device
  // names are refused in any case and with any extension.
  const Case cases[] = {
      {"foo.dat", "FOO.DAT"},
      {"FOO    .dat", "FOO.DAT"},  // the SaveDat template's blanks before the point
      {"PIC       ", "PIC"},       // OpenPic's blanked extension
      {"abc  .O3D  ", "ABC.O3D"},
      {"pal256.002", "PAL256.002"},
      {"NAME.", "NAME"},
      {"a-b_c!{}.~$%", "A-B_C!{}.~$%"},
      {"12345678.123", "12345678.123"},
      {"*       .dat", nullptr},  // the untouched template
      {"x?.dat", nullptr},
      {"", nullptr},
      {"     ", nullptr},
      {".", nullptr},
      {"..", nullptr},
      {".dat", nullptr},
      {"../outside.dat", nullptr},
      {"sub/file.dat", nullptr},
      {"sub\\file.dat", nullptr},
      {"/etc/passwd", nullptr},
      {"c:file.dat", nullptr},
      {"123456789.dat", nullptr},
      {"name.datx", nullptr},
      {"a b.dat", nullptr},
      {" lead.dat", nullptr},
      {"a.b.c", nullptr},
      {"con", nullptr},
      {"nul.txt", nullptr},
      {"LPT1.DAT", nullptr},
      {"a\tb", nullptr},
      {"semi;.dat", nullptr},
      {"M\x9aLL.DAT", nullptr},  // not ASCII
  };
  for (const Case& c : cases) {
    auto got = dos::NormalizeName(c.typed);
    if (c.dos) {
      // This has to be an ASSERT, because the next line dereferences the optional.
      ASSERT_TRUE(got.has_value()) << '"' << c.typed << '"';
      EXPECT_EQ(*got, c.dos) << '"' << c.typed << '"';
    } else {
      EXPECT_FALSE(got.has_value()) << '"' << c.typed << "\" gave " << got.value_or("");
    }
  }
}

// Name and extension match separately. A '?' may match nothing at the end of its field, so
// "A?.DAT" takes "A.DAT", but it never stands for two characters, so "?.DAT" leaves "AB.DAT". "*"
// has no extension and thus takes just names without one, whereas "*.*" takes those as well.
// Whatever follows a '*' in its field is ignored, which is why "C*E.DAT" takes "CXYZ.DAT". A
// pattern with a path matches nothing.
TEST(FileNames, PatternsMatchAsDosDoes) {
  struct Case {
    const char* pattern;
    const char* name;
    bool match;
  };
  const Case cases[] = {
      {"*.DAT", "CUBE.DAT", true},  {"*.dat", "CUBE.DAT", true},   {"*.DAT", "CUBE.O3D", false},
      {"*", "NOEXT", true},         {"*", "CUBE.DAT", false},      {"*.*", "CUBE.DAT", true},
      {"*.*", "NOEXT", true},       {"?.DAT", "A.DAT", true},      {"?.DAT", "AB.DAT", false},
      {"A?.DAT", "A.DAT", true},    {"C*E.DAT", "CXYZ.DAT", true},  // '*' ends its field
      {"CUBE.D?T", "CUBE.DAT", true}, {"CUBE.D*", "CUBE.D", true}, {"../*.DAT", "CUBE.DAT", false},
  };
  for (const Case& c : cases) EXPECT_EQ(dos::MatchesPattern(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
}

// Follows one file through writing, reading and appending, and contrasts Read, which reports a
// count, with ReadAll, which fails unless it gets the full amount.
TEST_F(FilesTest, WriteAndReadBackWithCounts) {
  dos::File file;
  ASSERT_EQ(file.Rewrite("data.bin"), dos::kOk);
  EXPECT_EQ(HostNames(), std::vector<std::string>{"DATA.BIN"});  // new files get the DOS name
  std::size_t done = 0;
  ASSERT_EQ(file.Write("abcdef", 6, done), dos::kOk);
  EXPECT_EQ(done, 6u);
  EXPECT_EQ(file.Size(), 6u);
  ASSERT_EQ(file.Close(), dos::kOk);

  ASSERT_EQ(file.Reset("Data.Bin"), dos::kOk);
  char buffer[16] = {};
  ASSERT_EQ(file.Read(buffer, 4, done), dos::kOk);
  EXPECT_EQ(std::string(buffer, done), "abcd");
  EXPECT_FALSE(file.Eof());
  // Four of the six bytes are used up, so a request for ten delivers the last two and reports 2 in
  // done.
  ASSERT_EQ(file.Read(buffer, 10, done), dos::kOk);  // a short read with a count is no error
  EXPECT_EQ(std::string(buffer, done), "ef");
  EXPECT_TRUE(file.Eof());
  // From position 1 five bytes are left, exactly what ReadAll asks for. That puts the position at
  // the end, so one byte more cannot be had.
  ASSERT_EQ(file.Seek(1), dos::kOk);
  EXPECT_EQ(file.ReadAll(buffer, 5), dos::kOk);
  EXPECT_EQ(std::string(buffer, 5), "bcdef");
  EXPECT_EQ(file.ReadAll(buffer, 1), dos::kDiskReadError);  // without a count it is error 100
  // Position 6 is the end of the file, so these two bytes extend it from six to eight.
  ASSERT_EQ(file.Seek(6), dos::kOk);
  EXPECT_EQ(file.WriteAll("gh", 2), dos::kOk);  // Reset opens for writing too
  file.Close();
  EXPECT_EQ(Get("DATA.BIN"), "abcdefgh");
}

// The lookup ignores case, but an existing file keeps its host spelling: had Rewrite created
// "STANDARD.PAL" next to "standard.pal", HostNames would show two entries. The last check makes
// sure that a shorter extension is not taken as a match.
TEST_F(FilesTest, ExistingFilesMatchWhateverTheirCase) {
  Put("standard.pal", "old");
  dos::File file;
  ASSERT_EQ(file.Reset("STANDARD.PAL"), dos::kOk);
  file.Close();
  ASSERT_EQ(file.Rewrite("Standard.pal"), dos::kOk);  // truncates the same file
  ASSERT_EQ(file.WriteAll("new", 3), dos::kOk);
  file.Close();
  EXPECT_EQ(HostNames(), std::vector<std::string>{"standard.pal"});
  EXPECT_EQ(Get("standard.pal"), "new");
  EXPECT_TRUE(dos::Exists("STANDARD    .PAL"));
  EXPECT_FALSE(dos::Exists("standard.pa"));
}

TEST_F(FilesTest, ErrorsOfMissingFilesAndUnopenedOnes) {
  dos::File file;
  EXPECT_EQ(file.Reset("missing.dat"), dos::kFileNotFound);
  EXPECT_FALSE(file.IsOpen());
  // The count starts at 7 so that the check for 0 shows that Read sets it even when no file is
  // open.
  std::size_t done = 7;
  char byte = 0;
  EXPECT_EQ(file.Read(&byte, 1, done), dos::kFileNotOpen);
  EXPECT_EQ(done, 0u);
  EXPECT_EQ(file.Write(&byte, 1, done), dos::kFileNotOpen);
  EXPECT_EQ(file.Close(), dos::kFileNotOpen);
  EXPECT_EQ(dos::Erase("missing.dat"), dos::kFileNotFound);
  EXPECT_EQ(dos::Rename("missing.dat", "other.dat"), dos::kFileNotFound);
}

// Names that are not plain DOS names and links that lead out of the directory are refused with
// different errors. In both cases the file in the parent must keep its bytes.
TEST_F(FilesTest, RefusedNamesTouchNothingOutside) {
  Put(parent_ / "OUTSIDE.DAT", "keep");
  // One link is absolute and the other relative, so a check of the link's text for a leading slash
  // would not be enough.
  fs::create_symlink(parent_ / "OUTSIDE.DAT", "LINK.DAT");
  fs::create_symlink("../OUTSIDE.DAT", "REL.DAT");
  dos::File file;
  // "../OUTSIDE.DAT" does exist on the host, yet the answer is kPathNotFound: the form of the name
  // decides, not what lies behind it.
  for (const char* name : {"../outside.dat", "../OUTSIDE.DAT", "/tmp/x.dat", "c:x.dat", "*.dat", ""}) {
    EXPECT_EQ(file.Reset(name), dos::kPathNotFound) << name;
    EXPECT_EQ(file.Rewrite(name), dos::kPathNotFound) << name;
    EXPECT_EQ(dos::Erase(name), dos::kPathNotFound) << name;
  }
  // These names are well formed and their entries exist, so the error is kAccessDenied. Exists
  // still answers false, in line with Reset, which cannot open them.
  for (const char* name : {"link.dat", "rel.dat"}) {
    EXPECT_EQ(file.Reset(name), dos::kAccessDenied) << name;
    EXPECT_EQ(file.Rewrite(name), dos::kAccessDenied) << name;
    EXPECT_EQ(dos::Erase(name), dos::kAccessDenied) << name;
    EXPECT_EQ(dos::Rename(name, "moved.dat"), dos::kAccessDenied) << name;
    EXPECT_FALSE(dos::Exists(name));
  }
  // The source is missing and the target is refused; the refused target is what gets reported.
  EXPECT_EQ(dos::Rename("nothing.dat", "../x.dat"), dos::kPathNotFound);
  EXPECT_EQ(Get(parent_ / "OUTSIDE.DAT"), "keep");
  EXPECT_TRUE(fs::is_symlink("LINK.DAT"));
  EXPECT_TRUE(Find("*.*").empty());
}

TEST_F(FilesTest, OnlyRegularFilesAndLinksBesideThemCount) {
  Put("REAL.DAT", "real");
  fs::create_symlink("REAL.DAT", "ALIAS.DAT");
  fs::create_directory("SUB.DAT");
  // Opening a FIFO for reading normally waits until a writer comes, so a plain open in Reset would
  // stop the whole test run here.
  ASSERT_EQ(mkfifo("PIPE.DAT", 0600), 0);
  dos::File file;
  ASSERT_EQ(file.Reset("alias.dat"), dos::kOk);  // a link to a file of this directory
  char buffer[4];
  EXPECT_EQ(file.ReadAll(buffer, 4), dos::kOk);
  file.Close();
  EXPECT_EQ(file.Reset("sub.dat"), dos::kAccessDenied);
  EXPECT_EQ(file.Reset("pipe.dat"), dos::kAccessDenied);  // and no hang on the FIFO
  EXPECT_EQ(file.Rewrite("pipe.dat"), dos::kAccessDenied);
  EXPECT_EQ(dos::Erase("sub.dat"), dos::kAccessDenied);
  // The listing agrees with Reset: the link that opened is listed, the directory and the FIFO are
  // not.
  EXPECT_EQ(Find("*.DAT"), (std::vector<std::string>{"ALIAS.DAT", "REAL.DAT"}));
}

TEST_F(FilesTest, EraseAndRename) {
  Put("a.dat", "A");
  Put("B.DAT", "B");
  // "b.dat" finds the existing "B.DAT" despite the case. Unlike Replace, Rename does not overwrite
  // a target.
  EXPECT_EQ(dos::Rename("a.dat", "b.dat"), dos::kAccessDenied);  // the target exists
  EXPECT_EQ(dos::Rename("a.dat", "bad name"), dos::kPathNotFound);
  // The blanks before the point are dropped and the host entry gets the normalised name, "C.DAT".
  EXPECT_EQ(dos::Rename("a.dat", "C    .DAT"), dos::kOk);
  EXPECT_EQ(dos::Rename("b.dat", "B.DAT"), dos::kOk);  // to itself
  EXPECT_EQ(HostNames(), (std::vector<std::string>{"B.DAT", "C.DAT"}));
  EXPECT_EQ(Get("C.DAT"), "A");
  EXPECT_EQ(dos::Erase("c.dat"), dos::kOk);
  EXPECT_EQ(HostNames(), std::vector<std::string>{"B.DAT"});
}

TEST_F(FilesTest, FindFirstAndNextListMatchesInNameOrder) {
  // The last three names are valid on the host but not in DOS: one has a blank, one has eleven
  // characters before the point, one a four-letter extension. They must stay out of every listing,
  // "*.*" included.
  for (const char* name : {"b.dat", "A.DAT", "C.O3D", "NOEXT", "bad name.dat", "toolongname.dat", "x.datx"}) {
    Put(name, "12345");
  }
  fs::create_directory("D.DAT");
  fs::create_symlink(parent_, "OUT.DAT");
  // The host's "b.dat" is reported as "B.DAT" and sorted under that name. The directory and the
  // link to a directory are left out although their names match.
  EXPECT_EQ(Find("*.DAT"), (std::vector<std::string>{"A.DAT", "B.DAT"}));
  EXPECT_EQ(Find("*.O3D"), std::vector<std::string>{"C.O3D"});
  EXPECT_EQ(Find("*"), std::vector<std::string>{"NOEXT"});
  EXPECT_EQ(Find("*.*"), (std::vector<std::string>{"A.DAT", "B.DAT", "C.O3D", "NOEXT"}));
  EXPECT_EQ(Find("*.DAT"), Find("*.DAT"));  // the same order every time

  dos::SearchRec rec;
  ASSERT_EQ(dos::FindFirst("?.O3D", dos::kArchive, rec), dos::kOk);
  EXPECT_EQ(rec.name, "C.O3D");
  EXPECT_EQ(rec.size, 5u);
  EXPECT_EQ(dos::FindNext(rec), dos::kNoMoreFiles);
  // Asking again after the end gives the same answer, so a finished record may be used once more
  // without harm to the result.
  EXPECT_EQ(dos::FindNext(rec), dos::kNoMoreFiles);
  // A valid pattern without a match is kNoMoreFiles; a pattern with a path is an error of its own.
  EXPECT_EQ(dos::FindFirst("*.PCX", dos::kArchive, rec), dos::kNoMoreFiles);
  EXPECT_EQ(dos::FindFirst("../*.DAT", dos::kArchive, rec), dos::kPathNotFound);

  // A file erased between first and next is skipped.
  ASSERT_EQ(dos::FindFirst("*.DAT", dos::kArchive, rec), dos::kOk);
  // The record stands on A.DAT and B.DAT was the one match left, so the search ends instead of
  // reporting a file that is gone.
  ASSERT_EQ(dos::Erase("B.DAT"), dos::kOk);
  EXPECT_EQ(dos::FindNext(rec), dos::kNoMoreFiles);
}

// An injected failure hits one call of the chosen kind and is then used up. The failing call must
// have no effect on the file or its position.
TEST_F(FilesTest, InjectedFailuresHitTheChosenOperation) {
  dos::File file;
  dos::InjectFailure(dos::Op::Create, dos::kAccessDenied);
  EXPECT_EQ(file.Rewrite("x.dat"), dos::kAccessDenied);
  EXPECT_TRUE(HostNames().empty());  // nothing was created
  ASSERT_EQ(file.Rewrite("x.dat"), dos::kOk);  // only once

  // The 2 picks the second write from now: "ab" goes through, "cd" fails and "ef" goes through, so
  // the file holds "abef".
  dos::InjectFailure(dos::Op::Write, dos::kDiskWriteError, 2);
  EXPECT_EQ(file.WriteAll("ab", 2), dos::kOk);
  std::size_t done = 9;
  EXPECT_EQ(file.Write("cd", 2, done), dos::kDiskWriteError);
  EXPECT_EQ(done, 0u);
  EXPECT_EQ(file.WriteAll("ef", 2), dos::kOk);
  file.Close();

  // Both failures are armed and then cleared together, so the write after Reset would fail if the
  // clearing missed one.
  dos::InjectFailure(dos::Op::Read, dos::kDiskReadError);
  dos::InjectFailure(dos::Op::Write, dos::kDiskWriteError);
  dos::ClearInjectedFailures();
  ASSERT_EQ(file.Reset("x.dat"), dos::kOk);
  char buffer[4];
  EXPECT_EQ(file.WriteAll("gh", 2), dos::kOk);  // cleared; over "ab" at the start
  ASSERT_EQ(file.Seek(0), dos::kOk);
  dos::InjectFailure(dos::Op::Read, dos::kDiskReadError);
  EXPECT_EQ(file.ReadAll(buffer, 2), dos::kDiskReadError);
  EXPECT_EQ(file.ReadAll(buffer, 4), dos::kOk);
  EXPECT_EQ(std::string(buffer, 4), "ghef");  // the failed read moved nothing
}

// ---- Read-only files, fresh files, one-step replacement

mode_t ModeOf(const fs::path& path) {
  struct stat st;
  // The mask keeps the permission bits and drops the file type. A missing file gives 0, which none
  // of the modes expected below equals.
  return stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

TEST_F(FilesTest, ReadOnlyFilesAreNeitherRewrittenNorErasedNorReplaced) {
  // No write permission for the owner: read-only even for root.
  Put("RO.DAT", "keep");
  Put("NEW.$$$", "new");
  ASSERT_EQ(chmod("RO.DAT", 0444), 0);
  dos::File file;
  // The host lets root write to any file, and erasing or replacing depends on the directory's
  // permissions rather than the file's. These refusals therefore have to come from a look at the
  // file's mode.
  EXPECT_EQ(file.Rewrite("ro.dat"), dos::kAccessDenied);
  EXPECT_EQ(dos::Erase("ro.dat"), dos::kAccessDenied);
  EXPECT_EQ(dos::Replace("new.$$$", "ro.dat"), dos::kAccessDenied);
  ASSERT_EQ(file.Reset("ro.dat"), dos::kOk);  // still read
  char buffer[4];
  EXPECT_EQ(file.ReadAll(buffer, 4), dos::kOk);
  EXPECT_EQ(file.WriteAll("x", 1), dos::kAccessDenied);
  file.Close();
  EXPECT_EQ(Get("RO.DAT"), "keep");
  EXPECT_EQ(ModeOf("RO.DAT"), 0444u);
  EXPECT_EQ(Get("NEW.$$$"), "new");

  // The same for an ordinary user, whom the directory lets erase anything.
  const int failed = testsupport::AsOrdinaryUser([] {
    // Each comparison adds one when it does not hold, so a result of 0 means that all four did.
    int failures = 0;
    dos::File file;
    failures += file.Rewrite("ro.dat") != dos::kAccessDenied;
    failures += dos::Erase("ro.dat") != dos::kAccessDenied;
    failures += dos::Replace("new.$$$", "ro.dat") != dos::kAccessDenied;
    // This has to come last, since a successful Replace uses up NEW.$$$, which the call before it
    // still needs.
    failures += dos::Replace("new.$$$", "other.dat") != dos::kOk;  // a writable target is fine
    return failures;
  });
  EXPECT_EQ(failed, 0);
  EXPECT_EQ(Get("RO.DAT"), "keep");
  EXPECT_EQ(ModeOf("RO.DAT"), 0444u);
  EXPECT_EQ(Get("OTHER.DAT"), "new");
}

TEST_F(FilesTest, RewriteNeverWritesIntoAFileWithOtherNames) {
  Put(parent_ / "OUTSIDE.PUF", "outside");
  ASSERT_EQ(link((parent_ / "OUTSIDE.PUF").c_str(), "HARD.PUF"), 0);
  Put("REAL.DAT", "real");
  fs::create_symlink("REAL.DAT", "ALIAS.DAT");
  Put("MODE.DAT", "old");
  ASSERT_EQ(chmod("MODE.DAT", 0640), 0);
  dos::File file;
  // All three names go through the same steps: a hard link to a file outside, a link to a file
  // beside it, and a plain file with unusual permissions. Truncating the first two in place would
  // empty OUTSIDE.PUF and REAL.DAT as well.
  for (const char* name : {"hard.puf", "alias.dat", "mode.dat"}) {
    ASSERT_EQ(file.Rewrite(name), dos::kOk) << name;
    EXPECT_EQ(file.Size(), 0u) << name;
    EXPECT_EQ(file.WriteAll("new", 3), dos::kOk) << name;
    file.Close();
  }
  EXPECT_EQ(Get(parent_ / "OUTSIDE.PUF"), "outside");
  EXPECT_EQ(Get("HARD.PUF"), "new");
  EXPECT_EQ(Get("REAL.DAT"), "real");  // the link gave way to a file of its own
  EXPECT_FALSE(fs::is_symlink("ALIAS.DAT"));
  EXPECT_EQ(Get("ALIAS.DAT"), "new");
  EXPECT_EQ(ModeOf("MODE.DAT"), 0640u);  // the rewritten file keeps its permissions
  // The exact list also shows that no temporary file is left behind.
  EXPECT_EQ(HostNames(), (std::vector<std::string>{"ALIAS.DAT", "HARD.PUF", "MODE.DAT", "REAL.DAT"}));

  // Opened to be read, a file with other names is not written either.
  ASSERT_EQ(link("REAL.DAT", "TWIN.DAT"), 0);
  // REAL.DAT now shares its bytes with TWIN.DAT. Reset still opens it for reading, but a write
  // would change both names and is refused.
  ASSERT_EQ(file.Reset("real.dat"), dos::kOk);
  EXPECT_EQ(file.WriteAll("x", 1), dos::kAccessDenied);
  file.Close();
  EXPECT_EQ(Get("TWIN.DAT"), "real");
}

TEST_F(FilesTest, ReplaceSwapsTheOneEntryTheNameOpens) {
  struct Case {
    const char* name;
    std::vector<std::string> before;  // host names, each holding its own name
    const char* target;
    int result;
    std::vector<std::pair<std::string, std::string>> after;  // host name, content
  };
  // Each file present beforehand holds its own host name, so the contents afterwards tell which of
  // two case twins was swapped. Without an exact "BOX.DAT", "Box.Dat" is taken, because 'o'
  // follows 'B' there and capital letters sort before small ones.
  const Case cases[] = {
      {"no file yet", {}, "box.dat", dos::kOk, {{"BOX.DAT", "new"}}},
      {"the file", {"BOX.DAT"}, "box.dat", dos::kOk, {{"BOX.DAT", "new"}}},
      {"a file in lower case keeps its name", {"box.dat"}, "BOX.DAT", dos::kOk, {{"box.dat", "new"}}},
      {"case twins: the exact name is taken",
       {"BOX.DAT", "Box.Dat"}, "box.dat", dos::kOk, {{"BOX.DAT", "new"}, {"Box.Dat", "Box.Dat"}}},
      {"case twins without the exact name: the first",
       {"box.dat", "Box.Dat"}, "box.dat", dos::kOk, {{"Box.Dat", "new"}, {"box.dat", "box.dat"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one directory, so each starts by emptying it.
    for (const auto& entry : fs::directory_iterator(".")) fs::remove_all(entry.path());
    for (const std::string& host : c.before) Put(host, host);
    Put("BOX.$$$", "new");
    EXPECT_EQ(dos::Replace("box.$$$", c.target), c.result);
    // Comparing the whole directory also proves that BOX.$$$ is gone, since no expected list
    // contains it.
    std::vector<std::pair<std::string, std::string>> after;
    for (const std::string& host : HostNames()) after.emplace_back(host, Get(host));
    EXPECT_EQ(after, c.after);
    // What the name opens now is the new file.
    dos::File file;
    ASSERT_EQ(file.Reset(c.target), dos::kOk);
    char buffer[3];
    ASSERT_EQ(file.ReadAll(buffer, 3), dos::kOk);
    EXPECT_EQ(std::string(buffer, 3), "new");
  }
}

TEST_F(FilesTest, ReplaceRefusesWhatItCannotSwapAndTouchesNothing) {
  Put(parent_ / "OUTSIDE.DAT", "outside");
  fs::create_directory("DIR.DAT");
  fs::create_symlink(parent_ / "OUTSIDE.DAT", "OUT.DAT");
  Put("REAL.DAT", "real");
  fs::create_symlink("REAL.DAT", "ALIAS.$$$");
  Put("NEW.$$$", "new");
  struct Case {
    const char* from;
    const char* to;
    int result;
  };
  // Every row leaves the directory as it was, even the successful one, so the checks after the
  // loop can cover all of them at once.
  const Case cases[] = {
      {"new.$$$", "dir.dat", dos::kAccessDenied},    // a directory in the way
      {"new.$$$", "out.dat", dos::kAccessDenied},    // a link leading out
      {"alias.$$$", "x.dat", dos::kAccessDenied},    // only a file of its own moves
      {"gone.$$$", "x.dat", dos::kFileNotFound},
      {"new.$$$", "../x.dat", dos::kPathNotFound},
      {"new.$$$", "new.$$$", dos::kOk},              // itself
  };
  for (const Case& c : cases) EXPECT_EQ(dos::Replace(c.from, c.to), c.result) << c.from << " " << c.to;
  EXPECT_EQ(HostNames(), (std::vector<std::string>{"ALIAS.$$$", "DIR.DAT", "NEW.$$$", "OUT.DAT", "REAL.DAT"}));
  EXPECT_EQ(Get(parent_ / "OUTSIDE.DAT"), "outside");
  EXPECT_EQ(Get("NEW.$$$"), "new");

  // A hard link or a link beside it as the target: the entry is replaced,
  // the file behind it keeps its bytes.
  ASSERT_EQ(link((parent_ / "OUTSIDE.DAT").c_str(), "HARD.DAT"), 0);
  EXPECT_EQ(dos::Replace("new.$$$", "hard.dat"), dos::kOk);
  EXPECT_EQ(Get("HARD.DAT"), "new");
  EXPECT_EQ(Get(parent_ / "OUTSIDE.DAT"), "outside");
  fs::create_symlink("REAL.DAT", "POINT.DAT");
  // The previous Replace moved NEW.$$$ away, so it is made again, with other bytes to tell the two
  // replacements apart.
  Put("NEW.$$$", "newer");
  EXPECT_EQ(dos::Replace("new.$$$", "point.dat"), dos::kOk);
  EXPECT_FALSE(fs::is_symlink("POINT.DAT"));
  EXPECT_EQ(Get("POINT.DAT"), "newer");
  EXPECT_EQ(Get("REAL.DAT"), "real");
}

TEST_F(FilesTest, EachListingTakesTheVariantALookupOpens) {
  // Case twins list once; a name whose entry to open is no file is skipped,
  // and a twin stands in for an entry that vanished during the listing.
  Put("A.DAT", "12");
  // The sizes serve as marks: they tell which of two case twins a listing has picked.
  Put("a.dat", "1");
  fs::create_directory("B.DAT");
  Put("b.dat", "1");
  Put("c.dat", "123");
  Put("C.Dat", "1234");
  // B.DAT is missing although "b.dat" is a file: the exact name belongs to the directory, and that
  // is the entry a lookup would pick.
  EXPECT_EQ(Find("*.DAT"), (std::vector<std::string>{"A.DAT", "C.DAT"}));
  dos::SearchRec rec;
  ASSERT_EQ(dos::FindFirst("*.DAT", dos::kArchive, rec), dos::kOk);
  EXPECT_EQ(rec.name, "A.DAT");
  EXPECT_EQ(rec.size, 2u);  // the exact name's file
  // Of the two C entries "C.Dat" sorts first and would be taken with its 4 bytes. With it gone,
  // FindNext falls back on "c.dat" and its 3.
  fs::remove("C.Dat");
  ASSERT_EQ(dos::FindNext(rec), dos::kOk);
  EXPECT_EQ(rec.name, "C.DAT");
  EXPECT_EQ(rec.size, 3u);  // the twin left
  EXPECT_EQ(dos::FindNext(rec), dos::kNoMoreFiles);
}

}  // namespace
