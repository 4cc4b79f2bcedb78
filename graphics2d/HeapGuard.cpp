#include "graphics2d/HeapGuard.h"

#include <cstdio>
#include <cstdlib>
#include <new>

#include "platform/Program.h"
#include "platform/dos/Console.h"
#include "platform/dos/Files.h"
#include "platform/text/Cp437.h"

namespace g2d {

HeapGuardState heap_guard;

namespace {

// Given back when the heap runs out, so that writing the line and ending the
// program find memory to work with.
constexpr std::size_t kReserveBytes = 64 * 1024;
char* reserve = nullptr;

void ReleaseReserve() {
  delete[] reserve;
  reserve = nullptr;
}

}  // namespace

void HeapGuardInit() {
  heap_guard = HeapGuardState{};
  if (reserve == nullptr) reserve = new char[kReserveBytes];
  std::set_new_handler(HeapOverflow);
}

void RaiseError(int code, std::string text) {
  if (heap_guard.active) {
    // A raise while one is ending the program: end at once.
    std::_Exit(code);
  }
  heap_guard.active = true;
  ReleaseReserve();
  heap_guard.ErrorCode = code;
  heap_guard.ErrorText = std::move(text);
  console::WriteLn("FEHLER " + std::to_string(heap_guard.ErrorCode) + ": " + heap_guard.ErrorText);
  if (std::ferror(stdout)) platform::RunError(dos::kDiskWriteError);
  platform::Halt(heap_guard.ErrorCode);
}

void HeapOverflow() {
  // The text itself needs memory: give the reserve back before making it.
  static bool entered = false;
  if (entered) std::_Exit(kHeapOverflowError);
  entered = true;
  ReleaseReserve();
  RaiseError(kHeapOverflowError, "Heap-Überlauf: Speicher voll!"_cp);
}

}  // namespace g2d
