// The header's grid fed any bytes as what nine places measured (each 17 bytes: a flag byte of
// made and LED, then label, control, unit and height as 32-bit little-endian numbers of any
// value), then the logos (a flag byte: left exists, left on top, right on top; four 32-bit
// sizes) and the client width (32 bits). Missing bytes read as 0. The rules that must hold for
// every input: no shown place reaches the width left for the grid, the needed height is 3 x H
// and H the largest height made.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "guifw/headerctrl/src/header_layout.h"

namespace header_grid_fuzz {

using namespace CRVH__000DtmHeaderCtrl;

// Bytes read in order, a missing byte as 0; numbers as 32 bits little-endian of any value.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}
  bool done() const { return at_ >= bytes_.size(); }
  std::uint8_t byte() { return at_ < bytes_.size() ? static_cast<std::uint8_t>(bytes_[at_++]) : 0; }
  std::int32_t number() {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= std::uint32_t{byte()} << (8 * i);
    std::int32_t out;
    std::memcpy(&out, &v, sizeof out);
    return out;
  }

 private:
  std::string_view bytes_;
  std::size_t at_ = 0;
};

inline bool layOutDecoded(std::string_view bytes) {
  Reader r(bytes);
  HeaderLayoutInput in;
  for (PlaceMeasure& p : in.places) {
    const std::uint8_t flags = r.byte();
    p.created = flags & 1;
    p.led = flags & 2;
    p.label = r.number();
    p.control = r.number();
    p.unit = r.number();
    p.height = r.number();
  }
  // Alone in its row as the build marks it.
  in.places[6].alone = in.places[6].created && !in.places[7].created && !in.places[8].created;
  const std::uint8_t logos = r.byte();
  in.left.exists = logos & 1;
  in.leftLogoOnTop = logos & 2;
  in.rightLogoOnTop = logos & 4;
  in.left.width = r.number(), in.left.height = r.number();
  in.right.exists = true;
  in.right.width = r.number(), in.right.height = r.number();
  in.clientRight = r.number();

  const HeaderLayout out = LayOutHeader(in);
  std::int64_t largest = 0;
  for (int i = 0; i < kPlaces; ++i) {
    if (!in.places[i].created) continue;
    largest = std::max<std::int64_t>(largest, in.places[i].height);
    const PlacedPlace& p = out.places[i];
    if (p.shown && p.x + p.width >= out.availableWidth) return false;
  }
  return out.rowHeight == largest && out.neededHeight == 3 * out.rowHeight;
}

}  // namespace header_grid_fuzz
