// A device whose RTD readings never settle: the RTD calibration's wait ends after its 600th pass,
// through its abort methods (no calibration from unsettled readings).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "drivers/plover2xr2/tests/plover_method_model.h"

namespace {

using plover_tests::kNotePrompt;
using plover_tests::PloverMethodModel;
using plover_tests::rtdReading;
using plover_tests::Strings;

std::size_t countOf(const Strings& list, std::string_view entry) {
  return static_cast<std::size_t>(std::count(list.begin(), list.end(), entry));
}

TEST(PloverUnsettledDevice, TheRtdCalibrationEndsThroughItsAbortMethods) {
  PloverMethodModel f;
  f.answers(250, 0, 0);
  f.answers(249, 0, 0, rtdReading(0));
  f.user("ccc" + std::string(600, 'c') + "c");
  f.run("RTD_Calibration");
  const Strings sent = f.bodySent();
  EXPECT_EQ(countOf(sent, "249"), 600u);
  EXPECT_EQ(countOf(sent, "250/1"), 0u);
  EXPECT_EQ(Strings(sent.end() - 2, sent.end()), (Strings{"250/2", "3/2"}));
  EXPECT_EQ(f.count(kNotePrompt), 1u);
  EXPECT_EQ(f.gui->unanswered(), 0u);
}

}  // namespace
