#pragma once
// Runs checks as an ordinary user, for what root may do and a user may
// not (write a file without write permission, create in a read-only
// directory). Under root (as in CI) the checks run in a child that gives
// root up; otherwise in this process, which is an ordinary user already.
#include <grp.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

namespace testsupport {

constexpr uid_t kNobody = 65534;

// The current directory and its entries are handed to that user first.
// `checks` returns the number of checks that failed; so does this.
template <class Checks>
int AsOrdinaryUser(Checks&& checks) {
  if (geteuid() != 0) return checks();
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    if (lchown(entry.path().c_str(), kNobody, kNobody) != 0) return 102;
  }
  if (chown(".", kNobody, kNobody) != 0) return 102;
  const pid_t child = fork();
  if (child < 0) return 103;
  if (child == 0) {
    if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(100);
    _exit(checks());
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child) return 104;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 101;
}

}  // namespace testsupport
