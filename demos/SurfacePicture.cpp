#include "demos/SurfacePicture.h"

#include <string>
#include <utility>

#include "core3d/Picture.h"
#include "graphics2d/StatusLine.h"
#include "platform/Program.h"
#include "platform/dcl/Dcl.h"
#include "platform/dos/Files.h"
#include "platform/text/Cp437.h"

namespace demos {
namespace {

using core3d::DclInFile;
using core3d::DclOutFile;

// Ends the program on a failed file step. An incomplete compressed file
// goes, a complete one stays under its temporary name; the ".puf", whole or
// not, stays too.
class Steps {
 public:
  explicit Steps(std::string partial) : partial_(std::move(partial)) {}
  void Check(int error) const {
    if (error == dos::kOk) return;
    if (DclOutFile.IsOpen()) DclOutFile.Close();
    if (DclInFile.IsOpen()) DclInFile.Close();
    if (state_ == Partial::Incomplete) dos::Erase(partial_);
    platform::RunError(error);
  }
  void Writing() { state_ = Partial::Incomplete; }
  void Complete() { state_ = Partial::Complete; }

 private:
  enum class Partial { None, Incomplete, Complete };
  std::string partial_;
  Partial state_ = Partial::None;
};

// What the compressor met: its callbacks' first error, or a write error
// when it gave up for a reason of its own.
int ImplodeError(unsigned result, const core3d::DclTransfer& transfer) {
  if (transfer.read_error != dos::kOk) return transfer.read_error;
  if (transfer.write_error != dos::kOk) return transfer.write_error;
  return result == dcl::kOk ? dos::kOk : dos::kDiskWriteError;
}

}  // namespace

void SavePictureKeep(std::string_view name) {
  if (!core3d::PictureModeSupported()) {
    g2d::ShowMessage("Error -> Dieser Modus wird zur Bildspeicherung nicht unterstützt !"_cp, g2d::kMessageError);
    return;
  }
  const std::string base(name);
  const std::string puf = base + ".puf", o3d = base + ".O3D";
  // The new picture is compressed beside the old one and takes its name
  // once it is complete.
  const std::string partial = base + ".O3$";
  // A card that cannot reach every bank would give a file of wrong banks.
  if (!core3d::PictureBanksReachable() || DclInFile.Rewrite(puf) != dos::kOk) {
    g2d::ShowMessage("Error -> File kann nicht geschrieben werden !", g2d::kMessageError);
    return;
  }
  Steps steps(partial);
  steps.Check(core3d::WritePictureDump(DclInFile));
  steps.Check(DclInFile.Close());
  steps.Check(DclInFile.Reset(puf));
  steps.Check(DclOutFile.Rewrite(partial));
  steps.Writing();

  g2d::ShowMessage("Save and Imploding file", g2d::kMessageNotice);
  core3d::DclCompressType = dcl::kBinary;
  core3d::DclDictSize = 4096;
  core3d::DclTransfer transfer;
  const unsigned result = dcl::implode(core3d::DclRead, core3d::DclWrite, core3d::DclWorkBuffer.data(), &transfer,
                                       core3d::DclCompressType, core3d::DclDictSize);
  steps.Check(ImplodeError(result, transfer));
  steps.Check(DclInFile.Close());
  steps.Check(DclOutFile.Close());
  steps.Complete();

  steps.Check(dos::Replace(partial, o3d));
  g2d::ShowMessage(" ", g2d::kMessageClear);
}

}  // namespace demos
