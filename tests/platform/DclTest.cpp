#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>
#include <string>
#include <string_view>

#include "platform/dcl/Dcl.h"
#include "tests/support/DclPipe.h"
#include "tests/support/SyntheticPicture.h"

namespace {

using dcl_test::Bytes;
using dcl_test::Explode;
using dcl_test::Implode;
using dcl_test::Pipe;

// A stream written by hand: two header bytes, then bits in the order they
// are sent ('0' and '1'; anything else is ignored for readability), packed
// from the lowest bit of each byte up.
Bytes Stream(std::uint8_t mode, std::uint8_t dict, std::string_view bits) {
  Bytes out = {mode, dict};
  int used = 8;
  for (char c : bits) {
    if (c != '0' && c != '1') continue;
    if (used == 8) {
      out.push_back(0);
      used = 0;
    }
    if (c == '1') out.back() |= static_cast<std::uint8_t>(1u << used);
    ++used;
  }
  return out;
}

// A raw literal: flag 0, then the byte lowest bit first.
std::string Lit(std::uint8_t byte) {
  std::string s = "0";
  for (int i = 0; i < 8; ++i) s += (byte >> i & 1) ? '1' : '0';
  return s + ' ';
}
std::string Lits(std::string_view text) {
  std::string s;
  for (char c : text) s += Lit(static_cast<std::uint8_t>(c));
  return s;
}

// Flag 1, length 519 (code 0000000, extra bits 255).
const std::string kEnd = " 1 0000000 11111111";

Bytes B(std::string_view s) { return Bytes(s.begin(), s.end()); }

// Codes worked out by hand from the code lengths, canonical and inverted:
// lengths 2 "101", 3 "11", 4 "100", 5 "011", 6 "0101", 7 "0100", 8 "0011",
// 9 "00101", 10-11 "00100"+1, 12-15 "00011"+2, 16-23 "00010"+3,
// 24-39 "000011"+4, 40-71 "000010"+5, 72-135 "000001"+6, 136-263 "0000001"+7,
// 264-519 "0000000"+8; distance high parts 0 "11", 1 "1011", 2 "1010",
// 3 "10011", 7 "011111", 22 "0100001", 48 "00001111", 63 "00000000".
struct KnownStream {
  const char* name;
  Bytes stream;
  Bytes expected;
};

std::vector<KnownStream> KnownStreams() {
  std::string from_4096;  // 4096 distinct-ish literals, then a match at the largest distance
  Bytes data_4096;
  for (int i = 0; i < 4096; ++i) {
    const auto b = static_cast<std::uint8_t>(i * 7 + i / 256);
    from_4096 += Lit(b);
    data_4096.push_back(b);
  }
  Bytes expected_4096 = data_4096;
  expected_4096.insert(expected_4096.end(), data_4096.begin(), data_4096.begin() + 3);

  return {
      {"empty", Stream(0, 6, kEnd), {}},
      {"one_literal", Stream(0, 6, Lit('A') + kEnd), B("A")},
      {"overlapping_run", Stream(0, 6, Lit('A') + "1 100 11 000000" + kEnd), B("AAAAA")},
      {"length_2_two_low_bits", Stream(0, 6, Lits("AB") + "1 101 11 10" + kEnd), B("ABAB")},
      {"length_2_far", Stream(0, 6, Lits("abcdefg") + "1 101 1011 01" + kEnd), B("abcdefgab")},
      {"longest_match", Stream(0, 6, Lit('x') + "1 0000000 01111111 11 000000" + kEnd),
       Bytes(519, 'x')},
      {"extra_bits", Stream(0, 6, Lits("abc") + "1 00100 1 11 010000" + kEnd),
       B("abcabcabcabcab")},
      {"dict_1024_four_low_bits",
       Stream(0, 4, Lits("0123456789abcdefg") + "1 11 1011 0000" + kEnd), B("0123456789abcdefg012")},
      {"dict_2048_five_low_bits",
       Stream(0, 5, Lits("0123456789abcdefghijklmnopqrstuvw") + "1 11 1011 00000" + kEnd),
       B("0123456789abcdefghijklmnopqrstuvw012")},
      {"largest_distance", Stream(0, 6, from_4096 + "1 11 00000000 111111" + kEnd), expected_4096},
      {"coded_literals", Stream(1, 6, "0 1111 0 11011" + kEnd), B(" e")},
      {"coded_with_match", Stream(1, 6, "0 11011 0 1111 1 100 11 100000" + kEnd), B("e e e ")},
      {"trailing_bytes_ignored", [] {
         Bytes s = Stream(0, 6, Lit('Q') + kEnd);
         s.insert(s.end(), {0xAB, 0xCD, 0xEF});
         return s;
       }(), B("Q")},
  };
}

TEST(DclExplode, KnownStreams) {
  for (const auto& c : KnownStreams()) {
    SCOPED_TRACE(c.name);
    for (unsigned chunk : {1u, 3u, 4096u}) {
      Bytes out;
      EXPECT_EQ(Explode(c.stream, out, dcl::kNoCap, chunk), dcl::kOk) << "chunk " << chunk;
      EXPECT_EQ(out, c.expected) << "chunk " << chunk;
    }
  }
}

TEST(DclExplode, RejectsBadStreams) {
  struct Case {
    const char* name;
    Bytes stream;
    std::uint64_t cap;
    unsigned result;
    Bytes delivered;
  };
  const Case cases[] = {
      {"no_input", {}, dcl::kNoCap, dcl::kTruncated, {}},
      {"half_header", {0}, dcl::kNoCap, dcl::kTruncated, {}},
      {"header_only", {0, 6}, dcl::kNoCap, dcl::kTruncated, {}},
      {"mode_2", Stream(2, 6, kEnd), dcl::kNoCap, dcl::kInvalidMode, {}},
      {"dict_3", Stream(0, 3, kEnd), dcl::kNoCap, dcl::kInvalidDictSize, {}},
      {"dict_7", Stream(0, 7, kEnd), dcl::kNoCap, dcl::kInvalidDictSize, {}},
      {"no_end_code", Stream(0, 6, Lits("AB")), dcl::kNoCap, dcl::kTruncated, B("AB")},
      {"end_code_cut", Stream(0, 6, Lit('A') + "1 0000000 1111"), dcl::kNoCap, dcl::kTruncated,
       B("A")},
      {"match_cut", Stream(0, 6, Lit('A') + "1 100 11 0"), dcl::kNoCap, dcl::kTruncated, B("A")},
      {"match_before_start", Stream(0, 6, "1 100 11 000000" + kEnd), dcl::kNoCap, dcl::kBadData,
       {}},
      {"distance_past_history", Stream(0, 6, Lits("abc") + "1 11 11 110000" + kEnd), dcl::kNoCap,
       dcl::kBadData, B("abc")},
      {"cap_on_match", Stream(0, 6, Lit('A') + "1 100 11 000000" + kEnd), 4, dcl::kOutputCap,
       B("A")},
      {"cap_on_literal", Stream(0, 6, Lits("ABC") + kEnd), 2, dcl::kOutputCap, B("AB")},
      {"cap_zero", Stream(0, 6, Lit('A') + kEnd), 0, dcl::kOutputCap, {}},
      {"cap_exact", Stream(0, 6, Lit('A') + "1 100 11 000000" + kEnd), 5, dcl::kOk, B("AAAAA")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes out;
    EXPECT_EQ(Explode(c.stream, out, c.cap), c.result);
    EXPECT_EQ(out, c.delivered);
  }
}

// Random bytes after a valid header: any result, never a crash, a hang or
// more output than the cap allows (the sanitizer build checks the memory).
TEST(DclExplode, SurvivesRandomStreams) {
  std::mt19937 rng(7);
  for (int i = 0; i < 2000; ++i) {
    Bytes stream = synthetic::Noise(rng() % 600, static_cast<std::uint32_t>(i));
    if (stream.size() >= 2 && i % 4 != 0) {
      stream[0] = static_cast<std::uint8_t>(rng() % 2);
      stream[1] = static_cast<std::uint8_t>(4 + rng() % 3);
    }
    const std::uint64_t cap = rng() % 20000;
    Bytes out;
    const unsigned result = Explode(stream, out, cap, 1 + rng() % 64);
    EXPECT_LE(result, dcl::kOutputCap);
    EXPECT_LE(out.size(), cap);
  }
}

TEST(DclCallbacks, FailuresAbort) {
  const Bytes input = synthetic::Picture();
  Bytes packed;
  ASSERT_EQ(Implode(input, packed), dcl::kOk);
  std::vector<char> work(dcl::kWorkBufSize);
  unsigned type = dcl::kBinary, dict = 4096;

  struct Case {
    const char* name;
    int fail_read_at, fail_write_at;
    bool overclaim;
  };
  const Case cases[] = {
      {"first_read", 0, -1, false},
      {"later_read", 3, -1, false},
      {"first_write", -1, 0, false},
      {"later_write", -1, 2, false},
      {"read_claims_more_than_asked", -1, -1, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Pipe pipe;
    pipe.in = &input;
    pipe.max_read = 1000;
    pipe.fail_read_at = c.fail_read_at;
    pipe.fail_write_at = c.fail_write_at;
    pipe.overclaim = c.overclaim;
    EXPECT_EQ(dcl::implode(Pipe::Read, Pipe::Write, work.data(), &pipe, type, dict), dcl::kAborted);

    Pipe back;
    back.in = &packed;
    back.max_read = 1000;
    back.fail_read_at = c.fail_read_at;
    back.fail_write_at = c.fail_write_at;
    back.overclaim = c.overclaim;
    EXPECT_EQ(dcl::explode(Pipe::Read, Pipe::Write, work.data(), &back), dcl::kAborted);
    EXPECT_LT(back.out.size(), input.size());
  }
}

TEST(DclImplode, RejectsBadSettings) {
  const Bytes input = B("abc");
  Bytes out;
  EXPECT_EQ(Implode(input, out, 2, 4096), dcl::kInvalidMode);
  for (unsigned dict : {0u, 512u, 3000u, 8192u}) EXPECT_EQ(Implode(input, out, 0, dict), dcl::kInvalidDictSize);
}

TEST(DclImplode, EmptyInputIsHeaderAndEndCode) {
  Bytes out;
  ASSERT_EQ(Implode({}, out), dcl::kOk);
  EXPECT_EQ(out, Stream(0, 6, kEnd));
}

Bytes Text(std::size_t n) {
  static const char* words[] = {"the ", "solid ", "facet ", "Punkt ", "Facette ", "light ",
                                "\r\n", "Gouraud ", "Phong ", "0.125 ", "-42 ", "> "};
  std::mt19937 rng(3);
  Bytes t;
  while (t.size() < n) {
    const char* w = words[rng() % std::size(words)];
    t.insert(t.end(), w, w + std::char_traits<char>::length(w));
  }
  t.resize(n);
  return t;
}

// Data that asks for every length and distance: stretches copied from
// random distances with random lengths, between random bytes.
Bytes Copies(std::size_t n, std::uint32_t seed) {
  std::mt19937 rng(seed);
  Bytes d = synthetic::Noise(64, seed);
  while (d.size() < n) {
    const std::size_t distance = 1 + rng() % std::min<std::size_t>(d.size(), 4200);
    const std::size_t length = 2 + rng() % 540;
    for (std::size_t i = 0; i < length; ++i) d.push_back(d[d.size() - distance]);
    for (unsigned i = rng() % 4; i > 0; --i) d.push_back(static_cast<std::uint8_t>(rng()));
  }
  d.resize(n);
  return d;
}

// Rows of 800 bytes as a screen has them: runs of one colour whose edges
// move a little from row to row, some rows the same as the one above, some
// runs longer than a match or the whole window, a ramp of short runs.
Bytes Rows(std::size_t n, std::uint32_t seed) {
  std::mt19937 rng(seed);
  Bytes d;
  std::vector<int> edges = {0, 90, 300, 310, 420, 800};
  std::vector<std::uint8_t> colours = {0, 7, 0, 9, 3};
  while (d.size() < n) {
    if (rng() % 5 != 0)
      for (std::size_t k = 1; k + 1 < edges.size(); ++k)
        edges[k] = std::clamp(edges[k] + static_cast<int>(rng() % 5) - 2, edges[k - 1], edges[k + 1]);
    if (rng() % 40 == 0) colours[rng() % colours.size()] = static_cast<std::uint8_t>(rng());
    for (std::size_t k = 0; k + 1 < edges.size(); ++k)
      for (int x = edges[k]; x < edges[k + 1]; ++x)
        d.push_back(k == 3 ? static_cast<std::uint8_t>(colours[k] + x / 7) : colours[k]);
    if (rng() % 30 == 0) d.insert(d.end(), 9000 + rng() % 3000, static_cast<std::uint8_t>(rng() % 3));
  }
  d.resize(n);
  return d;
}

// Runs of 2 to 12 bytes of four colours: more runs and more of one colour
// within a dictionary than the compressor keeps track of.
Bytes ShortRuns(std::size_t n, std::uint32_t seed) {
  std::mt19937 rng(seed);
  Bytes d;
  while (d.size() < n) d.insert(d.end(), 2 + rng() % 11, static_cast<std::uint8_t>(rng() % 4));
  d.resize(n);
  return d;
}

// No run at all, but for one of 7s that the window's first end cuts three
// bytes in, reached at the end of a longest match: the compressor first
// finds it short, then finds it go on after the slide, with no earlier run
// of its byte, nor any long one.
Bytes RunCutByTheWindow() {
  std::mt19937 rng(11);
  Bytes d(9000);
  for (std::size_t i = 0; i < d.size(); ++i)
    do d[i] = static_cast<std::uint8_t>(8 + rng() % 240);
    while (i > 0 && d[i] == d[i - 1]);
  auto copy = [&](std::size_t from, std::size_t to, std::size_t n) {
    std::copy(d.begin() + from, d.begin() + from + n, d.begin() + to);
  };
  // A match of 300 at 470 ends the first block at 770; the blocks of 768
  // after it start at 4610, 1286 before the window's end at 5896.
  copy(0, 470, 300);
  // The last position of that block starts a longest match, 516 bytes seen
  // before and two 7s, that ends in the run.
  copy(1500, 5377, 516);
  d[2016] = d[2017] = 7;
  d[2018] = 9;
  std::fill(d.begin() + 5893, d.begin() + 5923, 7);
  d[5923] = 9;
  return d;
}

TEST(DclRoundTrip, EveryModeAndDictionary) {
  struct Input {
    const char* name;
    Bytes data;
  };
  const Input inputs[] = {
      {"one_byte", B("Z")},
      {"two_equal", B("ZZ")},
      {"noise", synthetic::Noise(100000, 5)},
      {"picture", synthetic::Picture(2)},
      {"text", Text(60000)},
      {"copies", Copies(200000, 9)},
      {"rows", Rows(300000, 4)},
      {"short_runs", ShortRuns(100000, 6)},
      {"run_cut_by_the_window", RunCutByTheWindow()},
      // Many matches at every position, more in a block than the parse
      // keeps at once.
      {"two_values", [] {
         std::mt19937 rng(8);
         Bytes b(30000);
         for (auto& x : b) x = static_cast<std::uint8_t>('a' + rng() % 2);
         return b;
       }()},
      {"all_bytes", [] {
         Bytes b;
         for (int r = 0; r < 3; ++r)
           for (int i = 0; i < 256; ++i) b.push_back(static_cast<std::uint8_t>(i));
         return b;
       }()},
  };
  for (const auto& input : inputs) {
    for (unsigned type : {dcl::kBinary, dcl::kAscii}) {
      for (unsigned dict : {1024u, 2048u, 4096u}) {
        SCOPED_TRACE(std::string(input.name) + " type " + std::to_string(type) + " dict " +
                     std::to_string(dict));
        Bytes packed, unpacked;
        ASSERT_EQ(Implode(input.data, packed, type, dict), dcl::kOk);
        ASSERT_GE(packed.size(), 4u);
        EXPECT_EQ(packed[0], type);
        EXPECT_EQ(packed[1], dict == 1024 ? 4 : dict == 2048 ? 5 : 6);
        ASSERT_EQ(Explode(packed, unpacked), dcl::kOk);
        EXPECT_TRUE(unpacked == input.data);
      }
    }
  }
}

// Lengths around the compressor's windows (4096 of history, 4096 new, a
// longest match more, as it was; 4096 of history, 512 to slide, a block of
// 768 and a longest match, as it is) and their slides, of copies and of
// runs.
TEST(DclRoundTrip, LengthsAroundTheWindow) {
  const Bytes sources[] = {Copies(3 * 8192 + 2000, 21), Rows(3 * 8192 + 2000, 22),
                           ShortRuns(3 * 8192 + 2000, 23)};
  for (const Bytes& all : sources) {
    for (std::size_t n : {4095u, 4096u, 4097u, 4607u, 4608u, 4609u, 5375u, 5376u, 5895u, 5896u, 5897u, 6408u,
                          8191u, 8192u, 8193u, 8709u, 8710u, 8711u, 8712u, 8713u, 12288u, 12806u, 16384u, 16903u,
                          3u * 8192u + 1999u}) {
      const Bytes input(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(n));
      for (unsigned type : {dcl::kBinary, dcl::kAscii}) {
        Bytes packed, unpacked;
        ASSERT_EQ(Implode(input, packed, type), dcl::kOk);
        ASSERT_EQ(Explode(packed, unpacked), dcl::kOk);
        EXPECT_TRUE(unpacked == input) << "length " << n << " type " << type;
      }
    }
  }
}

TEST(DclRoundTrip, ResultDoesNotDependOnChunkSizes) {
  for (const Bytes& input : {Copies(30000, 4), Rows(40000, 5)}) {
    Bytes whole;
    ASSERT_EQ(Implode(input, whole), dcl::kOk);
    for (unsigned chunk : {1u, 5u, 517u}) {
      Bytes packed, unpacked;
      ASSERT_EQ(Implode(input, packed, dcl::kBinary, 4096, chunk), dcl::kOk);
      EXPECT_EQ(packed, whole) << "chunk " << chunk;
      ASSERT_EQ(Explode(whole, unpacked, dcl::kNoCap, chunk), dcl::kOk);
      EXPECT_TRUE(unpacked == input) << "chunk " << chunk;
    }
  }
}

TEST(DclImplode, CompressesPictures) {
  struct Case {
    const char* name;
    Bytes data;
    std::size_t at_most;
  };
  const Case cases[] = {
      // Longest matches at distance 1: 3 bytes for every 518.
      {"zero_picture", Bytes(synthetic::kPictureBytes, 0), 3100},
      {"noise", synthetic::Noise(200000, 8), 200000 * 9 / 8 + 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes packed, unpacked;
    ASSERT_EQ(Implode(c.data, packed), dcl::kOk);
    EXPECT_LE(packed.size(), c.at_most);
    ASSERT_EQ(Explode(packed, unpacked, c.data.size()), dcl::kOk);
    EXPECT_TRUE(unpacked == c.data);
  }
}

}  // namespace
