// The header's grid laid out as numbers: what each place measured, the logos and the client
// width in; the widths each place's SetLayout gets, where each place goes and whether it shows,
// which logos show and the height the grid needs out. No window is touched here.
//
// - Measures: a unit width above 0 adds the unit and 5 to the control width, an LED 21 to its
//   label; the row height H is the largest height.
// - Columns: L[h] the widest label of the column, C[h] the widest control of its places not
//   alone in their row.
// - A place shows only while its right edge stays left of the width W (less the right logo's
//   width when that logo is on top); the left logo beside the grid only when everything fits.
// - The needed height is 3 x H.
// Sums are worked in 64 bits: measured widths may be as large as a 32-bit answer can be.
#pragma once

#include <array>
#include <cstdint>

namespace CRVH__000DtmHeaderCtrl {

inline constexpr int kRows = 3, kColumns = 3, kPlaces = kRows * kColumns;

// One place as its control measured it (GetDimension's four outputs).
struct PlaceMeasure {
  bool created = false;
  bool alone = false;  // alone in its row
  bool led = false;    // an LED type: its label holds the state icon
  std::int32_t label = 0, control = 0, unit = 0, height = 0;
};

struct LogoSize {
  bool exists = false;
  std::int32_t width = 0, height = 0;
};

struct HeaderLayoutInput {
  std::array<PlaceMeasure, kPlaces> places{};  // row-major: place (v, h) is 3v + h
  std::int64_t clientRight = 0;                // the client rectangle's right edge (left is 0)
  bool leftLogoOnTop = false, rightLogoOnTop = true;
  LogoSize left, right;
};

struct PlacedPlace {
  // The SetLayout widths.
  std::int64_t layoutLabel = 0, layoutValue = 0, layoutUnit = 0;
  std::int64_t x = 0, y = 0, width = 0, height = 0;
  bool shown = false;
};

struct HeaderLayout {
  std::array<PlacedPlace, kPlaces> places{};
  std::array<std::int64_t, kColumns> labelWidth{}, controlWidth{};
  std::int64_t rowHeight = 0;
  std::int64_t availableWidth = 0;  // W
  std::int64_t gridStart = 0, gridEnd = 0;
  bool leftShown = false, rightShown = false;
  std::int64_t rightX = 0;
  std::int64_t neededHeight = 0;
};

HeaderLayout LayOutHeader(const HeaderLayoutInput& in);

}  // namespace CRVH__000DtmHeaderCtrl
