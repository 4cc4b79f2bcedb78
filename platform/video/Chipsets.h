#pragma once
// The Super VGA chipsets the virtual card can be built with besides the
// ET4000 and the plain VGA: each answers the registers, ROM bytes and BIOS
// functions by which programs recognise it, decodes its bank registers and
// knows its own 256-colour BIOS modes.
#include <cstdint>
#include <memory>

#include "platform/video/VideoCard.h"

namespace video {

// Ahead: model A or B, told apart by graphics controller register 0Fh.
enum class AheadModel { A, B };
std::unique_ptr<Chipset> MakeAhead(AheadModel model);

// ATI VGA Wonder: revision 1 BIOS, or the later ones (2 and 3) that answer
// function 1255h.
enum class AtiRevision { One, TwoOrThree };
std::unique_ptr<Chipset> MakeAti(AtiRevision revision);

// Chips & Technologies: `version` is extended register 00h (chip in the high
// nibble); `scratch_3a` says whether extended register 3Ah can be written
// (the 82c452 has it, the 82c451 not).
std::unique_ptr<Chipset> MakeChips(std::uint8_t version, bool scratch_3a);

// Everex: the 12-bit board code its BIOS reports. Boards 678h and 236h are
// built on a Trident chip and switch banks the Trident way.
std::unique_ptr<Chipset> MakeEverex(std::uint16_t board_code);

// Genoa: the model byte of its ROM signature (00h, 11h, 22h; 33h and 55h are
// boards built on a Tseng ET3000).
std::unique_ptr<Chipset> MakeGenoa(std::uint8_t model);

enum class ParadiseChip { Pvga1a, Wd90c00, Wd90c10, Wd90c11 };
std::unique_ptr<Chipset> MakeParadise(ParadiseChip chip);

// Trident: `version` is what sequencer register 0Bh reads (23h 9000,
// 03h 8900, 02h 8800CS, 01h 8800BR).
std::unique_ptr<Chipset> MakeTrident(std::uint8_t version);

std::unique_ptr<Chipset> MakeEt3000();

// Video7: `revision` is sequencer register 8Eh (80h-FFh VEGA, 70h-7Fh
// FASTWRITE/VRAM, 50h-59h version 5, 41h-49h 1024i).
std::unique_ptr<Chipset> MakeVideo7(std::uint8_t revision);

}  // namespace video
