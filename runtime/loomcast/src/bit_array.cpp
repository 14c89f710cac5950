#include "runtime/loomcast/src/bit_array.h"

#include <algorithm>

#include "platform/errors/errors.h"
#include "runtime/loomcast/src/byte_stream.h"

namespace LoomcastLib {

void BitArray::setSize(std::int32_t n) {
  if (n > kMaxBits)
    plat::raiseError(kSizeLimit, "LoomcastLib.BitArray",
                     "A bit array cannot hold more than 1048576 bits");
  size_ = n < 0 ? 0 : n;
  std::vector<std::uint16_t>((static_cast<std::size_t>(size_) + 15) / 16, 0).swap(words_);
}

void BitArray::checkIndex(std::int32_t index) const {
  if (index < 0 || index >= size_) raiseIndexOutOfRange();
}

bool BitArray::at(std::int32_t index) const {
  checkIndex(index);
  return (words_[index / 16] >> (index % 16)) & 1;
}

void BitArray::setAt(std::int32_t index, bool value) {
  checkIndex(index);
  auto bit = static_cast<std::uint16_t>(1u << (index % 16));
  if (value) {
    words_[index / 16] |= bit;
  } else {
    words_[index / 16] &= static_cast<std::uint16_t>(~bit);
  }
}

std::string BitArray::stringMask() const {
  std::string out;
  out.reserve(size_ + size_ / 16);
  for (std::int32_t i = 0; i < size_; ++i) {
    if (i > 0 && i % 16 == 0) out += ' ';
    out += ((words_[i / 16] >> (i % 16)) & 1) ? '1' : '0';
  }
  return out;
}

void BitArray::setStringMask(std::string_view text) {
  std::fill(words_.begin(), words_.end(), 0);
  std::int32_t bit = 0;
  for (char c : text) {
    if (c == '0') {
      ++bit;
    } else if (c == '1') {
      setAt(bit, true);
      ++bit;
    }
  }
}

}  // namespace LoomcastLib
