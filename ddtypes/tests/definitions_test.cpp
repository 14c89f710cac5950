#include <gtest/gtest.h>

#include "ddtypes/ddtypes.h"

using namespace VXRHartTypes;

TEST(Definition, StartsUndefined) {
  auto d = create<_CDefinition>();
  EXPECT_EQ(d->Kind(), ddoKUndefined);
}
