#pragma once
// DOS files of the current directory, by 8.3 name. Blanks before the point
// and at the end are not part of a name; an existing file matches whatever
// its case. A name that is not a valid 8.3 name of the current directory
// (a path separator, "..", a drive, a wildcard, an empty name) is refused:
// no file outside the current directory is ever touched.
// Operations return DOS error numbers (0 for success), as IOResult did.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dos {

enum Error : int {
  kOk = 0,
  kFileNotFound = 2,
  kPathNotFound = 3,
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
  int Rewrite(std::string_view name);  // create or truncate
  int Read(void* buffer, std::size_t count, std::size_t& done);
  int Write(const void* buffer, std::size_t count, std::size_t& done);
  int Seek(std::uint32_t position);
  std::uint32_t Size() const;
  int Close();
  bool IsOpen() const { return handle_ >= 0; }

 private:
  int handle_ = -1;
  std::string host_path_;
};

int Erase(std::string_view name);
int Rename(std::string_view from, std::string_view to);
bool Exists(std::string_view name);

constexpr std::uint8_t kArchive = 0x20;
struct SearchRec {
  std::string name;  // as DOS shows it: upper case 8.3
  std::uint8_t attr = 0;
  std::uint32_t size = 0;
  // Iteration state.
  std::size_t next_index = 0;
  std::string pattern;
};
// Find first / find next with '*' and '?'; 0 or kFileNotFound (18 = no more files).
constexpr int kNoMoreFiles = 18;
int FindFirst(std::string_view pattern, std::uint8_t attr, SearchRec& rec);
int FindNext(SearchRec& rec);

// Test hook: the next `nth` (1 = the next) create, read or write fails with `error`.
enum class Op { Create, Read, Write };
void InjectFailure(Op op, int error, int nth = 1);
void ClearInjectedFailures();

}  // namespace dos
