#include "platform/dos/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace dos {
namespace {

constexpr std::size_t kNameChars = 8, kExtChars = 3;

bool IsNameChar(unsigned char ch) {
  if (ch >= 'A' && ch <= 'Z') return true;
  if (ch >= 'a' && ch <= 'z') return true;
  if (ch >= '0' && ch <= '9') return true;
  // Punctuation DOS accepts in names; bytes above 127 are refused because
  // the host names of this directory are ASCII to us.
  return std::strchr("!#$%&'()-@^_`{}~", ch) != nullptr && ch != 0;
}

char Upper(char ch) { return (ch >= 'a' && ch <= 'z') ? char(ch - 'a' + 'A') : ch; }

std::string TrimTrailingBlanks(std::string_view text) {
  std::size_t end = text.size();
  while (end > 0 && text[end - 1] == ' ') --end;
  return std::string(text.substr(0, end));
}

// Splits a typed name into its name and extension as DOS reads them: blanks
// before the point and at the end do not count. Wildcards are allowed only
// for patterns. False when it is no name of the current directory.
bool SplitName(std::string_view typed, bool pattern, std::string& name, std::string& ext) {
  std::string text = TrimTrailingBlanks(typed);
  std::size_t point = text.find('.');
  name = TrimTrailingBlanks(std::string_view(text).substr(0, point));
  ext = point == std::string::npos ? std::string() : text.substr(point + 1);
  if (name.empty() || name.size() > kNameChars || ext.size() > kExtChars) return false;
  auto valid = [pattern](std::string& part) {
    for (char& ch : part) {
      unsigned char c = static_cast<unsigned char>(ch);
      if (!IsNameChar(c) && !(pattern && (c == '*' || c == '?'))) return false;
      ch = Upper(ch);
    }
    return true;
  };
  if (!valid(name) || !valid(ext)) return false;
  if (!pattern) {
    // Device names are not files.
    static const char* const kDevices[] = {"CON",  "PRN",  "AUX",  "NUL",  "COM1", "COM2",
                                           "COM3", "COM4", "LPT1", "LPT2", "LPT3", "CLOCK$"};
    for (const char* device : kDevices) {
      if (name == device) return false;
    }
  }
  return true;
}

std::string Join(const std::string& name, const std::string& ext) {
  return ext.empty() ? name : name + "." + ext;
}

// The 11 characters of an FCB: name padded to 8, extension to 3; '*' fills
// the rest of its field with '?'.
std::string FcbFields(const std::string& name, const std::string& ext) {
  std::string fields(kNameChars + kExtChars, ' ');
  auto fill = [&](const std::string& part, std::size_t offset, std::size_t width) {
    for (std::size_t i = 0; i < part.size() && i < width; ++i) {
      if (part[i] == '*') {
        std::fill(fields.begin() + offset + i, fields.begin() + offset + width, '?');
        return;
      }
      fields[offset + i] = part[i];
    }
  };
  fill(name, 0, kNameChars);
  fill(ext, kNameChars, kExtChars);
  return fields;
}

int ErrnoToDos(int error, int io_error) {
  switch (error) {
    case ENOENT: return kFileNotFound;
    case ENOTDIR: return kPathNotFound;
    case EMFILE:
    case ENFILE: return kTooManyFiles;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return kDiskWriteError;
    case EIO: return io_error;
    default: return kAccessDenied;
  }
}

// A directory entry that stands for a DOS name.
struct Entry {
  std::string host;  // name of the entry in the current directory
  std::string open;  // name to open: the entry, or the file in this directory a link leads to
};

// The canonical 8.3 name of a host entry, or empty when the entry has no
// such name (then DOS cannot see it).
std::string DosNameOfHost(const char* host) {
  std::string typed(host);
  std::string name, ext;
  if (!SplitName(typed, false, name, ext)) return {};
  std::string canonical = Join(name, ext);
  std::string upper = typed;
  for (char& ch : upper) ch = Upper(ch);
  return upper == canonical ? canonical : std::string();
}

std::string CurrentDirectory() {
  char buffer[PATH_MAX];
  return realpath(".", buffer) ? std::string(buffer) : std::string();
}

// Checks that `host` is a regular file of the current directory, following
// a symbolic link only when it leads to a file beside it.
int CheckEntry(const std::string& host, Entry& entry) {
  struct stat st;
  if (lstat(host.c_str(), &st) != 0) return ErrnoToDos(errno, kAccessDenied);
  entry.host = host;
  entry.open = host;
  if (S_ISLNK(st.st_mode)) {
    char buffer[PATH_MAX];
    if (!realpath(host.c_str(), buffer)) return kAccessDenied;
    std::string target(buffer);
    std::size_t slash = target.rfind('/');
    std::string dir = slash == 0 ? std::string("/") : target.substr(0, slash);
    if (dir != CurrentDirectory()) return kAccessDenied;
    entry.open = target.substr(slash + 1);
    if (lstat(entry.open.c_str(), &st) != 0) return kAccessDenied;
  }
  return S_ISREG(st.st_mode) ? kOk : kAccessDenied;
}

// The host entries of one DOS name in the order a lookup takes them: the
// exact host name if there is one, then the others in name order.
void LookupOrder(const std::string& dos_name, std::vector<std::string>& hosts) {
  std::sort(hosts.begin(), hosts.end());
  auto exact = std::find(hosts.begin(), hosts.end(), dos_name);
  if (exact != hosts.end()) std::rotate(hosts.begin(), exact, exact + 1);
}

// Finds the entry of a canonical DOS name: the first in lookup order.
bool FindEntry(const std::string& dos_name, std::string& host) {
  DIR* dir = opendir(".");
  if (!dir) return false;
  std::vector<std::string> found;
  while (dirent* d = readdir(dir)) {
    if (DosNameOfHost(d->d_name) == dos_name) found.emplace_back(d->d_name);
  }
  closedir(dir);
  if (found.empty()) return false;
  LookupOrder(dos_name, found);
  host = found.front();
  return true;
}

// Read-only as DOS sees it: the owner may not write, or we may not.
bool ReadOnly(const Entry& entry) {
  struct stat st;
  if (stat(entry.open.c_str(), &st) != 0) return true;
  return (st.st_mode & S_IWUSR) == 0 || faccessat(AT_FDCWD, entry.open.c_str(), W_OK, AT_EACCESS) != 0;
}

// A fresh empty file in place of the entry `host`, with the permissions of
// the file it stood for: made under a name DOS cannot see, then renamed
// over the entry in one step.
int ReplaceByFreshFile(const Entry& entry, int& fd) {
  struct stat st;
  if (stat(entry.open.c_str(), &st) != 0) return ErrnoToDos(errno, kAccessDenied);
  char fresh[] = ".tarno-XXXXXX";
  fd = mkostemp(fresh, O_CLOEXEC);
  if (fd < 0) return ErrnoToDos(errno, kAccessDenied);
  if (fchmod(fd, st.st_mode & 0777) != 0 || rename(fresh, entry.host.c_str()) != 0) {
    const int error = ErrnoToDos(errno, kAccessDenied);
    close(fd);
    fd = -1;
    unlink(fresh);
    return error;
  }
  return kOk;
}

struct Injection {
  int countdown = 0;
  int error = 0;
};
Injection injections[3];

// True (with the error) when an injected failure hits this operation.
bool Injected(Op op, int& error) {
  Injection& injection = injections[static_cast<int>(op)];
  if (injection.countdown <= 0) return false;
  if (--injection.countdown > 0) return false;
  error = injection.error;
  return true;
}

int OpenChecked(const Entry& entry, int flags, int& fd) {
  fd = open(entry.open.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) return ErrnoToDos(errno, kAccessDenied);
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    fd = -1;
    return kAccessDenied;
  }
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return kOk;
}

// Whether a name matches the FCB fields of a pattern ('?' matches any).
bool FieldsMatch(const std::string& want, std::string_view dos_name) {
  std::string name, ext;
  if (!SplitName(dos_name, false, name, ext)) return false;
  const std::string have = FcbFields(name, ext);
  for (std::size_t i = 0; i < want.size(); ++i) {
    if (want[i] != '?' && want[i] != have[i]) return false;
  }
  return true;
}

// The entry of an existing file under a typed name: kOk, or why there is
// none to use (a refused name, no such file, not a regular file here).
int FindExisting(std::string_view typed, Entry& entry) {
  auto dos_name = NormalizeName(typed);
  if (!dos_name) return kPathNotFound;
  std::string host;
  if (!FindEntry(*dos_name, host)) return kFileNotFound;
  return CheckEntry(host, entry);
}

}  // namespace

std::optional<std::string> NormalizeName(std::string_view typed) {
  std::string name, ext;
  if (!SplitName(typed, false, name, ext)) return std::nullopt;
  return Join(name, ext);
}

bool MatchesPattern(std::string_view pattern, std::string_view dos_name) {
  std::string pattern_name, pattern_ext;
  if (!SplitName(pattern, true, pattern_name, pattern_ext)) return false;
  return FieldsMatch(FcbFields(pattern_name, pattern_ext), dos_name);
}

File::~File() {
  if (IsOpen()) close(handle_);
}

int File::Reset(std::string_view typed) {
  if (IsOpen()) Close();
  Entry entry;
  if (int error = FindExisting(typed, entry)) return error;
  int fd = -1;
  int error = kAccessDenied;
  if (!ReadOnly(entry)) error = OpenChecked(entry, O_RDWR, fd);
  struct stat st;
  if (error == kOk && (fstat(fd, &st) != 0 || st.st_nlink != 1)) {
    // The file has other names: it is read here, never written.
    close(fd);
    fd = -1;
    error = kAccessDenied;
  }
  writable_ = error == kOk;
  if (error == kAccessDenied) error = OpenChecked(entry, O_RDONLY, fd);
  if (error) return error;
  handle_ = fd;
  host_path_ = entry.open;
  return kOk;
}

int File::Rewrite(std::string_view typed) {
  if (IsOpen()) Close();
  auto dos_name = NormalizeName(typed);
  if (!dos_name) return kPathNotFound;
  int injected = 0;
  if (Injected(Op::Create, injected)) return injected;
  std::string host;
  int fd = -1;
  if (FindEntry(*dos_name, host)) {
    Entry entry;
    if (int error = CheckEntry(host, entry)) return error;
    if (ReadOnly(entry)) return kAccessDenied;
    if (int error = ReplaceByFreshFile(entry, fd)) return error;
    host_path_ = entry.host;
  } else {
    fd = open(dos_name->c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) return ErrnoToDos(errno, kAccessDenied);
    host_path_ = *dos_name;
  }
  handle_ = fd;
  writable_ = true;
  return kOk;
}

int File::Read(void* buffer, std::size_t count, std::size_t& done) {
  done = 0;
  if (!IsOpen()) return kFileNotOpen;
  int injected = 0;
  if (Injected(Op::Read, injected)) return injected;
  auto* bytes = static_cast<std::uint8_t*>(buffer);
  while (done < count) {
    ssize_t got = read(handle_, bytes + done, count - done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return ErrnoToDos(errno, kDiskReadError);
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  return kOk;
}

int File::Write(const void* buffer, std::size_t count, std::size_t& done) {
  done = 0;
  if (!IsOpen()) return kFileNotOpen;
  if (!writable_) return kAccessDenied;
  int injected = 0;
  if (Injected(Op::Write, injected)) return injected;
  const auto* bytes = static_cast<const std::uint8_t*>(buffer);
  while (done < count) {
    ssize_t put = write(handle_, bytes + done, count - done);
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) return ErrnoToDos(errno, kDiskWriteError);
    if (put == 0) return kDiskWriteError;
    done += static_cast<std::size_t>(put);
  }
  return kOk;
}

int File::ReadAll(void* buffer, std::size_t count) {
  std::size_t done = 0;
  if (int error = Read(buffer, count, done)) return error;
  return done == count ? kOk : kDiskReadError;
}

int File::WriteAll(const void* buffer, std::size_t count) {
  std::size_t done = 0;
  if (int error = Write(buffer, count, done)) return error;
  return done == count ? kOk : kDiskWriteError;
}

int File::Seek(std::uint32_t position) {
  if (!IsOpen()) return kFileNotOpen;
  if (lseek(handle_, static_cast<off_t>(position), SEEK_SET) < 0) return kAccessDenied;
  return kOk;
}

std::uint32_t File::Size() const {
  struct stat st;
  if (!IsOpen() || fstat(handle_, &st) != 0) return 0;
  return static_cast<std::uint32_t>(std::min<off_t>(st.st_size, UINT32_MAX));
}

std::uint32_t File::Position() const {
  if (!IsOpen()) return 0;
  off_t at = lseek(handle_, 0, SEEK_CUR);
  return at < 0 ? 0 : static_cast<std::uint32_t>(std::min<off_t>(at, UINT32_MAX));
}

int File::Close() {
  if (!IsOpen()) return kFileNotOpen;
  int result = close(handle_) == 0 ? kOk : kDiskWriteError;
  handle_ = -1;
  writable_ = false;
  host_path_.clear();
  return result;
}

int Erase(std::string_view typed) {
  Entry entry;
  if (int error = FindExisting(typed, entry)) return error;
  if (ReadOnly(entry)) return kAccessDenied;
  if (unlink(entry.host.c_str()) != 0) return ErrnoToDos(errno, kAccessDenied);
  return kOk;
}

namespace {
// Gives `host` the name `name`, which must still be free.
int MoveToFreeName(const std::string& host, const std::string& name) {
  if (renameat2(AT_FDCWD, host.c_str(), AT_FDCWD, name.c_str(), RENAME_NOREPLACE) != 0) {
    return errno == EEXIST ? kAccessDenied : ErrnoToDos(errno, kAccessDenied);
  }
  return kOk;
}
}  // namespace

int Rename(std::string_view from, std::string_view to) {
  auto from_name = NormalizeName(from);
  auto to_name = NormalizeName(to);
  if (!from_name || !to_name) return kPathNotFound;
  std::string from_host, to_host;
  if (!FindEntry(*from_name, from_host)) return kFileNotFound;
  Entry entry;
  if (int error = CheckEntry(from_host, entry)) return error;
  if (FindEntry(*to_name, to_host) && to_host != from_host) return kAccessDenied;
  if (from_host == *to_name) return kOk;
  if (to_host == from_host) {
    // Only the case changes: the target name is this very entry.
    if (rename(from_host.c_str(), to_name->c_str()) != 0) return ErrnoToDos(errno, kAccessDenied);
    return kOk;
  }
  return MoveToFreeName(from_host, *to_name);
}

int Replace(std::string_view from, std::string_view to) {
  auto from_name = NormalizeName(from);
  auto to_name = NormalizeName(to);
  if (!from_name || !to_name) return kPathNotFound;
  std::string from_host, to_host;
  if (!FindEntry(*from_name, from_host)) return kFileNotFound;
  struct stat st;
  if (lstat(from_host.c_str(), &st) != 0) return ErrnoToDos(errno, kAccessDenied);
  if (!S_ISREG(st.st_mode)) return kAccessDenied;
  if (!FindEntry(*to_name, to_host)) return MoveToFreeName(from_host, *to_name);
  if (to_host == from_host) return kOk;
  Entry entry;
  if (int error = CheckEntry(to_host, entry)) return error;
  if (ReadOnly(entry)) return kAccessDenied;
  // rename() swaps the one entry atomically: there is never a moment
  // without a file of that name, and no other entry is touched.
  if (rename(from_host.c_str(), to_host.c_str()) != 0) return ErrnoToDos(errno, kAccessDenied);
  return kOk;
}

bool Exists(std::string_view typed) {
  Entry entry;
  return FindExisting(typed, entry) == kOk;
}

namespace {
// The next match that is still a regular file here. Of its host entries the
// first that still exists is the one a lookup would open now; a name whose
// entries have all gone is skipped.
int FillNext(SearchRec& rec) {
  while (rec.next_index < rec.matches.size()) {
    const SearchRec::Match& match = rec.matches[rec.next_index++];
    for (const std::string& host : match.hosts) {
      Entry entry;
      const int error = CheckEntry(host, entry);
      if (error == kFileNotFound) continue;
      struct stat st;
      if (error != kOk || stat(entry.open.c_str(), &st) != 0) break;
      rec.name = match.name;
      rec.attr = kArchive;
      rec.size = static_cast<std::uint32_t>(std::min<off_t>(st.st_size, UINT32_MAX));
      return kOk;
    }
  }
  return kNoMoreFiles;
}
}  // namespace

int FindFirst(std::string_view pattern, std::uint8_t attr, SearchRec& rec) {
  (void)attr;  // normal files are always found; they are the only kind we offer
  rec = SearchRec{};
  std::string name, ext;
  if (!SplitName(pattern, true, name, ext)) return kPathNotFound;
  const std::string want = FcbFields(name, ext);
  // The directory is read once; FindNext only looks at the entries found.
  DIR* dir = opendir(".");
  if (!dir) return kPathNotFound;
  std::vector<std::pair<std::string, std::string>> found;  // DOS name, host name
  while (dirent* d = readdir(dir)) {
    std::string dos_name = DosNameOfHost(d->d_name);
    if (dos_name.empty() || !FieldsMatch(want, dos_name)) continue;
    found.emplace_back(std::move(dos_name), d->d_name);
  }
  closedir(dir);
  std::sort(found.begin(), found.end());
  for (auto& [dos_name, host] : found) {
    if (rec.matches.empty() || rec.matches.back().name != dos_name) rec.matches.push_back({dos_name, {}});
    rec.matches.back().hosts.push_back(std::move(host));
  }
  for (SearchRec::Match& match : rec.matches) LookupOrder(match.name, match.hosts);
  return FillNext(rec);
}

int FindNext(SearchRec& rec) { return FillNext(rec); }

void InjectFailure(Op op, int error, int nth) {
  injections[static_cast<int>(op)] = Injection{nth < 1 ? 1 : nth, error};
}

void ClearInjectedFailures() {
  for (Injection& injection : injections) injection = Injection{};
}

}  // namespace dos
