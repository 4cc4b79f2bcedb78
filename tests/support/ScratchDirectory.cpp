/*
 * Creates a uniquely named directory and makes it current; a non-empty path_ marks it as entered,
 * so Leave can be called repeatedly.
 */
#include "tests/support/ScratchDirectory.h"

#include <unistd.h>

#include <vector>

namespace testsupport {

bool ScratchDirectory::Enter(const std::string& prefix) {
  Leave();
  std::string pattern = "/tmp/" + prefix + "-XXXXXX";
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (mkdtemp(buffer.data()) == nullptr) return false;
  previous_ = std::filesystem::current_path();
  path_ = buffer.data();
  std::filesystem::current_path(path_);
  return true;
}

void ScratchDirectory::Leave() {
  if (path_.empty()) return;
  // Step out first, so the directory being removed is not the current one.
  std::filesystem::current_path(previous_);
  std::filesystem::remove_all(path_);
  path_.clear();
}

}  // namespace testsupport
