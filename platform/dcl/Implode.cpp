#include <algorithm>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <bit>
#include <cstring>
#include <memory>
#include <new>

#include "platform/dcl/Dcl.h"
#include "platform/dcl/Format.h"

namespace dcl {
namespace {

using namespace detail;

constexpr unsigned kDictMax = 4096;
// The parse is chosen for blocks of up to kBlock positions at a time.
constexpr unsigned kBlock = 768;
// The window slides by kSlide bytes, keeping kDictMax of history before the
// next block and a longest match after it.
constexpr unsigned kSlide = 512;
constexpr unsigned kWindowSize = kDictMax + kSlide + kBlock + kMaxMatch + 2;
constexpr unsigned kWindowPad = 16;  // word compares read past the data
constexpr unsigned kHashBits = 9;
constexpr unsigned kOutSize = 256;
constexpr std::uint16_t kNone = 0xFFFF;  // no position
// A tree entry less the bias is a window offset, or kGone or more for a
// position no longer in the window (or none): the bias stays at most
// kMaxBias so that both hold.
constexpr unsigned kGone = 0x8000;
constexpr unsigned kMaxBias = kGone - 1;

// A search follows at most this many tree nodes; a match of kNiceLength or
// more is sent as it is, without weighing the ways around it.
constexpr unsigned kMaxDepth = 64;
constexpr unsigned kNiceLength = 258;
// A copy of the byte before is weighed at every length up to this one, and
// beyond it at the longest length of each length code.
constexpr unsigned kShortLength = 10;
// Positions in a run of one byte, more than kRunKeep before its end, stay
// out of the trees: their matches follow from the run itself and from
// earlier runs of the byte, the last kRuns of which are kept.
constexpr unsigned kRunKeep = 3;
constexpr unsigned kRuns = 480;
// Of the earlier runs, those the bytes after the current one continue.
constexpr unsigned kAligned = 64;
// Positions of a run up to kRunTail before its end are weighed with every
// length of every match.
constexpr unsigned kRunTail = 8;
// The most matches one position can offer: one of each length from the
// trees, then the run's own and those of earlier runs.
constexpr unsigned kMaxCandidates = kMaxMatch + 1 + kAligned;

// Lives in the caller's work buffer. Positions are window offsets. The
// strings of the last kDictMax positions that start with the same two bytes
// (by hash) form a binary search tree whose root is the newest and in which
// every node is newer than the nodes below it, so that the search for a new
// string meets, for every length, the nearest string sharing that much.
struct ImplodeState {
  std::uint16_t head[1u << kHashBits];   // root of each hash's tree
  std::uint16_t below[2 * kDictMax];     // smaller, larger subtree of a position
  std::uint8_t window[kWindowSize + kWindowPad];
  std::uint8_t out[kOutSize + 8];
  // The last runs of one byte longer than kRunKeep, in a ring: where each
  // ends plus the run bias (less it, 0 or kGone or more once gone from the
  // window), how long it is (of which the part still in the window counts),
  // and the run before it of the same byte; and the newest run of each byte.
  std::uint16_t run_end[kRuns];
  std::uint16_t run_length[kRuns];
  std::uint16_t run_before[kRuns];
  std::uint16_t last_run[256];
  // For the current run, the earlier runs of its byte that a string in it
  // can match aligned at the end and beyond: the distance, the earlier
  // run's length (at most the current one's) and how far the bytes after both runs agree (at least
  // one). Nearest first.
  std::uint16_t aligned_distance[kAligned];
  std::uint16_t aligned_run[kAligned];
  std::uint16_t aligned_after[kAligned];
  static_assert(kAligned % 8 == 0, "read eight at a time");
  // The cheapest way found to each position of a block and a longest match
  // beyond, from its start: bits so far, and where the last step starts
  // (one back a literal); its distance is looked up in the matches of
  // that position, or is in step_distance once kResolved is set.
  // (Eight lanes at a time may touch up to 7 entries past the last length.)
  std::uint16_t cost[kBlock + kMaxMatch + 8];
  std::uint16_t step_from[kBlock + kMaxMatch + 8];
  std::uint16_t step_distance[kBlock + kMaxMatch + 8];
};
static_assert(sizeof(ImplodeState) + alignof(ImplodeState) - 1 <= kWorkBufSize);
static_assert(kBlock * 14 + 32 < 0xFFFF, "a block's cost fits 16 bits");
constexpr std::uint16_t kResolved = 0x8000;
static_assert(kBlock < kResolved);
static_assert(kDictMax % kSlide == 0 && kWindowSize < kNone);
static_assert(kWindowSize <= kGone && kMaxBias + kWindowSize < kNone);

// Length code with its extra bits and the flag bit in front, by length.
struct LengthEntry {
  std::uint32_t bits = 0;
  std::uint8_t count = 0;
  std::uint16_t last = 0;  // the longest length sent with the same code
};
constexpr std::array<LengthEntry, kEndLength + 1> MakeLengthEntries() {
  std::array<LengthEntry, kEndLength + 1> table{};
  for (unsigned length = kMinMatch; length <= kEndLength; ++length) {
    unsigned s = 15;
    while (kLengthBase[s] > length) --s;
    const Code code = kLengthCode[s];
    const std::uint32_t bits = 1u | (code.bits | (length - kLengthBase[s]) << code.length) << 1;
    const unsigned last = kLengthBase[s] + (1u << kLengthExtra[s]) - 1;
    table[length] = {bits, static_cast<std::uint8_t>(1 + code.length + kLengthExtra[s]),
                     static_cast<std::uint16_t>(std::min<unsigned>(last, kMaxMatch))};
  }
  return table;
}
constexpr auto kLengthEntries = MakeLengthEntries();
// The bits of each length's code, padded for reads eight at a time.
constexpr std::array<std::uint16_t, kMaxMatch + 1 + 8> MakeLengthBits() {
  std::array<std::uint16_t, kMaxMatch + 1 + 8> table{};
  for (unsigned length = kMinMatch; length <= kMaxMatch; ++length) table[length] = kLengthEntries[length].count;
  return table;
}
constexpr auto kLengthBits = MakeLengthBits();
// By how many bits a length l + s costs more than l at most, over the
// lengths from 3 on that a step shorter than kNiceLength can have.
constexpr std::array<std::uint8_t, kNiceLength> MakeLongerBits() {
  std::array<std::uint8_t, kNiceLength> table{};
  for (unsigned s = 0; s < kNiceLength; ++s)
    for (unsigned l = 3; l + s < kNiceLength; ++l)
      table[s] = std::max<std::uint8_t>(table[s], static_cast<std::uint8_t>(kLengthBits[l + s] - std::min(kLengthBits[l + s], kLengthBits[l])));
  return table;
}
constexpr auto kLongerBits = MakeLongerBits();

inline unsigned Hash2(const std::uint8_t* p) {
  return ((LoadLe32(p) & 0xFFFFu) * 2654435761u) >> (32 - kHashBits);
}

#if defined(__SSE2__)
// Of sixteen bytes at a and at b: those that differ, and those where a's is
// the smaller (to be read where they differ), a bit a byte.
struct Compared {
  unsigned differ, smaller;
};
inline Compared Compare16(const std::uint8_t* a, const std::uint8_t* b) {
  const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a));
  const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b));
  return {static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(x, y))) ^ 0xFFFFu,
          static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_min_epu8(x, y), x)))};
}
// The same for thirty-two bytes.
inline Compared Compare32(const std::uint8_t* a, const std::uint8_t* b) {
  const Compared low = Compare16(a, b), high = Compare16(a + 16, b + 16);
  return {low.differ | high.differ << 16, low.smaller | high.smaller << 16};
}

// How far the strings at a and b agree, from `length` on (which they share)
// to `limit` or a little past it, and whether a's byte where they first
// differ is the smaller: sixteen bytes at a time (the window's pad covers
// those past the end), which leaves the loop far less often than words do.
// Far from the end the first thirty-two are compared whatever length is,
// so that the compare need not wait for it (the bytes shared agree, so the
// first that differ are the same).
template <bool kFar>
inline unsigned Agree(const std::uint8_t* a, const std::uint8_t* b, unsigned length, unsigned limit, bool& a_smaller) {
  if (kFar && length < 32) {
    const Compared d = Compare32(a, b);
    if (d.differ != 0) {
      const auto at = static_cast<unsigned>(std::countr_zero(d.differ));
      a_smaller = (d.smaller >> at) & 1;
      return at;
    }
    length = 32;
  }
  for (; length < limit; length += 16) {
    const Compared d = Compare16(a + length, b + length);
    if (d.differ != 0) {
      const auto at = static_cast<unsigned>(std::countr_zero(d.differ));
      a_smaller = (d.smaller >> at) & 1;
      return length + at;
    }
  }
  return length;
}
#else
// Agree eight bytes at a time.
template <bool kFar>
inline unsigned Agree(const std::uint8_t* a, const std::uint8_t* b, unsigned length, unsigned limit, bool& a_smaller) {
  for (; length < limit; length += 8) {
    const std::uint64_t x = LoadLe64(a + length), y = LoadLe64(b + length);
    if (x != y) {
      const unsigned shift = static_cast<unsigned>(std::countr_zero(x ^ y)) & ~7u;
      a_smaller = (static_cast<unsigned>(x >> shift) & 0xFF) < (static_cast<unsigned>(y >> shift) & 0xFF);
      return length + (shift >> 3);
    }
  }
  return length;
}
#endif

// How many of the first `limit` bytes at a and b agree.
inline unsigned LongMatchLength(const std::uint8_t* a, const std::uint8_t* b, unsigned limit) {
  bool unused = false;
  return std::min(limit, Agree<false>(a, b, 0, limit, unused));
}

// Where the run of `byte` from `from` on ends, at `end` at the latest.
inline unsigned RunEnd(const std::uint8_t* w, unsigned from, unsigned end, std::uint8_t byte) {
  unsigned i = from;
#if defined(__SSE2__)
  // Long runs are common: sixteen bytes at a time.
  const __m128i bytes = _mm_set1_epi8(static_cast<char>(byte));
  for (; i + 16 <= end; i += 16) {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(w + i));
    const unsigned differ = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(x, bytes))) ^ 0xFFFFu;
    if (differ != 0) return i + static_cast<unsigned>(std::countr_zero(differ));
  }
#endif
  const std::uint64_t all = 0x0101010101010101u * byte;
  for (; i + 8 <= end; i += 8) {
    const std::uint64_t differ = LoadLe64(w + i) ^ all;
    if (differ != 0) return i + (static_cast<unsigned>(std::countr_zero(differ)) >> 3);
  }
  while (i < end && w[i] == byte) ++i;
  return i;
}

// Left uninitialised in arrays: only the entries written are read.
struct Match {
  unsigned length, distance;
  bool every_length;  // else of each length code only the longest
};

class Imploder {
 public:
  Imploder(ImplodeState& s, ReadFn read, WriteFn write, void* param, bool coded,
           unsigned dict_bits)
      : s_(s), read_(read), write_(write), param_(param), coded_(coded),
        dict_bits_(dict_bits), dict_size_(1u << (dict_bits + 6)) {}

  unsigned Run();

 private:
  void Fill();
  void Slide();
  unsigned Insert(unsigned p, Match* found);
  bool InsertsNext(unsigned q) const;
  unsigned Search(unsigned p, Match* found) const;
  unsigned ParseBlock(unsigned p, unsigned n);
  bool TrackRun(unsigned q);
  void StartRun(unsigned q);
  // The current run changed: where its deep part ends is kept, its earlier
  // runs are found when first asked.
  void FindAligned() {
    aligned_stale_ = true;
    firsts_stale_ = true;
    deep_ = run_ - run_start_ > kRunKeep ? run_ - kRunKeep : run_start_;
  }
  // Most calls find them found: only the walk is out of line.
  void Aligned() {
    if (aligned_stale_) WalkAligned();
  }
  void WalkAligned();
  unsigned RunMatches(unsigned q, Match* found);
  unsigned StartMatches(unsigned q, Match* found);
  unsigned NothingToGain(unsigned q, const std::uint16_t* cost, unsigned most);
  unsigned MatchesAt(unsigned q, Match* found, const Match*& list);
  unsigned SkipBound(unsigned q);
  // Puts the positions from `from` to `to` into their trees, as MatchesAt
  // does, for a stretch the parse passes over: the part of a run that
  // stays out of them is stepped over at once.
  void PassOver(unsigned from, unsigned to, Match* found) {
    stop_ = to;
    for (unsigned q = from; q < to;) {
      TrackRun(q);
      if (q >= run_start_ && q < run_ && run_ - q > kRunKeep) {
        q = q == run_start_ ? q + 1 : std::min(to, run_ - kRunKeep);
        continue;
      }
      Insert(q, found);
      ++q;
    }
  }
  unsigned DistanceBits(unsigned length, unsigned distance) const {
    const unsigned low = length == 2 ? 2 : dict_bits_;
    return kDistanceCode[(distance - 1) >> low].length + low;
  }
  unsigned LiteralBits(std::uint8_t byte) const {
    return coded_ ? 1u + kLiteralCode[byte].length : 9u;
  }
  void PutLiteral(std::uint8_t byte);
  void PutMatch(unsigned length, unsigned distance);
  void Put(std::uint32_t bits, unsigned count);
  void FlushOut();

  ImplodeState& s_;
  ReadFn read_;
  WriteFn write_;
  void* param_;
  const bool coded_;
  const unsigned dict_bits_;
  const unsigned dict_size_;

  unsigned end_ = 0;    // bytes of the window holding input
  unsigned turn_ = 0;   // the tree slot of position q is (q + turn_) mod kDictMax
  unsigned bias_ = 0;   // tree entries are positions plus this
  unsigned run_bias_ = 0;  // and the ends of runs in the ring
  std::uint64_t slid_ = 0;  // bytes slid out of the window so far
  // By byte, one more than the input position of the last string in the
  // trees that may start with four of it, or 0: only a run whose end was
  // cut by the end of the window can leave one.
  std::uint64_t doubtful_[256];
  unsigned run_start_ = 0;  // the last run of one byte met: its start,
  unsigned run_ = 0;        // its end
  unsigned end_seen_ = 0;   // and end_ when its end was found
  unsigned deep_ = 0;       // the end of its deep part (from run_start_ + 1
                            // on, more than kRunKeep before run_), if any
  unsigned newest_run_ = kNone;  // ring entry of the newest run
  // Whether the newest run on the ring ends at `end`: the current run, once
  // `end` is run_.
  bool NewestEndsAt(unsigned end) const {
    return newest_run_ != kNone && s_.run_end[newest_run_] == static_cast<std::uint16_t>(end + run_bias_);
  }
  // The runs of the ring also by their byte and the byte after, hashed:
  // the newest of each hash, the run before it of the same hash, and the
  // two bytes of each run (the byte after in the high half). A run whose
  // end is the end of the input so far waits in linked_later_ for its byte
  // after.
  static constexpr unsigned kPairBits = 9;
  std::uint16_t last_pair_[1u << kPairBits];
  std::uint16_t pair_before_[kRuns];
  std::uint16_t pair_[kRuns];
  unsigned linked_later_ = kNone;
  // By ring entry, once Aligned has walked that run's chain: bit a is set
  // when some run on it agreed a bytes after, kUnknown when that is not
  // known (or some agreed kUnknownBit bytes or more).
  static constexpr unsigned kUnknownBit = 63;
  static constexpr std::uint64_t kUnknown = std::uint64_t{1} << kUnknownBit;
  std::uint64_t agreed_[kRuns];
  // By ring entry, the next run on its byte's chain that the walk at a
  // run's start visits after it: all runs between are shorter, so none
  // gives a string that it does not give nearer (run_before until a walk
  // from the run finds a later one; kNone where none beyond was left in
  // the ring or in reach).
  std::uint16_t longer_[kRuns];
  static unsigned PairHash(unsigned pair) {
    return ((pair & 0xFF) ^ ((pair >> 8) * 157u)) & ((1u << kPairBits) - 1);
  }
  void LinkPair(unsigned k, unsigned pair) {
    const unsigned h = PairHash(pair);
    pair_[k] = static_cast<std::uint16_t>(pair);
    pair_before_[k] = last_pair_[h];
    last_pair_[h] = static_cast<std::uint16_t>(k);
  }
  // The waiting run is linked once the byte after it is in and differs
  // (where it is the same, the run goes on and is found again).
  void LinkWaiting() {
    if (linked_later_ == kNone) return;
    const unsigned e = static_cast<std::uint16_t>(s_.run_end[linked_later_] - run_bias_);
    if (e == 0 || e >= kGone) {
      linked_later_ = kNone;
    } else if (e < end_ && s_.window[e] != s_.window[e - 1]) {
      LinkPair(linked_later_, s_.window[e - 1] | s_.window[e] << 8);
      linked_later_ = kNone;
    }
  }
  unsigned aligned_ = 0;    // entries of s_.aligned_distance for that run
  unsigned most_after_ = 0;  // the largest of their s_.aligned_after
  unsigned next_first_ = 0;  // see SkipBound
  bool aligned_stale_ = true;
  bool firsts_stale_ = true;
  bool at_end_ = false;
  bool failed_ = false;
  std::uint64_t acc_ = 0;  // bits not yet stored, lowest first
  unsigned acc_count_ = 0;
  unsigned out_len_ = 0;
  // Insert puts positions up to before stop_ in without being asked; next_
  // is one put in already, with its matches.
  unsigned stop_ = 0;
  unsigned next_ = kNone;
  unsigned next_count_ = 0;
  Match next_found_[kMaxDepth];
};

void Imploder::Fill() {
  while (!at_end_ && end_ < kWindowSize) {
    unsigned size = kWindowSize - end_;
    const unsigned n = read_(reinterpret_cast<char*>(s_.window + end_), size, param_);
    if (n == kCallbackFailed || n > size) failed_ = true;
    if (failed_ || n == 0) {
      at_end_ = true;
      break;
    }
    end_ += n;
  }
}

void Imploder::Slide() {
  std::memmove(s_.window, s_.window + kSlide, end_ - kSlide);
  end_ -= kSlide;
  turn_ = (turn_ + kSlide) % kDictMax;
  // The trees hold positions plus bias_, which a slide raises: only now and
  // then are they all moved, the positions gone from the window set to kNone.
  if (bias_ + kSlide > kMaxBias) {
    auto rebase = [this](std::uint16_t& e) {
      const auto offset = static_cast<std::uint16_t>(e - bias_);
      e = offset < kGone ? offset : kNone;
    };
    std::for_each(std::begin(s_.head), std::end(s_.head), rebase);
    std::for_each(std::begin(s_.below), std::end(s_.below), rebase);
    bias_ = 0;
  }
  bias_ += kSlide;
  slid_ += kSlide;
  // So are the ends of runs: those before the window are gone.
  if (run_bias_ + kSlide > kMaxBias) {
    for (std::uint16_t& e : s_.run_end) {
      const auto offset = static_cast<std::uint16_t>(e - run_bias_);
      e = offset < kGone ? offset : 0;
    }
    run_bias_ = 0;
  }
  run_bias_ += kSlide;
  run_ = run_ >= kSlide ? run_ - kSlide : 0;
  run_start_ = run_start_ >= kSlide ? run_start_ - kSlide : 0;
  end_seen_ = end_seen_ >= kSlide ? end_seen_ - kSlide : 0;
  FindAligned();
}

// One string's way down its tree as Insert makes it, a node at a time, so
// that the ways of two strings in different trees can be made together.
struct TreeWalk {
  unsigned p, c, limit;
  // Where the next node smaller (larger) than the string at p goes, and how
  // long a prefix every node on that side shares with it.
  std::uint16_t* smaller;
  std::uint16_t* larger;
  Match* found;
  unsigned smaller_length = 0, larger_length = 0;
  unsigned best = 1, count = 0, depth = kMaxDepth;

  // Step at a node within reach, shorter than limit, whose length and way
  // are known.
  inline void StepKnown(std::uint16_t* tree, unsigned bias, unsigned turn, unsigned length, bool node_smaller) {
    --depth;
    std::uint16_t* const pair = &tree[2 * ((c + turn) & (kDictMax - 1))];
    Meet(length);
    Pass(pair, bias, length, node_smaller);
  }

  // Written always, kept when longer: the test is hard to foretell.
  inline void Meet(unsigned length) {
    found[count] = {length, p - c, true};
    count += length > best;
    best = std::max(best, length);
  }

  // The node at c, sharing `length` bytes, goes to the side it falls on;
  // the walk goes on below it on the other.
  inline void Pass(std::uint16_t* pair, unsigned bias, unsigned length, bool node_smaller) {
    if (node_smaller) {
      *smaller = static_cast<std::uint16_t>(c + bias);
      smaller = &pair[1];
      smaller_length = length;
      c = static_cast<std::uint16_t>(*smaller - bias);
    } else {
      *larger = static_cast<std::uint16_t>(c + bias);
      larger = &pair[0];
      larger_length = length;
      c = static_cast<std::uint16_t>(*larger - bias);
    }
  }

  // Returns false once the string is in the tree. Far from the end the
  // limit is known, which frees a register.
  template <bool kFar = false>
  inline bool Step(const std::uint8_t* w, std::uint16_t* tree, unsigned bias, unsigned turn, unsigned reach) {
    const unsigned limit = kFar ? kMaxMatch : this->limit;
    // c < p and p - c <= reach in one unsigned compare (a position gone
    // from the window is far beyond p).
    if (p - c - 1 >= reach || depth == 0) {
      *smaller = *larger = kNone;
      return false;
    }
    --depth;
    std::uint16_t* const pair = &tree[2 * ((c + turn) & (kDictMax - 1))];
    bool smaller_node = false;
    unsigned length = Agree<kFar>(w + c, w + p, std::min(smaller_length, larger_length), limit, smaller_node);
    length = std::min(length, limit);
    Meet(length);
    if (length == limit) {
      // The same string as far as it can be compared: the new one replaces it.
      *smaller = pair[0];
      *larger = pair[1];
      return false;
    }
    Pass(pair, bias, length, smaller_node);
    return true;
  }
};

#if defined(__SSE2__)
// A TreeWalk for two walks made together, stepping without a branch on
// the way down so that the loads of both overlap: the order of the first
// bytes that differ is read from the compare, both links of a node are read
// with it, and the two sides' next links are kept in an array indexed by
// the way taken.
struct FlatWalk {
  static constexpr unsigned limit = kMaxMatch;  // both far from the end
  unsigned p, c;
  std::uint16_t* side[2];  // larger, smaller
  // Not indexed by the way taken: the next node's compare waits on them.
  unsigned larger_length = 0, smaller_length = 0;
  unsigned best = 1, count = 0;
  Match* found;

  explicit FlatWalk(const TreeWalk& t)
      : p(t.p), c(t.c), side{t.larger, t.smaller}, larger_length(t.larger_length), smaller_length(t.smaller_length),
        best(t.best), count(t.count), found(t.found) {}

  // Returns false once the string is in the tree.
  inline bool Step(const std::uint8_t* w, std::uint16_t* tree, unsigned bias, unsigned turn, unsigned reach) {
    if (p - c - 1 >= reach) {
      *side[0] = *side[1] = kNone;
      return false;
    }
    std::uint16_t* const pair = &tree[2 * ((c + turn) & (kDictMax - 1))];
    std::uint32_t links;
    std::memcpy(&links, pair, sizeof links);
    bool node_smaller = false;
    unsigned length = Agree<true>(w + c, w + p, std::min(larger_length, smaller_length), limit, node_smaller);
    const unsigned go = node_smaller;  // 1 when the node's string is the smaller
    length = std::min(length, limit);
    found[count] = {length, p - c, true};
    count += length > best;
    best = std::max(best, length);
    if (length == limit) {
      *side[1] = static_cast<std::uint16_t>(links);
      *side[0] = static_cast<std::uint16_t>(links >> 16);
      return false;
    }
    *side[go] = static_cast<std::uint16_t>(c + bias);
    side[go] = pair + go;
    const unsigned smaller_side = 0u - go;
    smaller_length = (length & smaller_side) | (smaller_length & ~smaller_side);
    larger_length = (larger_length & smaller_side) | (length & ~smaller_side);
    c = static_cast<std::uint16_t>((links >> (16 * go)) - bias);
    return true;
  }

  // The walk as it stands, for the rest made alone.
  void Into(TreeWalk& t, unsigned depth) const {
    t.c = c;
    t.larger = side[0];
    t.smaller = side[1];
    t.larger_length = larger_length;
    t.smaller_length = smaller_length;
    t.best = best;
    t.depth = depth;
    t.count = count;
  }
};
#endif

// Whether the position after q, once the run state is kept on q, goes into
// its tree: told from the bytes alone, without touching the run state, and
// false where that is not plain.
inline bool Imploder::InsertsNext(unsigned q) const {
  const std::uint8_t* const w = s_.window;
  const unsigned r = q + 1;
  if (r >= stop_ || end_ - r < kMinMatch) return false;
  if (w[r] != w[q]) {
    // A run that starts at r and is longer than kRunKeep is searched only.
    static_assert(kRunKeep == 3);
    return !(r + kRunKeep < end_ && w[r + 1] == w[r] && w[r + 2] == w[r] && w[r + 3] == w[r]);
  }
  // In q's run, whose end is known.
  if (r >= run_ || (run_ == end_seen_ && run_ < end_)) return false;
  return run_ - run_start_ <= kRunKeep || run_ - r <= kRunKeep;
}

// Puts the string at p into its tree and writes to `found` the matches the
// search meets, by rising length, each the nearest of its length: every
// length up to a match's is best sent with that match's distance. Returns
// how many. The position after p, when it goes into a different tree next,
// is put in at the same time and its matches kept for that call.
unsigned Imploder::Insert(unsigned p, Match* found) {
  if (p == next_) {
    next_ = kNone;
    std::copy(next_found_, next_found_ + next_count_, found);
    return next_count_;
  }
  const std::uint8_t* const w = s_.window;
  const unsigned limit = std::min<unsigned>(kMaxMatch, end_ - p);
  if (limit < kMinMatch) return 0;
  std::uint16_t* const tree = s_.below;
  const unsigned bias = bias_, turn = turn_;
  // A node kDictMax back shares p's slot, which is being rewritten.
  const unsigned reach = std::min(dict_size_, kDictMax - 1);
  auto offset = [bias](std::uint16_t e) -> unsigned { return static_cast<std::uint16_t>(e - bias); };
  auto start = [&](unsigned q, Match* to) {
    std::uint16_t& root = s_.head[Hash2(w + q)];
    const unsigned c = offset(root);
    root = static_cast<std::uint16_t>(q + bias);
    const unsigned slot = 2 * ((q + turn) & (kDictMax - 1));
    return TreeWalk{q, c, std::min<unsigned>(kMaxMatch, end_ - q), &tree[slot], &tree[slot + 1], to};
  };
  const unsigned hash = Hash2(w + p);
  // (Both far enough from the end for a match of kMaxMatch.)
  if (InsertsNext(p) && Hash2(w + p + 1) != hash && end_ - p > kMaxMatch) {
    TreeWalk a = start(p, found);
    // Where the root is the string just before p, the run's BBB.. before
    // BB.., they share exactly two bytes and the third tells the way.
    if (a.c == p - 1 && w[p - 1] == w[p] && w[p + 1] == w[p] && w[p + 2] != w[p])
      a.StepKnown(tree, bias, turn, 2, w[p + 1] < w[p + 2]);
    TreeWalk b = start(p + 1, next_found_);
    __builtin_prefetch(&tree[2 * ((offset(s_.head[Hash2(w + p + 2)]) + turn) & (kDictMax - 1))]);
    // The slot of p + 1 is that of the node kDictMax - 1 before it, which
    // p's search may still meet: it is written once that is done.
    std::uint16_t held[2];
    const unsigned slot = 2 * ((p + 1 + turn) & (kDictMax - 1));
    b.smaller = &held[0];
    b.larger = &held[1];
    bool more_a = true, more_b = true;
#if defined(__SSE2__)
    {
      FlatWalk fa(a), fb(b);
      // a may be a node ahead of b.
      unsigned depth = a.depth;
      const unsigned lead = b.depth - a.depth;
      for (; more_a && more_b; --depth) {
        if (depth == 0) {
          *fa.side[0] = *fa.side[1] = kNone;
          more_a = false;
          if (lead == 0) {
            *fb.side[0] = *fb.side[1] = kNone;
            more_b = false;
          }
          break;
        }
        more_a = fa.Step(w, tree, bias, turn, reach);
        more_b = fb.Step(w, tree, bias, turn, reach);
      }
      fa.Into(a, depth);
      fb.Into(b, depth + lead);
    }
#endif
    while (more_a) more_a = a.Step(w, tree, bias, turn, reach);
    while (more_b) more_b = b.Step(w, tree, bias, turn, reach);
    tree[slot] = held[0];
    tree[slot + 1] = held[1];
    next_ = p + 1;
    next_count_ = b.count;
    return a.count;
  }
  TreeWalk a = start(p, found);
  // The next position's root is known now: fetch its node early.
  __builtin_prefetch(&tree[2 * ((offset(s_.head[Hash2(w + p + 1)]) + turn) & (kDictMax - 1))]);
  if (limit == kMaxMatch) {
    while (a.Step<true>(w, tree, bias, turn, reach)) {
    }
  } else {
    while (a.Step(w, tree, bias, turn, reach)) {
    }
  }
  return a.count;
}

// The matches Insert would find, leaving the trees as they are: for the
// start of a long run, whose string no later one needs, as a string of the
// run's byte that long is matched nearer by the run's end or the run
// itself.
unsigned Imploder::Search(unsigned p, Match* found) const {
  const std::uint8_t* const w = s_.window;
  const unsigned limit = std::min<unsigned>(kMaxMatch, end_ - p);
  if (limit < kMinMatch) return 0;
  const std::uint16_t* const tree = s_.below;
  const unsigned bias = bias_;
  auto offset = [bias](std::uint16_t e) -> unsigned { return static_cast<std::uint16_t>(e - bias); };
  unsigned c = offset(s_.head[Hash2(w + p)]);
  unsigned smaller_length = 0, larger_length = 0;
  unsigned best = 1, count = 0;
  const unsigned reach = std::min(dict_size_, kDictMax - 1);
  // The strings in the trees start with at most three of the run's byte,
  // unless one that may not is near.
  const std::uint64_t doubt = doubtful_[w[p]];
  const unsigned most = doubt != 0 && slid_ + p < doubt + kDictMax + kMaxMatch ? limit : kRunKeep;
  for (unsigned depth = kMaxDepth; depth > 0 && p - c - 1 < reach; --depth) {
    const std::uint16_t* const pair = &tree[2 * ((c + turn_) & (kDictMax - 1))];
    bool node_smaller = false;
    const unsigned length =
        std::min(limit, Agree<false>(w + c, w + p, std::min(smaller_length, larger_length), limit, node_smaller));
    if (length > best) {
      best = length;
      found[count++] = {length, p - c, true};
    }
    if (length >= std::min(limit, most)) break;
    if (node_smaller) {
      smaller_length = length;
      c = offset(pair[1]);
    } else {
      larger_length = length;
      c = offset(pair[0]);
    }
  }
  return count;
}

// Keeps run_start_ and run_ on the run of one byte that q is in, if any,
// and tells whether q is deep in it.
inline bool Imploder::TrackRun(unsigned q) {
  const std::uint8_t* const w = s_.window;
  if (q < run_) {
    // The run went on past the input in the window when it was met.
    if (run_ == end_seen_ && run_ < end_ && w[run_] == w[q]) {
      const unsigned old = run_;
      // The last positions before the cut may be in the trees.
      if (q + kRunKeep + 1 > old) doubtful_[w[q]] = slid_ + q + 1;
      run_ = RunEnd(w, run_, end_, w[q]);
      end_seen_ = end_;
      if (NewestEndsAt(old)) {
        s_.run_end[newest_run_] = static_cast<std::uint16_t>(run_ + run_bias_);
        agreed_[newest_run_] = kUnknown;
        s_.run_length[newest_run_] = static_cast<std::uint16_t>(std::min(run_ - run_start_, 0xFFFFu));
      }
      FindAligned();
    }
    return q > run_start_ && q < deep_;
  }
  if (q + 1 >= end_ || w[q + 1] != w[q]) return false;
  // A run found again after a slide may start before q.
  StartRun(q);
  return q > run_start_ && q < deep_;
}

// Finds the run that starts at q (or, after a slide, goes on at q), and
// for a long run the earlier runs of its byte, then keeps it among them.
void Imploder::StartRun(unsigned q) {
  const std::uint8_t* const w = s_.window;
  const std::uint8_t byte = w[q];
  unsigned start = q;
  while (start > 0 && w[start - 1] == byte) --start;
  if (start < q) doubtful_[byte] = slid_ + q + 1;
  unsigned end = q + 1;
  end = RunEnd(w, end, end_, byte);
  run_start_ = start;
  run_ = end;
  end_seen_ = end_;
  FindAligned();
  if (end - start <= kRunKeep) return;
  // A run that starts again after a slide is the newest already.
  if (NewestEndsAt(end)) return;
  const unsigned k = newest_run_ == kNone ? 0 : (newest_run_ + 1) % kRuns;
  // A run still waiting goes on into this one.
  LinkWaiting();
  linked_later_ = kNone;
  s_.run_end[k] = static_cast<std::uint16_t>(end + run_bias_);
  agreed_[k] = kUnknown;
  s_.run_length[k] = static_cast<std::uint16_t>(std::min(end - start, 0xFFFFu));
  s_.run_before[k] = s_.last_run[byte];
  longer_[k] = s_.run_before[k];
  s_.last_run[byte] = static_cast<std::uint16_t>(k);
  newest_run_ = k;
  if (end < end_)
    LinkPair(k, byte | w[end] << 8);
  else
    linked_later_ = k;
}

// Calls f(entry, end, length) for each run of `byte` on a chain of the ring,
// from entry k on through `links`, that `ours` takes, ending at or before
// `before` and at most `reach` before `from`, nearest first. The links are
// followed while the ends fall and the byte fits: an entry overwritten
// since was linked is newer, so it ends later (and a gone one ends at
// kGone or later).
template <typename Ours, typename F>
inline void ForChainedRuns(const ImplodeState& s, unsigned run_bias, unsigned k, const std::uint16_t* links, Ours ours,
                           std::uint8_t byte, unsigned before, unsigned from, unsigned reach, F f,
                           unsigned last_end = kGone) {
  for (; k != kNone; k = links[k]) {
    const unsigned e = static_cast<std::uint16_t>(s.run_end[k] - run_bias);
    if (e - 1 >= last_end - 1) return;  // e is 0 or not before last_end
    last_end = e;
    if (!ours(k)) continue;
    if (s.window[e - 1] != byte) return;
    if (e > before) continue;
    if (from - e > reach) return;
    if (!f(k, e, std::min<unsigned>(s.run_length[k], e))) return;
  }
}

// The earlier runs of the current run's byte that strings in it can match
// beyond its end.
void Imploder::WalkAligned() {
  aligned_stale_ = false;
  const std::uint8_t* const w = s_.window;
  aligned_ = 0;
  most_after_ = 0;
  if (run_ - run_start_ <= kRunKeep) return;
  const unsigned after = std::min<unsigned>(kMaxMatch, end_ - run_);
  if (after == 0) return;
  const std::uint8_t byte = w[run_start_], next = w[run_];
  // No string of the run is longer than it: an earlier run as long serves
  // as well as a longer one.
  const unsigned whole = run_ - run_start_;
  LinkWaiting();
  // The runs of the byte followed by `next`, on their hashed chain.
  const unsigned pair = byte | next << 8;
  const unsigned head = last_pair_[PairHash(pair)];
  // The current run heads its chain once its byte after is in: the walk
  // starts after it.
  const bool heads = head == newest_run_ && NewestEndsAt(run_);
  const auto ours = [&](unsigned k) { return pair_[k] == pair; };
  // What the current run's bytes after agree with, for later runs: known
  // when the walk goes to the end of the chain, or stops below.
  std::uint64_t agreed = 0;
  // The most the bytes after agree, of the runs kept as long as this one.
  unsigned whole_after = 0;
  ForChainedRuns(s_, run_bias_, heads ? pair_before_[head] : head, pair_before_, ours, byte, run_start_, run_,
                 dict_size_, [&](unsigned k, unsigned e, unsigned run) {
    if (run <= kRunKeep || w[e] != next) return true;
    const unsigned length = std::min(run, whole);
    const unsigned agree = LongMatchLength(w + e, w + run_, after);
    agreed |= agree < std::min(after, kUnknownBit) ? std::uint64_t{1} << agree : kUnknown;
    // A run beyond this one on its chain that agrees a bytes with it agrees
    // min(a, agree) with the current run, unless a is agree: once none
    // beyond can agree further than a run kept as long as the current one,
    // none beyond is kept, and this one's bits tell the rest of ours.
    const std::uint64_t beyond = agreed_[k];
    const unsigned bit = std::min(agree, kUnknownBit);
    const auto stop = [&] {
      const std::uint64_t above = ~((std::uint64_t{2} << std::min(whole_after, kUnknownBit - 1)) - 1);
      const std::uint64_t at = std::uint64_t{1} << bit | kUnknown;
      if (beyond & (agree > whole_after ? above : at)) return false;
      agreed |= (beyond & ((std::uint64_t{1} << bit) - 1)) | ((beyond >> bit) != 0 ? std::uint64_t{1} << bit : 0);
      return true;
    };
    // A nearer run at least as long whose bytes after agree as far serves
    // every position this one would: mostly one as long as the current.
    if (whole_after >= agree) return !stop();
#if defined(__SSE2__)
    // Eight at a time: run >= length and after >= agree where both
    // saturated differences are 0, in the lanes below aligned_.
    const __m128i ls = _mm_set1_epi16(static_cast<short>(length));
    const __m128i as = _mm_set1_epi16(static_cast<short>(agree));
    const __m128i stop_at = _mm_set1_epi16(static_cast<short>(aligned_));
    __m128i index = _mm_setr_epi16(0, 1, 2, 3, 4, 5, 6, 7);
    for (unsigned i = 0; i < aligned_; i += 8) {
      const __m128i run = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s_.aligned_run + i));
      const __m128i far = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s_.aligned_after + i));
      const __m128i short_of = _mm_or_si128(_mm_subs_epu16(ls, run), _mm_subs_epu16(as, far));
      const __m128i serves = _mm_and_si128(_mm_cmpeq_epi16(short_of, _mm_setzero_si128()), _mm_cmplt_epi16(index, stop_at));
      if (_mm_movemask_epi8(serves) != 0) return !stop();
      index = _mm_add_epi16(index, _mm_set1_epi16(8));
    }
#else
    for (unsigned i = 0; i < aligned_; ++i)
      if (s_.aligned_run[i] >= length && s_.aligned_after[i] >= agree) return !stop();
#endif
    s_.aligned_distance[aligned_] = static_cast<std::uint16_t>(run_ - e);
    s_.aligned_run[aligned_] = static_cast<std::uint16_t>(length);
    s_.aligned_after[aligned_] = static_cast<std::uint16_t>(agree);
    most_after_ = std::max(most_after_, agree);
    whole_after = std::max(whole_after, length == whole ? agree : 0);
    // One as long whose bytes after agree as far as there are serves all.
    if (++aligned_ == kAligned || (length == whole && agree == after)) {
      agreed = kUnknown;
      return false;
    }
    return !stop();
  }, heads ? run_ : kGone);
  if (heads) agreed_[head] = agreed;
}

// The parse can pass over a position q deep in a run that a step from
// within the run reached (or nothing reached): a step from q would do no
// better than the same step from where that one started, unless q is where
// the string of an earlier run first fits. Returns the end of the stretch
// from q on where that holds for every position but the reaching, or q.
unsigned Imploder::SkipBound(unsigned q) {
  const unsigned in_run = run_ - q;
  if (firsts_stale_ || in_run < next_first_) {
    Aligned();
    // The next position, going down the run, where an earlier run's string
    // first fits.
    const unsigned whole = run_ - run_start_ - 1;
    next_first_ = 0;
    for (unsigned k = 0; k < aligned_; ++k) {
      const unsigned first = std::min<unsigned>(s_.aligned_run[k], whole);
      next_first_ = std::max(next_first_, first <= in_run ? first : 0);
    }
    firsts_stale_ = false;
  }
  if (in_run == next_first_) return q;
  return std::min(deep_, run_ - next_first_);
}

// The matches at q, not deep in a run, as Insert gives them, from `list`
// on (found unless moved), and q put into its tree.
unsigned Imploder::MatchesAt(unsigned q, Match* found, const Match*& list) {
  if (q >= run_ || run_ - run_start_ <= kRunKeep) return Insert(q, found);
  if (q > run_start_) {
    // Near the run's end the byte before, which is in no tree, is the
    // nearest string for every length up to the run's end: it goes in
    // front of those longer.
    const unsigned in_run = run_ - q;
    if (in_run < kMinMatch) return Insert(q, found);
    const unsigned count = Insert(q, found + 1);
    unsigned k = 0;
    while (k < count && found[k + 1].length <= in_run) ++k;
    found[k] = {in_run, 1, true};
    list = found + k;
    return count - k + 1;
  }
  // At the start of a long run the strings of earlier runs that it matches
  // are in no tree: merge them in by distance. The merge writes no further
  // than the tree's matches read so far plus the earlier runs' read, so
  // these go kMaxDepth on.
  Match tree[kMaxDepth];
  const unsigned count = Search(q, tree);
  static_assert(kMaxDepth + kMaxMatch <= kMaxCandidates, "room for the strings of earlier runs");
  Match* const aligned = found + kMaxDepth;
  const unsigned extra = StartMatches(q, aligned);
  // Mostly the tree's matches are all shorter than those of earlier runs:
  // then those nearer than the first go in front, the rest serve no length.
  if (extra == 0 || count == 0 || tree[count - 1].length < aligned[0].length) {
    unsigned t = 0;
    while (t < count && (extra == 0 || tree[t].distance <= aligned[0].distance)) ++t;
    std::copy(tree, tree + t, aligned - t);
    list = aligned - t;
    return t + extra;
  }
  unsigned a = 0, b = 0, n = 0, best = 0;
  while (a < count || b < extra) {
    const Match m = b == extra || (a < count && tree[a].distance <= aligned[b].distance) ? tree[a++] : aligned[b++];
    if (m.length > best) {
      best = m.length;
      found[n++] = m;
    }
  }
  return n;
}

// The matches at the start q of a long run with strings of earlier runs of
// its byte, by rising length: a shorter run is matched whole, and at the
// lengths up to kRunTail its nearest string of each length is taken; the
// nearest run as long takes the whole run, and those of Aligned beyond.
unsigned Imploder::StartMatches(unsigned q, Match* found) {
  Aligned();
  const std::uint8_t* const w = s_.window;
  const unsigned limit = std::min<unsigned>(kMaxMatch, end_ - q);
  const unsigned in_run = run_ - q;
  const unsigned whole = std::min(in_run, limit);
  // The strings of the runs as long, from the nearest on, are longer than
  // any of a shorter run: of those only the nearer ones count.
  unsigned b = 0;
  while (b < aligned_ && s_.aligned_run[b] < in_run) ++b;
  const unsigned bound = b < aligned_ ? std::min<unsigned>(dict_size_, s_.aligned_distance[b]) : dict_size_;
  unsigned best = kRunKeep, count = 0;
  // The current run heads the chain of its byte: the walk starts after it.
  const std::uint8_t byte = w[q];
  const unsigned head = s_.last_run[byte];
  const bool heads = head == newest_run_ && NewestEndsAt(run_);
  // A run weighed gives all the strings of the shorter runs after it, so
  // the walk goes on to the next longer, and finds the current run's.
  const unsigned own = heads ? s_.run_length[head] : 0;
  unsigned link = kNone;
  bool open = true;
  ForChainedRuns(s_, run_bias_, heads ? s_.run_before[head] : head, heads ? longer_ : s_.run_before,
                 [](unsigned) { return true; }, byte, q, q, dict_size_, [&](unsigned k, unsigned e, unsigned run) {
    // (Without a branch: which run is the first as long is hard to foretell.)
    const bool first = open & (s_.run_length[k] >= own);
    link = first ? k : link;
    open = open & !first;
    // The string l bytes before the end is l back from q + l. Distances
    // rise along the walk, so the first beyond bound ends it.
    const unsigned gap = q - e;
    const unsigned fit = std::min(run, whole);
    const unsigned tail = std::min(fit, kRunTail);
    if (tail > best) {
      // The lengths from best + 1 to tail, all written, kept up to bound.
      static_assert(kRunKeep + 1 + (kRunTail - kRunKeep) <= kMaxMatch);
      for (unsigned i = 0; i < kRunTail - kRunKeep; ++i)
        found[count + i] = {best + 1 + i, gap + best + 1 + i, true};
      const unsigned most = std::min(tail, bound - std::min(bound, gap));
      if (most < tail) {
        count += most > best ? most - best : 0;
        link = open ? k : link;
        return false;
      }
      count += tail - best;
      best = tail;
    }
    if (fit > best) {
      if (gap + fit > bound) {
        link = open ? k : link;
        return false;
      }
      found[count++] = {fit, gap + fit, true};
      best = fit;
    }
    if (fit < whole) return true;
    link = open ? k : link;
    return false;
  }, heads ? run_ : kGone);
  if (heads) longer_[head] = static_cast<std::uint16_t>(link);
  best = count > 0 ? found[count - 1].length : 0;
  // Without branches: the entry is written always and kept when it is longer.
  for (; b < aligned_; ++b) {
    const unsigned length = std::min(in_run + s_.aligned_after[b], limit);
    const bool longer = (s_.aligned_run[b] >= in_run) & (length > best);
    found[count] = {length, s_.aligned_distance[b], true};
    count += longer;
    best = longer ? length : best;
  }
  return count;
}

// The matches at q deep in a run, as Insert gives them: the copy of the
// byte before, then strings of earlier runs as far from their ends as q is
// from the end of its run.
unsigned Imploder::RunMatches(unsigned q, Match* found) {
  Aligned();
  const unsigned limit = std::min<unsigned>(kMaxMatch, end_ - q);
  const unsigned in_run = run_ - q;
  unsigned best = std::min(in_run, limit), count = 0;
  found[count++] = {best, 1, false};
  if (in_run >= limit) return count;
  // Without branches: the entry is written always and kept when it is longer.
  const unsigned whole = run_ - run_start_ - 1;
  const bool near_end = in_run <= kRunTail;
  for (unsigned k = 0; k < aligned_; ++k) {
    const unsigned run = s_.aligned_run[k];
    const unsigned length = std::min(in_run + s_.aligned_after[k], limit);
    const bool longer = (run >= in_run) & (length > best);
    // Every position of the run from the first where this string fits
    // reaches the same ends: the first tries them all.
    const unsigned first = std::min(run, whole);
    found[count] = {length, s_.aligned_distance[k], near_end || in_run == first};
    count += longer;
    best = longer ? length : best;
  }
  return count;
}

// How many positions from q on, deep in a run, no step can make a way
// cheaper from: every position their steps could reach, to the end of the
// run and as far beyond as an earlier run's bytes after agree, is reached
// already at no more than cost[0] and the fewest bits of a step there (to
// past the run's end, of a step to an earlier run).
// Their matches are not needed then, since they go in no tree. What the
// lanes of q leave to spare tells for the positions after it: a step s
// shorter costs at most kLongerBits[s] less.
unsigned Imploder::NothingToGain(unsigned q, const std::uint16_t* cost, unsigned most) {
  Aligned();
  const unsigned far = run_ + most_after_;
  // A match of kNiceLength is sent at once, which is no relaxation.
  if (far - q >= kNiceLength || far > end_) return 0;
  const unsigned reach = far - q;
  const unsigned here = cost[0];
  const unsigned fewest = kDistanceCode[0].length + dict_bits_;
  // Past the run's end only the strings of earlier runs reach, the nearest
  // of which is aligned_distance[0] back.
  const unsigned in_run = run_ - q;
  const unsigned beyond = aligned_ > 0 ? DistanceBits(3, s_.aligned_distance[0]) - fewest : 0;
  auto short_steps = [&](unsigned s) {
    return cost[s + 1] <= cost[s] + LiteralBits(s_.window[q + s]) &&
           cost[s + 2] <= cost[s] + kLengthBits[2] + kDistanceCode[0].length + 2;
  };
  // The least to spare over the lanes from 3 on.
  unsigned spare = 0xFFFF;
#if defined(__SSE2__)
  if (reach >= 10) {
    // Eight lanes at a time, all from 3 to reach: the last eight overlap.
    // They go first, as the lanes past the run's end fail most often.
    const __m128i bs = _mm_set1_epi16(static_cast<short>(here + fewest));
    const __m128i ends = _mm_set1_epi16(static_cast<short>(in_run));
    const __m128i more = _mm_set1_epi16(static_cast<short>(beyond));
    __m128i least = _mm_set1_epi16(0x7FFF);
    for (unsigned l = reach - 7;; l = l >= 11 ? l - 8 : 3) {
      const __m128i ls = _mm_add_epi16(_mm_set1_epi16(static_cast<short>(l)), _mm_setr_epi16(0, 1, 2, 3, 4, 5, 6, 7));
      const __m128i bound = _mm_add_epi16(_mm_add_epi16(bs, _mm_and_si128(_mm_cmpgt_epi16(ls, ends), more)),
                                          _mm_loadu_si128(reinterpret_cast<const __m128i*>(kLengthBits.data() + l)));
      const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(cost + l));
      if (_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_subs_epu16(c, bound), _mm_setzero_si128())) != 0xFFFF) return 0;
      least = _mm_min_epi16(least, _mm_subs_epu16(bound, c));
      if (l == 3) break;
    }
    least = _mm_min_epi16(least, _mm_shuffle_epi32(least, 0x4E));
    least = _mm_min_epi16(least, _mm_shuffle_epi32(least, 0xB1));
    least = _mm_min_epi16(least, _mm_shufflelo_epi16(least, 0xB1));
    spare = static_cast<unsigned>(_mm_cvtsi128_si32(least) & 0xFFFF);
    if (!short_steps(0)) return 0;
  } else
#endif
  {
    if (!short_steps(0)) return 0;
    for (unsigned l = 3; l <= reach; ++l) {
      const unsigned bound = here + fewest + (l > in_run ? beyond : 0) + kLengthBits[l];
      if (cost[l] > bound) return 0;
      spare = std::min(spare, bound - cost[l]);
    }
  }
  // The positions after q while deep in the run: their lanes from 3 on are
  // among q's, each one shorter than for the one before.
  unsigned s = 1;
  for (; s < most && q + s < deep_; ++s) {
    if (cost[s] == 0xFFFF) continue;
    if (static_cast<int>(spare) + static_cast<int>(cost[s]) - static_cast<int>(here) < static_cast<int>(kLongerBits[s])) break;
    if (!short_steps(s)) break;
  }
  return s;
}

// cost[l] := base + the bits of length l, with the step from `at`, for
// every l from `from` to `to` where that is less.
inline void RelaxLengths(std::uint16_t* __restrict cost, std::uint16_t* __restrict step_from, unsigned from,
                         unsigned to, unsigned base, std::uint16_t at) {
#if defined(__SSE2__)
  // Eight lengths at a time, the lanes past `to` masked off: the saturated
  // cost - c is what a lane gains, and min(cost, c) is cost less that.
  alignas(16) static constexpr std::uint16_t kLanes[16] = {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF,
                                                           0xFFFF, 0xFFFF, 0, 0, 0, 0, 0, 0, 0, 0};
  const __m128i bs = _mm_set1_epi16(static_cast<short>(base));
  const __m128i as = _mm_set1_epi16(static_cast<short>(at));
  for (unsigned l = from;; l += 8) {
    const unsigned left = to + 1 - l;
    const __m128i valid = _mm_loadu_si128(reinterpret_cast<const __m128i*>(kLanes + 8 - std::min(left, 8u)));
    auto* pc = reinterpret_cast<__m128i*>(cost + l);
    auto* pf = reinterpret_cast<__m128i*>(step_from + l);
    const __m128i cs = _mm_add_epi16(bs, _mm_loadu_si128(reinterpret_cast<const __m128i*>(kLengthBits.data() + l)));
    const __m128i old = _mm_loadu_si128(pc);
    const __m128i gain = _mm_and_si128(_mm_subs_epu16(old, cs), valid);
    _mm_storeu_si128(pc, _mm_sub_epi16(old, gain));
    const __m128i same = _mm_cmpeq_epi16(gain, _mm_setzero_si128());
    const __m128i f = _mm_loadu_si128(pf);
    _mm_storeu_si128(pf, _mm_xor_si128(f, _mm_andnot_si128(same, _mm_xor_si128(f, as))));
    if (left <= 8) break;
  }
#else
  for (unsigned l = from; l <= to; ++l) {
    const auto c = static_cast<std::uint16_t>(base + kLengthBits[l]);
    const bool better = c < cost[l];
    cost[l] = better ? c : cost[l];
    step_from[l] = better ? at : step_from[l];
  }
#endif
}

// Chooses the cheapest way to send the n bytes from p, sends it, and
// returns how many bytes it sent: fewer than n when a match of kNiceLength
// or more turns up, which is then sent at once.
unsigned Imploder::ParseBlock(unsigned p, unsigned n) {
  const std::uint8_t* const w = s_.window;
  std::uint16_t* const cost = s_.cost;
  std::uint16_t* const step_from = s_.step_from;
  std::uint16_t* const step_distance = s_.step_distance;
  std::fill(cost + 1, cost + n + kMaxMatch, std::uint16_t{0xFFFF});
  stop_ = p + n;
  cost[0] = 0;
  Match found[kMaxCandidates];
  // The matches of the positions weighed since the last resolve, by rising
  // length: a step of length l from a position has the distance of its
  // first match of l or more, as the lengths are handed out below.
  struct Kept {
    std::uint16_t length, distance;
  };
  constexpr unsigned kKept = 2048;
  static_assert(kKept >= kMaxCandidates);
  Kept kept[kKept];
  std::uint16_t first[kBlock];
  unsigned kept_count = 0;
  auto distance_of = [&](unsigned from, unsigned length) {
    const Kept* e = kept + first[from];
    while (e->length < length) ++e;
    return static_cast<unsigned>(e->distance);
  };
  // When the matches kept fill up, every step reached so far takes its
  // distance along.
  auto resolve = [&](unsigned to) {
    for (unsigned k = 1; k < to; ++k) {
      if (cost[k] == 0xFFFF || (step_from[k] & kResolved)) continue;
      const unsigned from = step_from[k];
      if (k - from > 1) step_distance[k] = static_cast<std::uint16_t>(distance_of(from, k - from));
      step_from[k] = static_cast<std::uint16_t>(from | kResolved);
    }
    kept_count = 0;
  };
  unsigned i = 0;
  auto relax = [&](unsigned to, unsigned c) {
    if (c < cost[to]) {
      cost[to] = static_cast<std::uint16_t>(c);
      step_from[to] = static_cast<std::uint16_t>(i);
    }
  };
  Match nice{};
  for (; i < n; ++i) {
    const unsigned q = p + i;
    unsigned count;
    const Match* list = found;
    if (TrackRun(q)) {
      if (cost[i] == 0xFFFF) {
        // The earlier runs are found at the first deep position, reached or
        // not: the window may take more input before the next is weighed.
        Aligned();
        continue;
      }
      // Deep in a run, which keeps q out of the trees: where no step from
      // q can make a way cheaper, q is passed over. That is told first, as
      // it holds most often; passing a position that would have been skipped
      // below changes nothing, as does skipping one NothingToGain passes.
      if (const unsigned passed = NothingToGain(q, cost + i, n - i)) {
        i += passed - 1;
        continue;
      }
      if (i > 0 && q > run_start_ + 1) {
        const unsigned bound = std::min(SkipBound(q), p + n) - p;
        const int start = static_cast<int>(run_start_) - static_cast<int>(p);
        unsigned k = i;
        while (k < bound && (cost[k] == 0xFFFF || static_cast<int>(step_from[k] & ~kResolved) > start)) ++k;
        if (k > i) {
          i = k - 1;
          continue;
        }
      }
      count = RunMatches(q, found);
    } else {
      count = MatchesAt(q, found, list);
      // Only steps the parse passed over lead here.
      if (cost[i] == 0xFFFF) continue;
    }
    if (count > 0 && list[count - 1].length >= kNiceLength) {
      nice = list[count - 1];
      break;
    }
    const unsigned here = cost[i];
    relax(i + 1, here + LiteralBits(w[p + i]));
    if (count == 0) continue;
    if (kept_count + count > kKept) resolve(i + kMaxMatch);
    first[i] = static_cast<std::uint16_t>(kept_count);
    Kept* const keep = kept + kept_count;
    kept_count += count;
    const auto at = static_cast<std::uint16_t>(i);
    unsigned length = kMinMatch;
    const unsigned room = kMaxMatch;
    for (unsigned k = 0; k < count && length <= room; ++k) {
      const Match m = list[k];
      keep[k] = {static_cast<std::uint16_t>(m.length), static_cast<std::uint16_t>(m.distance)};
      if (length == 2) {
        // A length-2 match has distance bits of its own and a shorter reach.
        if (m.distance <= kMaxDistance2) relax(i + 2, here + kLengthEntries[2].count + DistanceBits(2, m.distance));
        length = 3;
      }
      const unsigned base = here + DistanceBits(3, m.distance);
      const unsigned last = std::min(m.length, room);
      // Within one length code every length costs the same: of a long
      // match only the longest of each code and the whole are tried.
      if (m.every_length && length <= last) {
        RelaxLengths(cost + i, step_from + i, length, last, base, at);
        length = last + 1;
      }
      if (length > last) continue;
      // Else every length below kShortLength and the last kRunTail + 1, and
      // between them the longest of each code.
      const unsigned tail = std::max(length, last - std::min(last, kRunTail));
      if (tail <= std::max(length, kShortLength)) {
        RelaxLengths(cost + i, step_from + i, length, last, base, at);
        length = last + 1;
        continue;
      }
      if (length < kShortLength) RelaxLengths(cost + i, step_from + i, length, kShortLength - 1, base, at);
      for (length = std::max(length, kShortLength); length < tail;) {
        const unsigned to = std::min<unsigned>(kLengthEntries[length].last, tail - 1);
        relax(i + to, base + kLengthEntries[to].count);
        length = to + 1;
      }
      RelaxLengths(cost + i, step_from + i, tail, last, base, at);
      length = last + 1;
    }
  }
  // A full block ends where the farthest step from it ends.
  if (i == n)
    for (unsigned q = n + 1; q < n + kMaxMatch; ++q)
      if (cost[q] != 0xFFFF) i = q;
  // Turn the steps into a path from the start, then send it.
  unsigned k = i, next_length = 0, next_distance = 0;
  while (k > 0) {
    const unsigned from = step_from[k] & ~kResolved;
    const unsigned length = k - from;
    const unsigned distance =
        length == 1 ? 0 : (step_from[k] & kResolved) ? step_distance[k] : distance_of(from, length);
    step_from[k] = static_cast<std::uint16_t>(next_length);
    step_distance[k] = static_cast<std::uint16_t>(next_distance);
    next_length = length;
    next_distance = distance;
    k = from;
  }
  step_from[0] = static_cast<std::uint16_t>(next_length);
  step_distance[0] = static_cast<std::uint16_t>(next_distance);
  for (k = 0; k < i; k += step_from[k]) {
    if (step_from[k] == 1)
      PutLiteral(w[p + k]);
    else
      PutMatch(step_from[k], step_distance[k]);
  }
  if (i >= n) {
    PassOver(p + n, p + i, found);
    return i;
  }
  PutMatch(nice.length, nice.distance);
  PassOver(p + i + 1, p + i + nice.length, found);
  return i + nice.length;
}

inline void Imploder::Put(std::uint32_t bits, unsigned count) {
  acc_ |= std::uint64_t{bits} << acc_count_;
  acc_count_ += count;
  if (acc_count_ >= 32) {
    StoreLe32(s_.out + out_len_, static_cast<std::uint32_t>(acc_));
    out_len_ += 4;
    acc_ >>= 32;
    acc_count_ -= 32;
    if (out_len_ >= kOutSize) FlushOut();
  }
}

void Imploder::FlushOut() {
  unsigned size = out_len_;
  if (size > 0 && !failed_ && write_(reinterpret_cast<char*>(s_.out), size, param_) != size)
    failed_ = true;
  out_len_ = 0;
}

inline void Imploder::PutLiteral(std::uint8_t byte) {
  if (coded_) {
    const Code code = kLiteralCode[byte];
    Put(std::uint32_t{code.bits} << 1, 1u + code.length);
  } else {
    Put(std::uint32_t{byte} << 1, 9);
  }
}

inline void Imploder::PutMatch(unsigned length, unsigned distance) {
  const LengthEntry entry = kLengthEntries[length];
  const unsigned low = length == 2 ? 2 : dict_bits_;
  const unsigned d = distance - 1;
  const Code code = kDistanceCode[d >> low];
  const std::uint32_t bits = code.bits | (d & ((1u << low) - 1)) << code.length;
  Put(entry.bits | bits << entry.count, entry.count + code.length + low);
}

unsigned Imploder::Run() {
  std::memset(&s_, 0, sizeof(s_));
  std::fill(std::begin(s_.head), std::end(s_.head), kNone);
  std::fill(std::begin(s_.below), std::end(s_.below), kNone);
  std::fill(std::begin(s_.last_run), std::end(s_.last_run), kNone);
  std::fill(std::begin(last_pair_), std::end(last_pair_), kNone);
  std::fill(std::begin(doubtful_), std::end(doubtful_), 0);
  s_.out[0] = static_cast<std::uint8_t>(coded_ ? kAscii : kBinary);
  s_.out[1] = static_cast<std::uint8_t>(dict_bits_);
  out_len_ = 2;

  unsigned p = 0;
  Fill();
  while (!failed_) {
    // A block and a longest match after it must be in the window.
    if (!at_end_ && end_ - p < kBlock + kMaxMatch) {
      while (p >= kDictMax + kSlide) {
        Slide();
        p -= kSlide;
      }
      Fill();
      continue;
    }
    if (p >= end_) break;
    p += ParseBlock(p, std::min(kBlock, end_ - p));
  }
  if (failed_) return kAborted;
  const LengthEntry end = kLengthEntries[kEndLength];
  Put(end.bits, end.count);
  while (acc_count_ > 0) {
    s_.out[out_len_++] = static_cast<std::uint8_t>(acc_);
    acc_ >>= 8;
    acc_count_ = acc_count_ > 8 ? acc_count_ - 8 : 0;
  }
  FlushOut();
  return failed_ ? kAborted : kOk;
}

}  // namespace

unsigned implode(ReadFn read, WriteFn write, char* work_buf, void* param,
                 unsigned& type, unsigned& dict_size) {
  if (type != kBinary && type != kAscii) return kInvalidMode;
  unsigned dict_bits;
  switch (dict_size) {
    case 1024: dict_bits = 4; break;
    case 2048: dict_bits = 5; break;
    case 4096: dict_bits = 6; break;
    default: return kInvalidDictSize;
  }
  void* where = work_buf;
  std::size_t space = kWorkBufSize;
  auto* state = new (std::align(alignof(ImplodeState), sizeof(ImplodeState), where, space))
      ImplodeState;
  Imploder imploder(*state, read, write, param, type == kAscii, dict_bits);
  return imploder.Run();
}

}  // namespace dcl
