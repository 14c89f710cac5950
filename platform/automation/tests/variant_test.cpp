#include <gtest/gtest.h>

#include "platform/automation/locale.h"
#include "platform/automation/variant.h"

using namespace plat;

namespace {

int errorOf(auto&& f) {
  try {
    f();
  } catch (const ComError& e) {
    return e.number();
  }
  return 0;
}

TEST(Variant, RoundsHalvesToEvenThenChecksTheRange) {
  EXPECT_EQ(Variant(2.5).toI2(), 2);
  EXPECT_EQ(Variant(3.5).toI2(), 4);
  EXPECT_EQ(Variant(-32768.5).toI2(), -32768);
  EXPECT_EQ(errorOf([] { Variant(32767.5).toI2(); }), rt::Overflow);
  EXPECT_EQ(errorOf([] { Variant("abc").toI4(); }), rt::TypeMismatch);
}

TEST(Variant, TextToNumberFollowsTheThreadLocale) {
  EXPECT_EQ(Variant("1,5").toR8(), 15.0);
  LocaleScope german(Locale::german());
  EXPECT_EQ(Variant("1,5").toR8(), 1.5);
}

}  // namespace
