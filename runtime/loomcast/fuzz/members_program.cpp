#include "runtime/loomcast/fuzz/members_program.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "platform/errors/errors.h"
#include "runtime/loomcast/src/bit_array.h"
#include "runtime/loomcast/src/byte_stream.h"

namespace LoomcastLib::fuzz {

namespace {

// Steps of one program, and the largest stream or array a step may ask for: enough to
// cross every limit, small enough to keep a run fast.
constexpr int kMaxSteps = 256;
constexpr std::int32_t kMaxSize = 0x11000;

[[noreturn]] void broken(const char* what, int member) {
  std::fprintf(stderr, "member %d: %s\n", member, what);
  std::abort();
}

class Program {
 public:
  Program(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool done() const { return at_ >= size_; }
  std::uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
  std::int32_t small() {
    const auto hi = byte();
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(hi << 8 | byte()));
  }
  std::int32_t word() {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = v << 8 | byte();
    return static_cast<std::int32_t>(v);
  }
  std::string text() {
    std::string s;
    for (std::uint8_t n = byte(); n > 0 && !done(); --n) s += static_cast<char>(byte());
    return s;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

std::string contents(const ByteStream& s) {
  return s.length() > 0 ? std::string(reinterpret_cast<const char*>(s.data()),
                                      static_cast<std::size_t>(s.length()))
                        : std::string();
}

void streamStep(ByteStream& s, Program& p, int member) {
  switch (member) {
    case 0: s.setLength(p.small() * (p.byte() % 32 + 1)); return;
    case 1: {
      const std::string t = p.text();
      s.append(reinterpret_cast<const std::uint8_t*>(t.data()), t.size());
      return;
    }
    case 2: (void)s.getUnsigned(p.small(), p.small()); return;
    case 3: (void)s.getSigned(p.small(), p.small()); return;
    case 4: {
      const std::int32_t pos = p.small(), len = p.byte() % 6, value = p.word();
      s.putInteger(pos, len, value);
      const std::int32_t at = pos < 0 ? s.length() - len : pos;
      if (len == 4 && s.getSigned(at, 4) != value) broken("integer does not read back", member);
      return;
    }
    case 5: (void)s.getFloat(p.small()); return;
    case 6: {
      float f;
      const std::int32_t w = p.word();
      std::memcpy(&f, &w, sizeof f);
      s.putFloat(p.small(), f);
      return;
    }
    case 7: (void)s.getDouble(p.small()); return;
    case 8: s.putDouble(p.small(), static_cast<double>(p.word()) / 7.0); return;
    case 9: (void)s.getAscii(p.small(), p.small()); return;
    case 10: {
      const std::int32_t pos = p.small(), len = p.small();
      s.putAscii(pos, len, p.text());
      return;
    }
    case 11: (void)s.getPackedAscii(p.small(), p.small()); return;
    case 12: {
      const std::int32_t pos = p.small(), len = p.small();
      s.putPackedAscii(pos, len, p.text());
      return;
    }
    case 13: (void)s.getBitMask(p.small(), p.small(), p.word()); return;
    case 14: {
      const std::int32_t pos = p.small(), len = p.small(), mask = p.word();
      s.putBitMask(pos, len, mask, p.word());
      return;
    }
    case 15: (void)s.getMaskUnsigned(p.small(), p.small(), p.word()); return;
    case 16: (void)s.getMaskSigned(p.small(), p.small(), p.word()); return;
    case 17: {
      const std::int32_t pos = p.small(), len = p.small(), mask = p.word();
      s.putMask(pos, len, mask, p.word());
      return;
    }
    case 18: (void)s.getHexString(p.small(), p.small()); return;
    case 19: {
      const std::int32_t pos = p.small(), len = p.small();
      s.putHexString(pos, len, p.text());
      return;
    }
    case 20: (void)ByteStream::bitMaskToString(p.word(), p.small()); return;
    case 21: (void)ByteStream::stringToBitMask(p.text()); return;
    case 22: (void)ByteStream::shl(p.word(), p.small()); return;
    case 23: (void)ByteStream::shr(p.word(), p.small()); return;
    default: return;
  }
}
constexpr int kStreamMembers = 24;

void arrayStep(BitArray& a, Program& p, int member) {
  switch (member) {
    case 0: {
      const std::int32_t n = p.small() * (p.byte() % 16 + 1);
      a.setSize(n < kMaxSize ? n : kMaxSize);
      return;
    }
    case 1: (void)a.at(p.small()); return;
    case 2: {
      const std::int32_t index = p.small();
      const bool value = p.byte() & 1;
      a.setAt(index, value);
      if (a.at(index) != value) broken("bit does not read back", member);
      return;
    }
    case 3: {
      const std::string mask = a.stringMask();
      BitArray again;
      again.setSize(a.size());
      again.setStringMask(mask);
      if (again.stringMask() != mask) broken("mask text does not read back", member);
      return;
    }
    case 4: a.setStringMask(p.text()); return;
    default: return;
  }
}
constexpr int kArrayMembers = 5;

}  // namespace

void runMembersProgram(const std::uint8_t* data, std::size_t size) {
  Program p(data, size);
  ByteStream stream;
  BitArray array;
  for (int step = 0; step < kMaxSteps && !p.done(); ++step) {
    const int choice = p.byte() % (kStreamMembers + kArrayMembers);
    if (choice < kStreamMembers) {
      const std::string before = contents(stream);
      try {
        streamStep(stream, p, choice);
      } catch (const plat::ComError&) {
        if (contents(stream) != before) broken("a failed member changed the stream", choice);
      }
    } else {
      const std::int32_t sizeBefore = array.size();
      const std::string before = array.stringMask();
      try {
        arrayStep(array, p, choice - kStreamMembers);
      } catch (const plat::ComError&) {
        // setStringMask keeps the bits it set before a '1' past the size.
        if (choice - kStreamMembers != 4 &&
            (array.size() != sizeBefore || array.stringMask() != before))
          broken("a failed member changed the array", choice - kStreamMembers);
      }
    }
  }
}

}  // namespace LoomcastLib::fuzz
