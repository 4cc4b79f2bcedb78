#pragma once
// Runs implode and explode between byte vectors, with read and write
// callbacks whose chunk sizes and failures a test chooses.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/dcl/Dcl.h"

namespace dcl_test {

using Bytes = std::vector<std::uint8_t>;

struct Pipe {
  const Bytes* in = nullptr;
  std::size_t pos = 0;
  unsigned max_read = ~0u;     // largest chunk a read hands over
  int fail_read_at = -1;       // the read call (0 = first) that fails
  int fail_write_at = -1;      // the write call that fails
  bool overclaim = false;      // a read claims one byte more than it was asked
  int reads = 0;
  int writes = 0;
  Bytes out;

  static unsigned Read(char* buf, unsigned& size, void* param) {
    auto& p = *static_cast<Pipe*>(param);
    if (p.reads++ == p.fail_read_at) return dcl::kCallbackFailed;
    const std::size_t n = std::min<std::size_t>({size, p.max_read, p.in->size() - p.pos});
    if (n > 0) std::memcpy(buf, p.in->data() + p.pos, n);
    p.pos += n;
    return p.overclaim ? size + 1 : static_cast<unsigned>(n);
  }
  static unsigned Write(char* buf, unsigned& size, void* param) {
    auto& p = *static_cast<Pipe*>(param);
    if (p.writes++ == p.fail_write_at) return 0;
    p.out.insert(p.out.end(), buf, buf + size);
    return size;
  }
};

inline unsigned Implode(const Bytes& in, Bytes& out, unsigned type = dcl::kBinary,
                        unsigned dict_size = 4096, unsigned max_read = ~0u) {
  Pipe pipe;
  pipe.in = &in;
  pipe.max_read = max_read;
  std::vector<char> work(dcl::kWorkBufSize);
  const unsigned result = dcl::implode(Pipe::Read, Pipe::Write, work.data(), &pipe, type, dict_size);
  out = std::move(pipe.out);
  return result;
}

inline unsigned Explode(const Bytes& in, Bytes& out, std::uint64_t cap = dcl::kNoCap,
                        unsigned max_read = ~0u) {
  Pipe pipe;
  pipe.in = &in;
  pipe.max_read = max_read;
  std::vector<char> work(dcl::kWorkBufSize);
  const unsigned result = dcl::explode(Pipe::Read, Pipe::Write, work.data(), &pipe, cap);
  out = std::move(pipe.out);
  return result;
}

}  // namespace dcl_test
