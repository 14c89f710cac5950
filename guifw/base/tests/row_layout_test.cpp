// Where a row's parts stand: the value control cut to the widest, the process-wide distances
// and the icon width between the parts.
#include <gtest/gtest.h>

#include <climits>

#include "guifw/base/row_layout.h"

namespace {

using GuiFrameworkBase::CalculateRowLayout;

// The distances as the library starts (nothing in this program raises them): label-control
// 20, control-icon 10, icon width 1, icon-unit 1.
TEST(RowLayout, TheControlIsCutToTheWidestAndThePartsFollowTheDistances) {
  struct Case {
    std::int32_t label, control, unit;
    std::int32_t controlX, unitX, width;
  };
  const Case cases[] = {
      {100, 2500, 40, 120, 2132, 2172},  // 2500 is laid out as 2000
      {100, 2000, 40, 120, 2132, 2172},
      {30, 80, 0, 50, 142, 142},
      {0, 0, 0, 20, 32, 32},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    const GuiFrameworkBase::RowLayout r = CalculateRowLayout(c.label, c.control, c.unit);
    EXPECT_EQ(r.controlX, c.controlX);
    EXPECT_EQ(r.unitX, c.unitX);
    EXPECT_EQ(r.width, c.width);
  }
  EXPECT_EQ(CalculateRowLayout(INT32_MAX, INT32_MAX, INT32_MAX).width, INT32_MAX)
      << "widths a host passes never overflow the row";
}

}  // namespace
