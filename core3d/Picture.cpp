#include "core3d/Picture.h"

#include <cstring>
#include <string>
#include <vector>

#include "core3d/GraphicsStart.h"
#include "core3d/Palette.h"
#include "graphics2d/StatusLine.h"
#include "platform/Program.h"
#include "platform/bgi/Graph.h"
#include "platform/text/Cp437.h"
#include "platform/video/VideoCard.h"

namespace core3d {

dos::File DclInFile;
dos::File DclOutFile;
std::array<char, dcl::kWorkBufSize> DclWorkBuffer{};
unsigned DclCompressType = dcl::kBinary;
unsigned DclDictSize = 4096;

namespace {

constexpr int kBanks = 8;
constexpr std::uint16_t kHalfBytes = 0x8000;
constexpr std::uint16_t kHalves[] = {0xA000, 0xA800};  // the two halves of the 64 KB window

// A picture moves the read and the write bank together, switched the way
// the card's chipset switches them (on a Tseng card port 3CDh := bank x 11h).
bool SelectBank(video::VideoCard& card, int bank) { return card.SelectBank(static_cast<unsigned>(bank)); }

std::string_view Refuse(std::string_view text) {
  g2d::ShowMessage(text, g2d::kMessageError);
  return text;
}

constexpr std::string_view kCannotWrite = "Error -> File kann nicht geschrieben werden !";

// The new picture, complete under its temporary name, takes the place of
// the old one in one step. False when it could not; the old picture is then
// as it was and the new one is gone.
bool PutInPlace(const std::string& partial, const std::string& final_name) {
  if (dos::Replace(partial, final_name) == dos::kOk) return true;
  dos::Erase(partial);
  return false;
}

// Compresses DclInFile (the ".puf", at its start) into `partial`.
bool ImplodeInto(const std::string& partial) {
  if (DclOutFile.Rewrite(partial) != dos::kOk) return false;
  g2d::ShowMessage("Save and Imploding PIC", g2d::kMessageNotice);
  DclCompressType = dcl::kBinary;
  DclDictSize = 4096;
  DclTransfer transfer;
  const unsigned result =
      dcl::implode(DclRead, DclWrite, DclWorkBuffer.data(), &transfer, DclCompressType, DclDictSize);
  const int closed = DclOutFile.Close();
  if (result != dcl::kOk || closed != dos::kOk) {
    dos::Erase(partial);
    return false;
  }
  return true;
}

enum class LoadFailure { None, CannotWrite, BadPicture };

// Expands DclInFile (the ".O3D") into `puf` and reads the whole picture
// back, checking that exactly one picture came out.
LoadFailure ExplodeAndReadBack(const std::string& puf, std::vector<std::uint8_t>& picture) {
  g2d::ShowMessage("Exploding and Load PIC", g2d::kMessageNotice);
  DclTransfer transfer;
  // A stream that would make more than a picture stops at the cap, so a
  // hostile file cannot fill the disk.
  const unsigned result = dcl::explode(DclRead, DclWrite, DclWorkBuffer.data(), &transfer, kPictureBytes);
  DclInFile.Close();
  const int closed = DclOutFile.Close();
  if (transfer.write_error != dos::kOk || closed != dos::kOk) return LoadFailure::CannotWrite;
  if (result != dcl::kOk || transfer.bytes_written != kPictureBytes) return LoadFailure::BadPicture;

  if (DclOutFile.Reset(puf) != dos::kOk) return LoadFailure::BadPicture;
  picture.resize(kPictureBytes);
  const bool whole =
      DclOutFile.Size() == kPictureBytes && DclOutFile.ReadAll(picture.data(), kPictureBytes) == dos::kOk;
  DclOutFile.Close();
  return whole ? LoadFailure::None : LoadFailure::BadPicture;
}

void PutOnScreen(const std::vector<std::uint8_t>& picture) {
  std::memcpy(CurrentPalette.data(), picture.data(), sizeof(Palette256));
  DacTransfer(true);
  video::VideoCard& card = video::Card();
  const std::uint8_t* from = picture.data() + sizeof(Palette256);
  for (int bank = 0; bank < kBanks; ++bank) {
    if (!SelectBank(card, bank)) return;  // LoadPicture asked PictureBanksReachable first
    for (std::uint16_t segment : kHalves) {
      for (std::uint16_t offset = 0; offset < kHalfBytes; ++offset) {
        card.WriteWindow(segment, offset, *from++);
      }
    }
  }
}

}  // namespace

unsigned DclRead(char* buf, unsigned& size, void* param) {
  std::size_t done = 0;
  if (const int error = DclInFile.Read(buf, size, done)) {
    auto* transfer = static_cast<DclTransfer*>(param);
    if (transfer && transfer->read_error == dos::kOk) transfer->read_error = error;
    return dcl::kCallbackFailed;
  }
  return static_cast<unsigned>(done);
}

unsigned DclWrite(char* buf, unsigned& size, void* param) {
  std::size_t done = 0;
  const int error = DclOutFile.Write(buf, size, done);
  auto* transfer = static_cast<DclTransfer*>(param);
  if (transfer) {
    transfer->bytes_written += done;
    if (error != dos::kOk && transfer->write_error == dos::kOk) transfer->write_error = error;
  }
  return error != dos::kOk ? dcl::kCallbackFailed : static_cast<unsigned>(done);
}

bool PictureModeSupported() {
  const int mode = bgi::GetGraphMode();
  return bgi::GetMaxColor() == 255 && !TrueColorActive && mode != 0 && mode != 4 && mode != 6;
}

bool PictureBanksReachable() {
  video::VideoCard& card = video::Card();
  for (int bank = 0; bank < kBanks; ++bank)
    if (!SelectBank(card, bank)) return false;
  return true;
}

int WritePictureDump(dos::File& file) {
  if (const int error = file.WriteAll(CurrentPalette.data(), sizeof(Palette256))) return error;
  video::VideoCard& card = video::Card();
  std::array<std::uint8_t, kHalfBytes> half;
  for (int bank = 0; bank < kBanks; ++bank) {
    if (!SelectBank(card, bank)) return dos::kDiskWriteError;
    for (std::uint16_t segment : kHalves) {
      for (std::uint16_t offset = 0; offset < kHalfBytes; ++offset) {
        half[offset] = card.ReadWindow(segment, offset);
      }
      if (const int error = file.WriteAll(half.data(), half.size())) return error;
    }
  }
  return dos::kOk;
}

std::string_view SavePicture(std::string_view name) {
  // Kept for the caller, who may show it again.
  static const std::string mode_refused = "Error -> Dieser Modus wird zur Bildspeicherung nicht unterstützt !"_cp;
  if (!PictureModeSupported()) return Refuse(mode_refused);
  const std::string base(name);
  const std::string puf = base + ".puf", o3d = base + ".O3D";
  // The new picture is written beside the old one and replaces it only
  // when it is complete.
  const std::string partial = base + ".O3$";
  // Its status messages let the window's events in: a close waits until
  // the files are in order.
  const platform::CloseHold hold;
  // A card that cannot show the window every bank would give a file of
  // wrong banks.
  if (!PictureBanksReachable() || !dos::NormalizeName(puf) || !dos::NormalizeName(o3d) || !dos::NormalizeName(partial) ||
      DclInFile.Rewrite(puf) != dos::kOk) {
    return Refuse(kCannotWrite);
  }
  bool saved = WritePictureDump(DclInFile) == dos::kOk && DclInFile.Close() == dos::kOk &&
               DclInFile.Reset(puf) == dos::kOk;
  saved = saved && ImplodeInto(partial) && PutInPlace(partial, o3d);
  if (DclInFile.IsOpen()) DclInFile.Close();
  g2d::ShowMessage(" ", g2d::kMessageClear);
  dos::Erase(puf);
  return saved ? std::string_view() : Refuse(kCannotWrite);
}

PictureLoad LoadPicture(std::string_view name) {
  if (!PictureModeSupported() || !PictureBanksReachable()) {
    Refuse("Error -> Dieser Modus wird zum Bildladen nicht unterstützt !"_cp);
    return PictureLoad::Failed;
  }
  const std::string base(name);
  const std::string o3d = base + ".O3D", puf = base + ".puf";
  const platform::CloseHold hold;
  // A name that leaves the current directory finds no file.
  if (DclInFile.Reset(o3d) != dos::kOk) {
    Refuse("Error -> File nicht gefunden !");
    return PictureLoad::Missing;
  }
  if (DclOutFile.Rewrite(puf) != dos::kOk) {
    DclInFile.Close();
    Refuse(kCannotWrite);
    return PictureLoad::Failed;
  }
  std::vector<std::uint8_t> picture;
  PictureLoad outcome = PictureLoad::Failed;
  switch (ExplodeAndReadBack(puf, picture)) {
    case LoadFailure::None:
      PutOnScreen(picture);
      g2d::ShowMessage(" ", g2d::kMessageClear);
      outcome = PictureLoad::Loaded;
      break;
    case LoadFailure::CannotWrite: Refuse(kCannotWrite); break;
    case LoadFailure::BadPicture: Refuse("Error -> Fehler in der Bilddatei !"); break;
  }
  dos::Erase(puf);
  return outcome;
}

}  // namespace core3d
