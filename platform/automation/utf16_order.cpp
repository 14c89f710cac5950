#include "platform/automation/utf16_order.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace plat {
namespace {

// Yields the UTF-16 code units of a UTF-8 text one by one; a byte that starts no valid
// sequence counts as the replacement character.
class Utf16Units {
 public:
  explicit Utf16Units(std::string_view s) : s_(s) {}
  // The next unit, or -1 at the end.
  std::int32_t next() {
    if (pending_ >= 0) return std::exchange(pending_, -1);
    if (i_ >= s_.size()) return -1;
    const auto b = static_cast<unsigned char>(s_[i_]);
    std::uint32_t cp = 0xFFFD;
    std::size_t len = 1;
    if (b < 0x80) {
      cp = b;
    } else if (b >= 0xC2 && b < 0xE0) {
      len = 2, cp = b & 0x1F;
    } else if (b >= 0xE0 && b < 0xF0) {
      len = 3, cp = b & 0x0F;
    } else if (b >= 0xF0 && b < 0xF5) {
      len = 4, cp = b & 0x07;
    }
    if (len > 1) {
      if (i_ + len > s_.size()) {
        len = 1, cp = 0xFFFD;
      } else {
        for (std::size_t k = 1; k < len; ++k) {
          const auto c = static_cast<unsigned char>(s_[i_ + k]);
          if ((c & 0xC0) != 0x80) {
            len = 1, cp = 0xFFFD;
            break;
          }
          cp = (cp << 6) | (c & 0x3F);
        }
      }
    }
    i_ += len;
    if (cp >= 0x10000 && cp <= 0x10FFFF) {
      cp -= 0x10000;
      pending_ = static_cast<std::int32_t>(0xDC00 + (cp & 0x3FF));
      return static_cast<std::int32_t>(0xD800 + (cp >> 10));
    }
    return static_cast<std::int32_t>(cp > 0x10FFFF ? 0xFFFD : cp);
  }

 private:
  std::string_view s_;
  std::size_t i_ = 0;
  std::int32_t pending_ = -1;
};

}  // namespace

bool Utf16Less::operator()(std::string_view a, std::string_view b) const {
  // Up to the first byte that differs the texts are the same characters. Where both bytes
  // are ASCII (or one text ends), that difference decides in any encoding.
  const std::size_t n = std::min(a.size(), b.size());
  std::size_t i = 0;
  while (i < n && a[i] == b[i]) ++i;
  if (i == n) return a.size() < b.size();
  const auto x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
  if (x < 0x80 && y < 0x80) return x < y;
  Utf16Units ua(a), ub(b);
  for (;;) {
    const std::int32_t x = ua.next(), y = ub.next();
    if (x != y) return x < y;
    if (x < 0) return false;
  }
}

}  // namespace plat
