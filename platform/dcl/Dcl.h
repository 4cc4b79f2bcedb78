#pragma once
// The PKWARE Data Compression Library's implode format, written from its
// public description: `implode` compresses what a read callback delivers and
// `explode` expands such a stream, both through callbacks, with all their
// state in the caller's work buffer. Neither allocates.
#include <cstddef>
#include <cstdint>

namespace dcl {

// Reads up to `size` bytes into `buf`; returns how many it read, 0 at the end
// of the input, or kCallbackFailed to abort the call.
using ReadFn = unsigned (*)(char* buf, unsigned& size, void* param);
// Writes `size` bytes from `buf`; returns how many it wrote. Fewer than
// `size` (or kCallbackFailed) aborts the call.
using WriteFn = unsigned (*)(char* buf, unsigned& size, void* param);

constexpr unsigned kCallbackFailed = ~0u;

// The work area both calls need; any alignment.
constexpr std::size_t kWorkBufSize = 35256;

// Literal coding (the `type` of implode, the first byte of a stream).
constexpr unsigned kBinary = 0;  // literals as 8 raw bits
constexpr unsigned kAscii = 1;   // literals by a fixed code tuned for text

// Results. Output delivered before an error stays delivered.
enum Result : unsigned {
  kOk = 0,
  kInvalidDictSize = 1,  // not 1024, 2048 or 4096 (header byte not 4, 5 or 6)
  kInvalidMode = 2,      // literal coding not 0 or 1
  kBadData = 3,          // a match that reaches back before the first byte
  kAborted = 4,          // a callback failed, or read more than it was asked
  kTruncated = 5,        // the stream ended before its end code
  kOutputCap = 6,        // the expansion would pass the caller's cap
};

constexpr std::uint64_t kNoCap = ~std::uint64_t{0};

// Compresses until `read` returns 0 and writes a complete stream ending with
// the end code. `type` is kBinary or kAscii, `dict_size` 1024, 2048 or 4096.
unsigned implode(ReadFn read, WriteFn write, char* work_buf, void* param,
                 unsigned& type, unsigned& dict_size);

// Expands one stream up to its end code; bytes after it are ignored. Writes
// at most `max_output` bytes: a stream that would make more stops there with
// kOutputCap.
unsigned explode(ReadFn read, WriteFn write, char* work_buf, void* param,
                 std::uint64_t max_output = kNoCap);

}  // namespace dcl
