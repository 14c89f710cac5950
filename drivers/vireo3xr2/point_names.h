// The names of the strapping table's points: point p (1 to 20) is the level "LvlPtNN" and the
// volume "VolPtNN", NN its number in two digits.
#pragma once

#include <array>
#include <string_view>

namespace VXRHCRV56E50202 {

inline constexpr int kStrappingPoints = 20;

struct PointNames {
  char level[kStrappingPoints][8];
  char volume[kStrappingPoints][8];
};
inline constexpr PointNames kPointNames = [] {
  PointNames n{};
  for (int p = 0; p < kStrappingPoints; ++p) {
    for (int i = 0; i < 5; ++i) {
      n.level[p][i] = "LvlPt"[i];
      n.volume[p][i] = "VolPt"[i];
    }
    n.level[p][5] = n.volume[p][5] = static_cast<char>('0' + (p + 1) / 10);
    n.level[p][6] = n.volume[p][6] = static_cast<char>('0' + (p + 1) % 10);
  }
  return n;
}();

constexpr std::string_view levelPoint(int p) { return {kPointNames.level[p - 1], 7}; }
constexpr std::string_view volumePoint(int p) { return {kPointNames.volume[p - 1], 7}; }
static_assert(levelPoint(1) == "LvlPt01" && volumePoint(20) == "VolPt20");

}  // namespace VXRHCRV56E50202
