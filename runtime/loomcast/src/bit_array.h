// A fixed-size array of bits with a text form of '0' and '1' characters, in groups of 16.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace LoomcastLib {

class BitArray {
 public:
  // A new array has 8 clear bits.
  BitArray() : size_(8), words_(1, 0) {}

  std::int32_t size() const { return size_; }
  // Every bit is cleared, also when the size stays; a negative size is taken as 0. A size past
  // kMaxBits fails with kSizeLimit and leaves the array as it was.
  void setSize(std::int32_t n);

  // "Index out of range!" (65210) for a bit number outside the array.
  bool at(std::int32_t index) const;
  void setAt(std::int32_t index, bool value);

  // Bit 0 first, a blank before each bit whose number is a positive multiple of 16.
  std::string stringMask() const;
  // Clears every bit, then sets the bits of the '1' characters ('0' moves on, anything else
  // is skipped). A '1' past the size fails; the bits set before it stay set.
  void setStringMask(std::string_view text);

 private:
  void checkIndex(std::int32_t index) const;

  std::int32_t size_;
  std::vector<std::uint16_t> words_;
};

}  // namespace LoomcastLib
