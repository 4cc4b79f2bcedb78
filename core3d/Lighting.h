#pragma once
// The two lighting models and the two ways from light to a palette index.
// The ramp model gives one intensity 0..1 and picks a shade of the 16-shade
// palette ramps of the facet colour; the RGB model gives red, green and
// blue and picks the nearest entry of CurrentPalette. Everything is in
// projected space: P a projected point, N a projected normal, a light at
// its projected position. Nothing here allocates.
#include <array>
#include <cmath>
#include <cstdint>

#include "core3d/Light.h"
#include "core3d/Material.h"
#include "core3d/Palette.h"
#include "core3d/Rounding.h"
#include "core3d/Vector.h"
#include "platform/tv/Collection.h"

namespace core3d {

using LightList = tv::Collection<LightSource>;

// The 16 standard colours, red, green and blue 0..1 (x, y, z); the decimal
// constants 0.33 and 0.67, not thirds.
inline constexpr std::array<Vector3, 16> RGBOfColor = {{
    {0, 0, 0},       {0, 0, 0.67},    {0, 0.67, 0},    {0, 0.67, 0.67},
    {0.67, 0, 0},    {0.67, 0, 0.67}, {0.67, 0.33, 0}, {0.67, 0.67, 0.67},
    {0.33, 0.33, 0.33}, {0.33, 0.33, 1.0}, {0.33, 1.0, 0.33}, {0.33, 1.0, 1.0},
    {1.0, 0.33, 0.33}, {1.0, 0.33, 1.0}, {1.0, 1.0, 0.33}, {1.0, 1.0, 1.0},
}};

// Colour numbers come from users and files: below 0 counts as 0, above 255
// as 255.
constexpr int ClampColor(int colour) { return colour < 0 ? 0 : (colour > 255 ? 255 : colour); }
// The row of RGBOfColor: colour mod 16 above 15.
constexpr int StandardColorOf(int colour) {
  const int c = ClampColor(colour);
  return c > 15 ? c % 16 : c;
}

// The shades one facet colour walks, dark to light, with the thresholds of
// the ramp model: the first step whose threshold reaches the intensity
// gives the shade, none the lightest shade of the last ramp. Built once per
// facet, looked up per pixel.
class RampShades {
 public:
  // max_color: the mode's GetMaxColor; stride: RampStride.
  RampShades(int fcolor, int max_color, int stride);
  int Color(Real intensity) const { return ColorOfStep(look_.Step(intensity, *this)); }
  int Steps() const { return steps_; }

  // The step of an intensity: the first threshold that reaches it, Steps()
  // beyond the last (and for NaN).
  int Step(Real i) const {
    // i * steps is within a step of the answer, which lies where i is
    // above the threshold before and not above its own; below the first
    // and above the last the tables hold -inf and +inf.
    const Real* t = thresholds_;
    const Real x = i * steps_;
    int k = x >= steps_ - 1 ? steps_ - 1 : (x > 0 ? static_cast<int>(x) : 0);
    k = k - ((k > 0) & (t[k - 1] >= i)) + (t[k] < i);
    if (t[k - 1] < i && i <= t[k]) return k;
    return Search(i);
  }
  int ColorOfStep(int k) const { return colours_[static_cast<std::size_t>(k)]; }

  // Step without the thresholds for nearly every intensity: the
  // intensities are cut into buckets by a mapping that never decreases, so
  // every bucket no threshold falls into holds one step (the count of the
  // thresholds in the buckets below); only the buckets holding a threshold
  // ask Step. A loop copies it to keep it in registers.
  static constexpr int kBucketsPerStep = 128;
  static constexpr std::uint8_t kMixed = 0xFF;
  struct Lookup {
    const std::uint8_t* steps;  // the step of each bucket from -1 on, or kMixed
    Real scale, top;
    // From -1 on, NaN at the top, so every intensity has a bucket.
    std::ptrdiff_t Bucket(Real i) const {
      Real y = i * scale;
      y = y < top ? y : top;
      y = y > -1.0 ? y : -1.0;
      return static_cast<std::ptrdiff_t>(y);
    }
    int Step(Real i, const RampShades& ramp) const {
      const int k = steps[Bucket(i)];
      return k != kMixed ? k : ramp.Step(i);
    }
  };
  const Lookup& Look() const { return look_; }

 private:
  // Step by walking the thresholds (inline: a call would make the fills
  // keep their values in memory around it).
  int Search(Real i) const {
    const Real* t = thresholds_;
    if (!(i <= t[steps_ - 1])) return steps_;  // beyond the last threshold, or NaN
    int k = 0;
    while (t[k] < i) ++k;
    return k;
  }

  const Real* thresholds_;  // steps_ of them, with -inf before and +inf after
  int steps_;
  std::array<std::int16_t, 49> colours_{};
  Lookup look_{};
};

// The ramp model's palette index for intensity i and facet colour fcolor.
int RampColor(int fcolor, Real i, int max_color, int stride);
// RampShades(fcolor, max_color, stride), built once for each colour until
// the mode's colours or the stride change.
const RampShades& RampShadesOf(int fcolor, int max_color, int stride);

// The cosine of the angle between n and d; 0 when either is zero. The
// lengths divide the dot product once instead of normalising both vectors.
inline Real CosineOf(Vector3 n, Real n_length, Vector3 d) {
  const Real d_length = std::sqrt(Dot(d, d));
  const Real lengths = n_length * d_length;
  // Divided before the test, so that a loop over pixels needs no branch.
  const Real cosine = Dot(n, d) / lengths;
  return lengths != 0.0 ? cosine : 0.0;
}

// What the models take of one light: its projected position and the
// products of its intensity that stay the same for every point.
struct LightTerms {
  Vector3 position;
  Real il = 0;       // the light's intensity
  Real il_kd = 0;    // times Reflexion (the ramp model)
  Real ks_il = 0;    // Spiegelung times it (the RGB model's specular term)
  Vector3 il_f;      // times the facet colour (the RGB model's diffuse term)
  Vector3 lc;        // the light's colour
};

inline LightTerms TermsOf(const LightSource& light, const Material& material, Vector3 f) {
  LightTerms t;
  t.position = light.Projected;
  t.il = light.Intensity;
  t.il_kd = light.Intensity * material.Reflexion;
  t.ks_il = material.Spiegelung * light.Intensity;
  t.il_f = {t.il * f.x, t.il * f.y, t.il * f.z};
  t.lc = RGBOfColor[static_cast<std::size_t>(StandardColorOf(light.Color))];
  return t;
}

// One light's share of the ramp model at p with normal n (n_length its
// length). Every light adds its ambient share, also where it does not reach.
inline Real AddLightIntensity(Real i, Vector3 p, Vector3 n, Real n_length, const LightTerms& l, Real ka) {
  Real cos_a = CosineOf(n, n_length, VecSub(l.position, p));
  cos_a = cos_a < 0.001 ? 0.0 : cos_a;
  return i + l.il_kd * (ka + (1 - ka) * cos_a);
}

// One light's share of the RGB model (nn = n . n) in three steps: the
// diffuse shade and the base of the specular term, which counts only where
// the light reaches (specular); the power of the base; the sum. The
// diffuse term is tinted by the facet, the specular one by the light;
// Reflexion takes no part.
struct RGBLightPart {
  Real shade, s;
  bool specular;
};
inline RGBLightPart RGBLightParts(Vector3 p, Vector3 n, Real nn, Real n_length, const LightTerms& l, Real ka) {
  const Vector3 d = VecSub(l.position, p);
  Real cos_a = CosineOf(n, n_length, d);
  cos_a = cos_a < 0.0001 ? 0.0 : cos_a;
  // The half vector of this model points along the light minus 2 P;
  // s = 2 cos^2 - 1 of its angle with the normal.
  const Vector3 h = VecSub(d, p);
  const Real hh = Dot(h, h), hn = Dot(h, n);
  const Real ratio = hn * hn / (hh * nn);
  const Real s = hh != 0.0 ? 2 * ratio - 1 : -1.0;
  return {ka + (1 - ka) * cos_a, s, cos_a > 0 && s >= 0.0001};
}
// The specular term from the power of its base.
inline Real SpecularOf(bool specular, Real power, const LightTerms& l) { return specular ? l.ks_il * power : 0.0; }
inline void AddRGBShare(Vector3& rgb, Real shade, Real spec, const LightTerms& l) {
  rgb.x = rgb.x + l.il_f.x * shade + spec * l.lc.x;
  rgb.y = rgb.y + l.il_f.y * shade + spec * l.lc.y;
  rgb.z = rgb.z + l.il_f.z * shade + spec * l.lc.z;
}
inline void AddLightRGB(Vector3& rgb, Vector3 p, Vector3 n, Real nn, Real n_length, const LightTerms& l, Real ka,
                        int glanz) {
  const RGBLightPart part = RGBLightParts(p, n, nn, n_length, l, ka);
  AddRGBShare(rgb, part.shade, SpecularOf(part.specular, part.specular ? Power(part.s, glanz) : 0.0, l), l);
}

inline Vector3 ClampedRGB(Vector3 rgb) {
  if (rgb.x > 1.0) rgb.x = 1.0;
  if (rgb.y > 1.0) rgb.y = 1.0;
  if (rgb.z > 1.0) rgb.z = 1.0;
  return rgb;
}

inline Vector3 FacetRGB(int fcolor) { return RGBOfColor[static_cast<std::size_t>(StandardColorOf(fcolor))]; }

// The ramp model: 0..1 at p with normal n.
inline Real IntensityAt(Vector3 p, Vector3 n, const LightList& lights, const Material& material) {
  const Real n_length = std::sqrt(Dot(n, n));
  Real i = 0.0;
  for (const LightSource* light : lights)
    i = AddLightIntensity(i, p, n, n_length, TermsOf(*light, material, {}), material.Umgebungslicht);
  return i > 1.0 ? 1.0 : i;
}

// The RGB model: red, green, blue 0..1 (x, y, z) at p with normal n for a
// facet of the given colour.
inline Vector3 RGBIntensityAt(Vector3 p, Vector3 n, int fcolor, const LightList& lights,
                              const Material& material) {
  const Vector3 f = FacetRGB(fcolor);
  const Real nn = Dot(n, n), n_length = std::sqrt(nn);
  Vector3 rgb;
  for (const LightSource* light : lights)
    AddLightRGB(rgb, p, n, nn, n_length, TermsOf(*light, material, f), material.Umgebungslicht, material.Glanz);
  return ClampedRGB(rgb);
}

// The lights of one fill with their terms worked out once: the models
// evaluated per pixel without going through the light list. More lights
// than it keeps are read from the list as IntensityAt reads them.
class FillLights {
 public:
  FillLights(const LightList& lights, const Material& material, int fcolor)
      : list_(lights), material_(material), fcolor_(fcolor), ka_(material.Umgebungslicht), glanz_(material.Glanz) {
    count_ = lights.Count();
    if (count_ > kKept) return;
    const Vector3 f = FacetRGB(fcolor);
    int k = 0;
    for (const LightSource* light : lights) terms_[static_cast<std::size_t>(k++)] = TermsOf(*light, material, f);
  }
  // The lights' terms, when every light is kept.
  bool AllKept() const { return count_ <= kKept; }
  int Count() const { return count_; }
  const LightTerms& Terms(int k) const { return terms_[static_cast<std::size_t>(k)]; }
  Real Ambient() const { return ka_; }
  int Glanz() const { return glanz_; }

  Real Intensity(Vector3 p, Vector3 n) const {
    if (count_ > kKept) return IntensityAt(p, n, list_, material_);
    const Real n_length = std::sqrt(Dot(n, n));
    Real i = 0.0;
    for (int k = 0; k < count_; ++k) i = AddLightIntensity(i, p, n, n_length, terms_[static_cast<std::size_t>(k)], ka_);
    return i > 1.0 ? 1.0 : i;
  }
  Vector3 RGB(Vector3 p, Vector3 n) const {
    if (count_ > kKept) return RGBIntensityAt(p, n, fcolor_, list_, material_);
    const Real nn = Dot(n, n), n_length = std::sqrt(nn);
    Vector3 rgb;
    for (int k = 0; k < count_; ++k) AddLightRGB(rgb, p, n, nn, n_length, terms_[static_cast<std::size_t>(k)], ka_, glanz_);
    return ClampedRGB(rgb);
  }

 private:
  static constexpr int kKept = 8;
  const LightList& list_;
  const Material& material_;
  int fcolor_;
  Real ka_;
  int glanz_;
  int count_ = 0;
  std::array<LightTerms, kKept> terms_;
};

// The entry of CurrentPalette nearest to a colour of 0..63 levels: the
// smallest ColorDistance below 100, the lower index on ties, 0 when none is
// that close. Answers are kept for every level triple until the palette
// changes; Sync compares the palette with the one the answers came from.
class NearestColorCache {
 public:
  NearestColorCache() { index_.fill(-1); }
  void Sync();
  // Levels as rounded from the channels; any integers.
  int Nearest(int r, int g, int b) {
    if (static_cast<unsigned>(r) < 64 && static_cast<unsigned>(g) < 64 && static_cast<unsigned>(b) < 64) {
      std::int16_t& entry = index_[(static_cast<unsigned>(r) << 12) | (static_cast<unsigned>(g) << 6) | static_cast<unsigned>(b)];
      if (entry < 0) entry = static_cast<std::int16_t>(Scan(r, g, b));
      return entry;
    }
    return Scan(r, g, b);
  }
  // The nearest entry to an RGB colour of 0..1 channels, each taken to the
  // nearest level 0..63 (ChannelLevel).
  int NearestTo(Vector3 rgb) {
    const Real r = rgb.x * 63, g = rgb.y * 63, b = rgb.z * 63;
    // In range the processor's rounding, to nearest with halves to even, is
    // the coprocessor programs' choice and costs no branch.
    if (g2d::program_halves == g2d::Halves::ToEven && r >= 0 && r <= 63 && g >= 0 && g <= 63 && b >= 0 && b <= 63)
      return Nearest(static_cast<int>(std::lrint(r)), static_cast<int>(std::lrint(g)), static_cast<int>(std::lrint(b)));
    return Nearest(Round(r), Round(g), Round(b));
  }
  // The scan of all 256 entries.
  static int Scan(int r, int g, int b);
  void Clear();

 private:
  Palette256 palette_{};
  bool filled_ = false;
  // The answer for each level triple, -1 while not yet asked.
  std::array<std::int16_t, 64 * 64 * 64> index_;
};

// The program's cache.
NearestColorCache& NearestColors();

// The channel as a level of 0..63, rounded to the nearest integer.
inline int ChannelLevel(Real channel) { return Round(channel * 63); }

// The nearest palette entry to an RGB colour of 0..1 channels.
int NearestPaletteColor(Vector3 rgb);

}  // namespace core3d
