// A device whose probe check never settles: a calibration validation's wait ends after its 600th
// pass, and the validation goes on as for a test that timed out.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "drivers/plover2xr2/tests/plover_method_model.h"

namespace {

using plover_tests::kNotePrompt;
using plover_tests::PloverMethodModel;
using plover_tests::probeCheck;
using plover_tests::Strings;

std::size_t countOf(const Strings& list, std::string_view entry) {
  return static_cast<std::size_t>(std::count(list.begin(), list.end(), entry));
}

TEST(PloverUnsettledDevice, AValidationShowsTestTimedOut) {
  PloverMethodModel f;
  f.answers(245, 0, 0, probeCheck(0));
  f.user("ccc" + std::string(600, 'c') + "cc");
  f.run("Low_Cal_Validation");
  EXPECT_EQ(countOf(f.bodySent(), "245"), 600u);
  EXPECT_EQ(countOf(f.timeline(), "Test Timed Out"), 1u);
  EXPECT_EQ(f.bodySent().back(), "3/2");
  EXPECT_EQ(f.count(kNotePrompt), 1u);
}

}  // namespace
