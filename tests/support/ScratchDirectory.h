#pragma once
// A fresh directory under /tmp made the current one for a test, and the
// previous current directory restored (and the scratch one removed) after.
#include <filesystem>
#include <string>

namespace testsupport {

class ScratchDirectory {
 public:
  ScratchDirectory() = default;
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;
  ~ScratchDirectory() { Leave(); }

  // Makes /tmp/PREFIX-XXXXXX and enters it; false when it cannot be made.
  bool Enter(const std::string& prefix);
  // Back to the previous directory, the scratch one removed; nothing when
  // none was entered.
  void Leave();
  bool Entered() const { return !path_.empty(); }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path previous_, path_;
};

}  // namespace testsupport
