// Where the parts of a display row stand for given column widths (label L, value control C,
// unit U): the control starts at L plus the label-control distance, the unit at the control's
// start plus min(C, ciMaxControlLength) plus the control-icon distance, the icon width and the
// icon-unit distance; the row is the unit's start plus U wide. The distances and the icon
// width are the process-wide values of the base display control library as they stand now.
#pragma once

#include <cstdint>

namespace GuiFrameworkBase {

struct RowLayout {
  std::int32_t controlX = 0;
  std::int32_t unitX = 0;
  std::int32_t width = 0;
};

RowLayout CalculateRowLayout(std::int32_t labelWidth, std::int32_t controlWidth,
                             std::int32_t unitWidth);

}  // namespace GuiFrameworkBase
