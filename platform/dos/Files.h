#pragma once
// DOS files of the current directory, by 8.3 name. Blanks before the point
// and at the end are not part of a name; an existing file matches whatever
// its case. A name that is not a valid 8.3 name of the current directory
// (a path separator, "..", a drive, a wildcard, an empty name) is refused
// with kPathNotFound: no file outside the current directory is ever
// touched, nor a symbolic link leading out of it, nor anything that is not
// a regular file (kAccessDenied). New files get the upper-case DOS name.
// A file without write permission is read-only, as under DOS: it can be
// neither rewritten nor erased nor replaced. Writing never goes into a file
// that exists: Rewrite puts a fresh file in place of the entry, so a file
// with other names (hard links, a link beside it) keeps its bytes.
// Operations return DOS error numbers (0 for success), as IOResult did.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dos {

enum Error : int {
  kOk = 0,
  kFileNotFound = 2,
  kPathNotFound = 3,  // also: a refused name
  kTooManyFiles = 4,
  kAccessDenied = 5,
  kInvalidHandle = 6,
  kInvalidFileAccess = 12,
  kDiskReadError = 100,   // read past the end
  kDiskWriteError = 101,  // disk full
  kFileNotOpen = 103,
  kFileNotOpenForInput = 104,
  kFileNotOpenForOutput = 105,
};

// The 8.3 name a typed name stands for (blanks removed, upper case), or
// nothing when it is not a valid name of the current directory.
std::optional<std::string> NormalizeName(std::string_view name);

// An untyped file with record size 1.
class File {
 public:
  File() = default;
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  ~File();

  int Reset(std::string_view name);    // open an existing file for reading and writing
  int Rewrite(std::string_view name);  // create, or replace by an empty file
  // With a count, as BlockRead/BlockWrite with a result variable: a short
  // transfer is no error (`done` tells how much moved).
  int Read(void* buffer, std::size_t count, std::size_t& done);
  int Write(const void* buffer, std::size_t count, std::size_t& done);
  // Without one: fewer bytes than asked is kDiskReadError / kDiskWriteError.
  int ReadAll(void* buffer, std::size_t count);
  int WriteAll(const void* buffer, std::size_t count);
  int Seek(std::uint32_t position);
  std::uint32_t Size() const;
  std::uint32_t Position() const;
  bool Eof() const { return Position() >= Size(); }
  int Close();
  bool IsOpen() const { return handle_ >= 0; }

 private:
  int handle_ = -1;
  bool writable_ = false;
  std::string host_path_;
};

int Erase(std::string_view name);
// Renames onto no existing file, as DOS does.
int Rename(std::string_view from, std::string_view to);
// Puts the file `from` in place of `to` in one step: the host entry that
// `to` opens is replaced (a case twin of it stays as it was), or `to` is
// created when there is none. Refused when `to` is read-only or no regular
// file, and when `from` is no regular file of its own.
int Replace(std::string_view from, std::string_view to);
bool Exists(std::string_view name);

constexpr std::uint8_t kArchive = 0x20;
struct SearchRec {
  std::string name;  // as DOS shows it: upper case 8.3
  std::uint8_t attr = 0;
  std::uint32_t size = 0;
  // Iteration state: the matches of the one directory read at FindFirst,
  // in name order, each with its host entries in the order a lookup of
  // the name tries them.
  struct Match {
    std::string name;
    std::vector<std::string> hosts;
  };
  std::size_t next_index = 0;
  std::vector<Match> matches;
};
// Find first / find next with '*' and '?' as DOS matches them (name and
// extension apart, '?' also matches a missing character); 0 or
// kNoMoreFiles. Only regular files are found; they carry kArchive.
constexpr int kNoMoreFiles = 18;
int FindFirst(std::string_view pattern, std::uint8_t attr, SearchRec& rec);
int FindNext(SearchRec& rec);
// True when the 8.3 name matches the DOS pattern.
bool MatchesPattern(std::string_view pattern, std::string_view name);

// Test hook: the `nth` (1 = the next) create, read or write from now on
// fails with `error`. Several may be pending, one per operation kind.
enum class Op { Create, Read, Write };
void InjectFailure(Op op, int error, int nth = 1);
void ClearInjectedFailures();

}  // namespace dos
