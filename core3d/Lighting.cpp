#include "core3d/Lighting.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>

namespace core3d {

namespace {

// The thresholds delta, 2 delta, ... as the ramp walk adds them up step by
// step, with the rounding error of the repeated additions; -inf before the
// first and +inf after the last. With them the buckets of the lookup.
template <int Steps>
struct RampTables {
  static constexpr int kBuckets = (Steps + 1) * RampShades::kBucketsPerStep + 2;
  std::array<Real, Steps + 2> thresholds{};
  std::array<std::uint8_t, kBuckets> steps{};
  RampShades::Lookup look{};

  RampTables() {
    const Real delta = 1.0 / Steps;
    Real sum = delta;
    thresholds[0] = -std::numeric_limits<Real>::infinity();
    for (int k = 1; k <= Steps; ++k) {
      thresholds[static_cast<std::size_t>(k)] = sum;
      sum = sum + delta;
    }
    thresholds[Steps + 1] = std::numeric_limits<Real>::infinity();
    look.scale = static_cast<Real>(Steps) * RampShades::kBucketsPerStep;
    look.top = (Steps + 1.0) * RampShades::kBucketsPerStep;
    // Threshold k lies in bucket Bucket(t[k]); the buckets never decrease
    // with the intensity, so a bucket without one holds the step of the
    // thresholds in the buckets below it.
    int below = 0;
    for (int b = -1; b + 1 < kBuckets; ++b) {
      bool mixed = false;
      while (below < Steps && look.Bucket(thresholds[static_cast<std::size_t>(below + 1)]) <= b) {
        mixed = mixed || look.Bucket(thresholds[static_cast<std::size_t>(below + 1)]) == b;
        ++below;
      }
      steps[static_cast<std::size_t>(b + 1)] = mixed ? RampShades::kMixed : static_cast<std::uint8_t>(below);
    }
    look.steps = steps.data() + 1;
  }
};

template <int Steps>
const RampTables<Steps>& Tables() {
  static const RampTables<Steps> tables;
  return tables;
}

}  // namespace

RampShades::RampShades(int fcolor, int max_color, int stride) {
  const int c = ClampColor(fcolor);
  int base = c > 15 ? c / 16 : c;
  int lo = 0, hi = 15, ramps = 2, sub = 0;
  if (max_color > 15) {
    if (base > 8 && base < 15) sub = 8;
    if (base == 7 || base == 8 || base == 15) {
      sub = 0;
      ramps = 3;
      base = 8;
    }
  } else {
    lo = 7;
    hi = 14;
    ramps = 1;
  }
  const int per_ramp = hi - lo + 1;
  steps_ = per_ramp * ramps;
  const auto use = [&](const auto& tables) {
    thresholds_ = tables.thresholds.data() + 1;
    look_ = tables.look;
  };
  if (ramps == 3) use(Tables<48>());
  else if (ramps == 2) use(Tables<32>());
  else use(Tables<8>());
  const auto add = [&](int r) {
    if (ramps == 2) return r == 2 ? 8 : 0;
    if (ramps == 3) return r == 1 ? 0 : (r == 2 ? -1 : 7);
    return 0;
  };
  for (int k = 0; k < steps_; ++k) {
    const int r = k / per_ramp + 1, shade = lo + k % per_ramp;
    colours_[static_cast<std::size_t>(k)] = static_cast<std::int16_t>((base - sub + add(r)) * stride + shade);
  }
  colours_[static_cast<std::size_t>(steps_)] = static_cast<std::int16_t>((base - sub + add(ramps)) * stride + 15);
}

int RampColor(int fcolor, Real i, int max_color, int stride) { return RampShadesOf(fcolor, max_color, stride).Color(i); }

const RampShades& RampShadesOf(int fcolor, int max_color, int stride) {
  static int cached_max = -1, cached_stride = -1;
  static std::array<std::optional<RampShades>, 256> shades;
  if (max_color != cached_max || stride != cached_stride) {
    for (auto& s : shades) s.reset();
    cached_max = max_color;
    cached_stride = stride;
  }
  std::optional<RampShades>& s = shades[static_cast<std::size_t>(ClampColor(fcolor))];
  if (!s) s.emplace(fcolor, max_color, stride);
  return *s;
}

// ---- Nearest palette entry

int NearestColorCache::Scan(int r, int g, int b) {
  // Far beyond the channel range every entry is 100 or more away, as it is
  // at the limits; the limits keep the differences in range.
  r = std::clamp(r, -1000, 1000);
  g = std::clamp(g, -1000, 1000);
  b = std::clamp(b, -1000, 1000);
  int best = 100, index = 0;
  for (int i = 0; i < 256; ++i) {
    const int d = ColorDistance(i, r, g, b);
    if (d < best) {
      best = d;
      index = i;
    }
  }
  return index;
}

void NearestColorCache::Clear() {
  index_.fill(-1);
  filled_ = false;
}

void NearestColorCache::Sync() {
  if (filled_ && std::memcmp(palette_.data(), CurrentPalette.data(), sizeof palette_) == 0) return;
  index_.fill(-1);
  palette_ = CurrentPalette;
  filled_ = true;
}

NearestColorCache& NearestColors() {
  static NearestColorCache cache;
  return cache;
}

int NearestPaletteColor(Vector3 rgb) {
  NearestColorCache& cache = NearestColors();
  cache.Sync();
  return cache.NearestTo(rgb);
}

}  // namespace core3d
