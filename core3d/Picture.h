#pragma once
// Pictures: the palette and the first 512 KB of video memory (page 0),
// read through banks 0 to 7 of the card's window, kept compressed in NAME.O3D with
// the DCL implode format (binary literals, 4096-byte dictionary). NAME.puf
// holds the uncompressed form while a picture is saved or loaded.
#include <array>
#include <cstdint>
#include <string_view>

#include "platform/dcl/Dcl.h"
#include "platform/dos/Files.h"

namespace core3d {

constexpr std::uint32_t kPictureBytes = 768 + 8 * 65536;  // 525,056

// The files and settings of the compressor's callbacks. Between calls of
// the picture routines both files are closed.
extern dos::File DclInFile;   // read by DclRead: the ".O3D" when loading, the ".puf" when saving
extern dos::File DclOutFile;  // written by DclWrite: the ".puf" when loading, the ".O3D" when saving
extern std::array<char, dcl::kWorkBufSize> DclWorkBuffer;
extern unsigned DclCompressType;  // 0: binary literals
extern unsigned DclDictSize;      // 4096

// What the callbacks met; `param` of implode and explode points at one
// (or is null when nobody asks).
struct DclTransfer {
  int read_error = 0;   // first DOS error of DclRead
  int write_error = 0;  // first DOS error of DclWrite
  std::uint64_t bytes_written = 0;
};

// Up to `size` bytes of DclInFile; 0 at its end, kCallbackFailed on an error.
unsigned DclRead(char* buf, unsigned& size, void* param);
// `size` bytes to DclOutFile; fewer when writing fails.
unsigned DclWrite(char* buf, unsigned& size, void* param);

// A 256-colour mode the picture routines work in: not the 24-bit mode,
// not svga256 modes 0, 4 and 6.
bool PictureModeSupported();
// Whether the card can switch its window to each of banks 0 to 7 (a plain
// VGA, for one, cannot). Leaves bank 7 selected when it can.
bool PictureBanksReachable();
// CurrentPalette, then banks 0 to 7 of video memory in halves of 32 KB at
// A000h and A800h; leaves bank 7 selected (port 3CDh at 77h on a Tseng
// card). The first DOS error, or 0; a bank the card cannot reach is a
// write error.
int WritePictureDump(dos::File& file);

// NAME.O3D from the screen and CurrentPalette; NAME has no extension. An
// older picture of the name is replaced only by a complete new one. A card
// that cannot reach every bank gets the write error and no file. Returns
// the message of a failure, as the status line shows it; empty when saved.
std::string_view SavePicture(std::string_view name);

enum class PictureLoad { Loaded, Missing, Failed };
// The picture of NAME.O3D onto the screen, its palette current and in the
// DAC; a file that is not a whole picture changes neither. Every outcome
// but Loaded has left its message on the status line.
PictureLoad LoadPicture(std::string_view name);

}  // namespace core3d
