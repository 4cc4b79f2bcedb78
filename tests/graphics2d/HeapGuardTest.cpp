/*
 * Makes an allocation fail on purpose and checks the message and exit code with which the heap
 * guard ends the program. Since that ends the process, each case runs in a forked child whose
 * standard output comes back through a pipe. The replaced allocation functions consult one flag,
 * which the child sets just before the allocation that is to fail.
 */
#include "graphics2d/HeapGuard.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <new>
#include <string>

// This test program's allocation functions, so that a child process can
// make one allocation fail on purpose, also under the address sanitizer
// (whose own allocator ends the program instead of calling the new-handler).
namespace {
// Good for one failure: Allocate clears it before it calls the handler.
bool fail_next_allocation = false;

// Follows the usual contract of operator new: on failure call the new-handler and try again, or
// throw when there is none. With the flag already cleared, allocations made by the handler itself
// can succeed. Size 0 asks for one byte, because malloc(0) may return null.
void* Allocate(std::size_t size) {
  for (;;) {
    if (!fail_next_allocation) {
      if (void* p = std::malloc(size != 0 ? size : 1)) return p;
    }
    fail_next_allocation = false;
    std::new_handler handler = std::get_new_handler();
    if (handler == nullptr) throw std::bad_alloc();
    handler();
  }
}
}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return Allocate(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
// Memory comes from malloc, so each form of delete has to release it with free.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace {

struct ChildResult {
  std::string output;  // standard output
  int exit_code = -1;  // -1 when it did not exit normally
};

// Runs `body` in a child process with standard output captured.
ChildResult RunChild(const std::function<void()>& body) {
  int out[2];
  if (pipe(out) != 0) return {};
  // Text still buffered here would be copied into the child and could be written twice.
  std::fflush(stdout);
  const pid_t pid = fork();
  if (pid == 0) {
    close(out[0]);
    dup2(out[1], STDOUT_FILENO);
    close(out[1]);
    body();
    // Code 99 marks a body that returned instead of ending the process; _Exit skips the exit
    // handlers inherited from the test program.
    std::_Exit(99);
  }
  // The parent must close its writing end, or read would never report the end of the output.
  close(out[1]);
  ChildResult result;
  char buffer[256];
  // Reading to the end before waitpid keeps a child with much output from blocking on a full pipe.
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) result.output.append(buffer, static_cast<std::size_t>(n));
  close(out[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (WIFEXITED(status)) result.exit_code = WEXITSTATUS(status);
  return result;
}

TEST(HeapGuardTest, FailedAllocationWritesItsLineAndEndsWithCode203) {
  const ChildResult child = RunChild([] {
    g2d::HeapGuardInit();
    fail_next_allocation = true;
    // The volatile pointer keeps the compiler from dropping the allocation.
    int* volatile p = new int(7);
    std::exit(*p);  // not reached
  });
  EXPECT_EQ(child.output, "FEHLER 203: Heap-Überlauf: Speicher voll!\n");
  EXPECT_EQ(child.exit_code, 203);
}

// With standard output closed, the guard's own line fails, and the child ends with 101 instead of
// 203.
TEST(HeapGuardTest, LineThatCannotBeWrittenEndsWithTheOutputError) {
  const ChildResult child = RunChild([] {
    g2d::HeapGuardInit();
    dup2(open("/dev/null", O_WRONLY), STDERR_FILENO);  // the run-time error's own line
    close(STDOUT_FILENO);
    fail_next_allocation = true;
    int* volatile p = new int(7);
    std::exit(*p);
  });
  EXPECT_EQ(child.exit_code, 101);
}

TEST(HeapGuardTest, NormalRunWritesNothing) {
  const ChildResult child = RunChild([] {
    g2d::HeapGuardInit();
    std::string text(1000, 'x');
    std::exit(text.size() == 1000 ? 0 : 1);
  });
  EXPECT_EQ(child.output, "");
  EXPECT_EQ(child.exit_code, 0);
}

}  // namespace
