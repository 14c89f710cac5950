// The two method bodies this revision has of its own, and a shared body's abort method, on the
// library's kernel: the commands each answer leads to, the texts shown, the values left.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "drivers/plover2xr2/tests/plover_method_model.h"

namespace {

using plover_tests::DownloadModel;
using plover_tests::PloverMethodModel;
using plover_tests::Strings;

constexpr std::string_view kDataModel = "VXRHCRV56E10101.DDDataModel";

// The download check reads the device's model alone (143, transaction 1): no password is sent
// and no abort method registered. A model of another number is refused at every try (the
// download hands the data set's model to each), the device's model read into the data set's;
// no answer leaves no verdict and the data set's model as it was.
TEST(Plover2xDownloadCheck, TheDataSetsModelMustBeTheDevicesAndNothingElseIsSent) {
  struct Case {
    const char* name;
    std::int16_t dataSet;
    std::int16_t device;  // -1: no answer
    std::int32_t verdict;
  };
  const Case cases[] = {{"models 1 and 1 go on", 1, 1, 0},
                        {"0 against the device's 2 is refused", 0, 2, 4},
                        {"2 against the device's 0 is refused", 2, 0, 4},
                        {"no answer: no verdict", 0, -1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DownloadModel f(kDataModel);
    if (c.device >= 0) {
      f.answers(143, 1, 0, {static_cast<std::uint8_t>(c.device)});
    } else {
      testing_support::CommReply silence;
      silence.result = VXRHartComps::BI_NO_DEVICE;
      f.comm->reply(143, 1, silence);
    }
    for (int attempt = 0; attempt < 2; ++attempt) {
      f.holds("local_specific_model", plat::Variant(c.dataSet));
      f.check();
      EXPECT_EQ(f.verdict(), c.verdict) << attempt;
      EXPECT_EQ(f.dataSetModel(), c.device >= 0 ? c.device : c.dataSet) << attempt;
    }
    EXPECT_EQ(f.sent(), (Strings{"143/1", "143/1"}));
    EXPECT_TRUE(f.gui->messages().empty());
  }
}

// The revision check: silent for 0 and 1, its message naming the device's revision above.
TEST(Plover2xRevisionCheck, ARevisionAboveOneShowsItsMessage) {
  for (const std::int16_t revision : {0, 1, 2, 5}) {
    PloverMethodModel f(kDataModel);
    f.holds("transmitter_revision", plat::Variant(revision));
    f.user("c");
    f.run("TK_check_transmitter_rev");
    const Strings shown = f.timeline();
    if (revision <= 1) {
      EXPECT_TRUE(shown.empty()) << revision;
    } else {
      EXPECT_EQ(shown, (Strings{"This DTM matches to devices with device rev. 1. Your device "
                                "shows device rev. " +
                                std::to_string(revision) + "."}));
    }
  }
  // Cancelled, the message ends the run: nothing further is shown or sent.
  PloverMethodModel f(kDataModel);
  f.holds("transmitter_revision", plat::Variant(std::int16_t{3}));
  f.user("x");
  f.run("TK_check_transmitter_rev");
  EXPECT_EQ(f.gui->messages().size(), 1u);
  EXPECT_TRUE(f.sent().empty());
}

// A body of the Plover 2x R2 that ends through its abort method runs that method as this
// driver's: the D/A trim refused at its first 40 returns the loop through return_to_normal.
TEST(Plover2xSharedBodies, AnAbortedSharedBodyRunsItsAbortMethodThroughThisDriver) {
  PloverMethodModel f(kDataModel);
  f.user("cccccc");
  f.answers(40, 0, 16);
  f.run("dac_trim");
  const Strings shown = f.timeline();
  ASSERT_GE(shown.size(), 4u);
  EXPECT_EQ(shown[3], "40:4");
  EXPECT_EQ(f.count("40:0"), 0u);
  EXPECT_EQ(f.count(plover_tests::padded("Aborting method due to last error")), 1u);
  EXPECT_EQ(shown.back(), plover_tests::kNotePrompt);
}

}  // namespace
