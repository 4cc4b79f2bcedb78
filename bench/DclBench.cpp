// implode and explode on a picture-sized buffer (runs and ramps, as a saved
// screen is) and on noise, memory to memory.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "platform/dcl/Dcl.h"
#include "tests/support/SyntheticPicture.h"

namespace {

struct Memory {
  const std::uint8_t* in = nullptr;
  std::size_t in_size = 0, in_pos = 0;
  std::vector<std::uint8_t> out;  // reserved up front, so writes do not allocate
  std::size_t out_size = 0;

  static unsigned Read(char* buf, unsigned& size, void* param) {
    auto& m = *static_cast<Memory*>(param);
    const std::size_t n = std::min<std::size_t>(size, m.in_size - m.in_pos);
    std::memcpy(buf, m.in + m.in_pos, n);
    m.in_pos += n;
    return static_cast<unsigned>(n);
  }
  static unsigned Write(char* buf, unsigned& size, void* param) {
    auto& m = *static_cast<Memory*>(param);
    if (m.out_size + size > m.out.size()) return 0;
    std::memcpy(m.out.data() + m.out_size, buf, size);
    m.out_size += size;
    return size;
  }
};

std::vector<std::uint8_t> Packed(const std::vector<std::uint8_t>& data) {
  Memory m{data.data(), data.size(), 0, std::vector<std::uint8_t>(data.size() * 2 + 64), 0};
  std::vector<char> work(dcl::kWorkBufSize);
  unsigned type = dcl::kBinary, dict = 4096;
  dcl::implode(Memory::Read, Memory::Write, work.data(), &m, type, dict);
  m.out.resize(m.out_size);
  return m.out;
}

void Implode(benchmark::State& state, const std::vector<std::uint8_t>& data) {
  Memory m{data.data(), data.size(), 0, std::vector<std::uint8_t>(data.size() * 2 + 64), 0};
  std::vector<char> work(dcl::kWorkBufSize);
  for (auto _ : state) {
    m.in_pos = m.out_size = 0;
    unsigned type = dcl::kBinary, dict = 4096;
    if (dcl::implode(Memory::Read, Memory::Write, work.data(), &m, type, dict) != dcl::kOk)
      state.SkipWithError("implode failed");
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * data.size()));
  state.counters["packed_bytes"] = static_cast<double>(m.out_size);
}

void Explode(benchmark::State& state, const std::vector<std::uint8_t>& data) {
  const auto packed = Packed(data);
  Memory m{packed.data(), packed.size(), 0, std::vector<std::uint8_t>(data.size()), 0};
  std::vector<char> work(dcl::kWorkBufSize);
  for (auto _ : state) {
    m.in_pos = m.out_size = 0;
    if (dcl::explode(Memory::Read, Memory::Write, work.data(), &m, data.size()) != dcl::kOk)
      state.SkipWithError("explode failed");
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * data.size()));
  state.counters["packed_bytes"] = static_cast<double>(packed.size());
}

const std::vector<std::uint8_t>& Picture() {
  static const auto p = synthetic::Picture(1);
  return p;
}
const std::vector<std::uint8_t>& GrainyPicture() {
  static const auto p = synthetic::Picture(1, 1);
  return p;
}
const std::vector<std::uint8_t>& Noise() {
  static const auto n = synthetic::Noise(synthetic::kPictureBytes, 1);
  return n;
}
const std::vector<std::uint8_t>& Zeros() {
  static const std::vector<std::uint8_t> z(synthetic::kPictureBytes, 0);
  return z;
}

void BM_ImplodePicture(benchmark::State& s) { Implode(s, Picture()); }
void BM_ExplodePicture(benchmark::State& s) { Explode(s, Picture()); }
void BM_ImplodeGrainyPicture(benchmark::State& s) { Implode(s, GrainyPicture()); }
void BM_ExplodeGrainyPicture(benchmark::State& s) { Explode(s, GrainyPicture()); }
void BM_ImplodeNoise(benchmark::State& s) { Implode(s, Noise()); }
void BM_ExplodeNoise(benchmark::State& s) { Explode(s, Noise()); }
void BM_ImplodeZeros(benchmark::State& s) { Implode(s, Zeros()); }
void BM_ExplodeZeros(benchmark::State& s) { Explode(s, Zeros()); }

BENCHMARK(BM_ImplodePicture)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExplodePicture)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImplodeGrainyPicture)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExplodeGrainyPicture)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImplodeNoise)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExplodeNoise)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImplodeZeros)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExplodeZeros)->Unit(benchmark::kMillisecond);

}  // namespace
