// Input scripts and DOS names are text from outside: parsing them must never
// crash, whatever the bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/dos/Files.h"
#include "platform/input/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  if (script::Load(text, &error)) (void)script::Remaining();
  script::Reset();
  if (auto name = dos::NormalizeName(text)) {
    if (dos::NormalizeName(*name) != name) __builtin_trap();  // a DOS name stands for itself
    (void)dos::MatchesPattern(text, *name);
  }
  return 0;
}
