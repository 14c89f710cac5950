// GUID texts, tick intervals, non-finite reals and the program of a thread.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <thread>

#include "platform/win/win.h"
#include "stdlib/infra/api32_helpers.h"
#include "stdlib/infra/process_info.h"
#include "testing/manual_clock.h"

namespace VXRHCRVH__000Vav {
namespace {

TEST(NewGuidString, BracesOnlyWhenAskedFor) {
  std::string bare = API32Helpers::NewGuidString(false);
  std::string braced = API32Helpers::NewGuidString(true);
  ASSERT_EQ(bare.size(), 36u);
  ASSERT_EQ(braced.size(), 38u);
  EXPECT_EQ(braced.front(), '{');
  EXPECT_EQ(braced.back(), '}');
  for (char c : bare)
    EXPECT_TRUE(c == '-' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F')) << bare;
  EXPECT_NE(bare, API32Helpers::NewGuidString(false));
}

TEST(IntervalElapsed, TrueOnceTheIntervalHasPassedOrTheCounterWrapped) {
  testing_support::ScopedManualClock clock(5000);
  std::int32_t last = 5000;
  EXPECT_FALSE(API32Helpers::IntervalElapsed(last, 200));
  clock->advance(199);
  EXPECT_FALSE(API32Helpers::IntervalElapsed(last, 200));
  EXPECT_EQ(last, 5000);
  clock->advance(1);
  EXPECT_TRUE(API32Helpers::IntervalElapsed(last, 200));
  EXPECT_EQ(last, 5200);
  EXPECT_FALSE(API32Helpers::IntervalElapsed(last, 200));

  // A zero interval has always passed.
  EXPECT_TRUE(API32Helpers::IntervalElapsed(last, 0));
  EXPECT_TRUE(API32Helpers::IntervalElapsed(last, 0));

  // A last tick beyond the counter (it wrapped) counts as passed.
  last = 2000000000;
  EXPECT_TRUE(API32Helpers::IntervalElapsed(last, 1000000));
  EXPECT_EQ(last, 5200);

  // Near the top of the signed range the difference does not overflow.
  testing_support::ScopedManualClock high(0x7FFFFFF0u);
  last = -2147483647;
  EXPECT_TRUE(API32Helpers::IntervalElapsed(last, 2147483647));
}

TEST(IsNaNOrInfinite, OnlyNonFiniteSingleAndDoubleReals) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    plat::Variant value;
    bool expected;
  };
  const Case cases[] = {
      {plat::Variant(inf), true},
      {plat::Variant(-inf), true},
      {plat::Variant(std::numeric_limits<float>::quiet_NaN()), true},
      {plat::Variant(std::numeric_limits<double>::quiet_NaN()), true},
      {plat::Variant(1.0e308), false},
      {plat::Variant(std::int32_t{-1}), false},
      {plat::Variant("inf"), false},
      {plat::Variant(), false},
      {plat::Variant::null(), false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(API32Helpers::IsNaNOrInfinite(c.value), c.expected) << c.value.vt();
  double d = inf;
  EXPECT_TRUE(API32Helpers::IsNaNOrInfinite(plat::Variant::byRef(&d)));
}

TEST(GetProcessExeName, TheProgramOfAThreadWithoutItsFolder) {
  const std::string self =
      Process::GetProcessExeName(static_cast<std::int32_t>(plat::GetCurrentThreadId()));
  EXPECT_EQ(self, "vav_infra_tests");
  std::string other;
  std::thread([&] {
    other = Process::GetProcessExeName(static_cast<std::int32_t>(plat::GetCurrentThreadId()));
  }).join();
  EXPECT_EQ(other, "vav_infra_tests");
  EXPECT_EQ(Process::GetProcessExeName(0), "");
  EXPECT_EQ(Process::GetProcessExeName(-5), "");
  EXPECT_EQ(Process::GetProcessExeName(2147483647), "");
}

}  // namespace
}  // namespace VXRHCRVH__000Vav
