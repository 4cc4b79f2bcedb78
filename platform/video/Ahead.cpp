// Ahead V5000: graphics controller register 0Fh enables the extensions;
// reading it back gives the written high nibble with the chip's model in
// the low one (0 for model A, 1 for model B).
#include "platform/video/ChipsetModel.h"
#include "platform/video/Chipsets.h"

namespace video {
namespace {

class Ahead final : public ChipsetModel {
 public:
  explicit Ahead(AheadModel model)
      : ChipsetModel({{0x60, 640, 400}, {0x61, 640, 480}, {0x62, 800, 600}, {0x63, 1024, 768}}),
        model_(model) {}

  std::string Name() const override { return model_ == AheadModel::A ? "Ahead A" : "Ahead B"; }

 protected:
  bool ReadIndexed(File file, std::uint8_t index, std::uint8_t& value) override {
    if (file != File::Graphics || index != 0x0F) return false;
    value = (enable_ & 0xF0) | (model_ == AheadModel::A ? 0x00 : 0x01);
    return true;
  }
  bool WriteIndexed(File file, std::uint8_t index, std::uint8_t value) override {
    if (file != File::Graphics || index != 0x0F) return false;
    enable_ = value;
    return true;
  }

 private:
  AheadModel model_;
  std::uint8_t enable_ = 0;
};

}  // namespace

std::unique_ptr<Chipset> MakeAhead(AheadModel model) { return std::make_unique<Ahead>(model); }

}  // namespace video
