#pragma once
// truecolordemo's screen: 640 x 480 with 3 bytes a pixel on a Tseng ET4000,
// scan lines of TrueColorLineBytes (2048) bytes, or 640 x 480 x 256 when
// the card refuses.
namespace demos {

// SelectGraphMode(2) first ("standard.pal" read again), then the video
// BIOS's 24-bit mode (int 10h AX=10F0h, BX=2EFFh). When it is accepted
// (AX=0010h) the ET4000's extended registers are opened with the key (3BFh,
// 3D8h or 3B8h after bit 0 of 3CCh), the line offset (CRTC 13h, bit 8 in
// bit 7 of 3Fh) set to 100h, and the key closed again. Otherwise the call
// AX=10E0h, BX=FF2Eh is tried and all 16 banks of video memory cleared.
// TrueColorActive tells the outcome: on when the last call answered 0010h.
void SetTrueColorMode();

}  // namespace demos
