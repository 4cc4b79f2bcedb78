/*
 * Routes data-port accesses to the register hooks of the chipset models. In and Out turn a data
 * port into a register file plus the card's current index, and the hooks here decline everything,
 * so a derived model overrides just what it answers. Bank changes travel the other way, through
 * MapBanks or MapWindow to the card. In and Out need card_ set, while those helpers and OutIndexed
 * do nothing without it.
 */
#include "platform/video/ChipsetModel.h"

namespace video {
namespace {

constexpr std::uint32_t kRomBytes = 0x8000;

}  // namespace

ChipsetModel::ChipsetModel(std::vector<ChipsetMode> modes)
    : rom_(kRomBytes, 0), modes_(std::move(modes)) {}

bool ChipsetModel::In(std::uint16_t port, std::uint8_t& value) {
  if (port == 0x3C5) return ReadIndexed(File::Sequencer, card_->SequencerIndex(), value);
  if (port == 0x3CF) return ReadIndexed(File::Graphics, card_->GraphicsIndex(), value);
  if (port == card_->CrtcPort() + 1) return ReadIndexed(File::Crtc, card_->CrtcIndex(), value);
  return ReadPort(port, value);
}

bool ChipsetModel::Out(std::uint16_t port, std::uint8_t value) {
  if (port == 0x3C5) return WriteIndexed(File::Sequencer, card_->SequencerIndex(), value);
  if (port == 0x3CF) return WriteIndexed(File::Graphics, card_->GraphicsIndex(), value);
  if (port == card_->CrtcPort() + 1) return WriteIndexed(File::Crtc, card_->CrtcIndex(), value);
  return WritePort(port, value);
}

bool ChipsetModel::ReadIndexed(File, std::uint8_t, std::uint8_t&) { return false; }
bool ChipsetModel::WriteIndexed(File, std::uint8_t, std::uint8_t) { return false; }
bool ChipsetModel::ReadPort(std::uint16_t, std::uint8_t&) { return false; }
bool ChipsetModel::WritePort(std::uint16_t, std::uint8_t) { return false; }

std::uint8_t ChipsetModel::Rom(std::uint32_t offset) const {
  return offset < rom_.size() ? rom_[offset] : 0;
}

bool ChipsetModel::ModeLayout(std::uint8_t mode, ScanOut& layout) const {
  // The first entry with the number wins; with no match `layout` keeps what the caller had in it.
  for (const ChipsetMode& m : modes_) {
    if (m.number != mode) continue;
    layout = ScanOut{};
    layout.width = m.width;
    layout.height = m.height;
    layout.bits_per_pixel = 8;
    layout.line_bytes = static_cast<std::uint32_t>(m.width);
    layout.start = 0;
    layout.text = false;
    return true;
  }
  return false;
}

void ChipsetModel::PlaceRom(std::uint32_t offset, std::string_view bytes) {
  for (char c : bytes) {
    // The bound is checked for each byte, so text running over the end is cut: four bytes placed
    // at 7FFEh store two.
    if (offset < rom_.size()) rom_[offset] = static_cast<std::uint8_t>(c);
    ++offset;
  }
}

void ChipsetModel::PlaceRomWord(std::uint32_t offset, std::uint16_t word) {
  // Low byte first: 1234h is stored as 34h, 12h.
  const char bytes[2] = {static_cast<char>(word & 0xFF), static_cast<char>(word >> 8)};
  PlaceRom(offset, std::string_view(bytes, 2));
}

std::string Hex(unsigned value, int digits) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text;
  // Highest digit first: 678h with 3 digits takes shifts 8, 4 and 0. Digits above the requested
  // count are dropped.
  for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) text += kDigits[(value >> shift) & 0x0F];
  return text;
}

void ChipsetModel::MapBanks(unsigned read_bank, unsigned write_bank) {
  if (card_ != nullptr) card_->SetBanks(read_bank, write_bank);
}

void ChipsetModel::OutIndexed(std::uint16_t port, std::uint8_t index, std::uint8_t value) {
  if (card_ == nullptr) return;
  // The index has to go first, because Out resolves the data port by the index the card holds at
  // that moment.
  card_->Out(port, index);
  card_->Out(static_cast<std::uint16_t>(port + 1), value);
}

void ChipsetModel::MapWindow(std::uint32_t read_base, std::uint32_t write_base) {
  if (card_ != nullptr) card_->SetWindowBases(read_base, write_base);
}

}  // namespace video
