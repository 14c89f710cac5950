// The command optimisation data: reading "OptData.Ini", handing the lists over, and the
// kernel's command search through the array commands.
#include "stdlib/kernel/opt_data.h"

#include "platform/sys/files.h"
#include "stdlib/kernel/tests/kernel_fixture.h"
#include "testing/doubles/scripted_kernel.h"
#include "testing/temp_folder.h"

namespace kernel_tests {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using VXRHCRVH__000Vav::COptDataReader;

class OptDataTest : public KernelTest {
 protected:
  void SetUp() override {
    initialize();
    model->kernelInformation(plat::makeObject<testing_support::DriverInformation>(
        "VXRHCRVTestDriver.so", folder.path()));
  }
  // Writes the file of the driver and reads it.
  bool read(const std::string& text) {
    folder.make("VXRHCRVTestDriver/OptData.Ini", text);
    return reader.ConfigureOptimization(*model);
  }
  std::vector<std::string> staticObjects() {
    std::vector<std::string> out;
    for (const plat::Variant& v :
         plat::query<VXRHCRVH__000Vav::_CDDWorkerDB>(db.get())->StaticObjects()->Items())
      out.push_back(v.str());
    return out;
  }
  std::vector<std::string> optimisationTraces() {
    std::vector<std::string> out;
    for (const auto& c : tracer()->calls())
      if (c.member == "TraceText" && c.text.starts_with("Command Optimization: "))
        out.push_back(std::to_string(*c.level) + " " + c.text);
    return out;
  }
  std::int32_t value(std::string_view name) { return stored(name)->Value().toI4(); }

  testing_support::TempFolder folder;
  COptDataReader reader;
};

TEST(OptDataFile, LiesInTheFolderNamedAfterTheDriverFile) {
  EXPECT_EQ(VXRHCRVH__000Vav::optDataFileOf("C:\\Drivers", "VXRHCRV56E50202.dll"),
            "C:\\Drivers\\VXRHCRV56E50202\\OptData.Ini");
  EXPECT_EQ(VXRHCRVH__000Vav::optDataFileOf("C:\\Drivers", "Plain"),
            "C:\\Drivers\\Plain\\OptData.Ini");
}

TEST_F(OptDataTest, SectionsInAnyCaseGiveTheStaticObjectsAndArrayCommands) {
  EXPECT_TRUE(
      read("; made by hand\r\n"
           "ignored_before_any_header\r\n"
           "[ staticobjects ]\r\n"
           "  tag ,  mode,damping  \r\n"
           "[Other]\r\n"
           "ignored_name\r\n"
           "[]\r\n"
           "still_ignored\r\n"
           "[ArrayCommands]\r\n"
           "read_history_pair # 0 : history , hist_index_b\r\n"));
  EXPECT_EQ(reader.ErrorReport(), "");
  EXPECT_THAT(staticObjects(), ElementsAre("tag", "mode", "damping"));
  ComPtr<_CTransactionDef> found = kernel->FindReadCommand(def("hist_3").get(), nullptr);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->Command()->Number(), 141);
  EXPECT_EQ(value("hist_index_b"), 3);  // the array command chose it, and left it set
}

TEST_F(OptDataTest, BadLinesAreReportedAndTheOthersStillCount) {
  EXPECT_TRUE(
      read("[STATICOBJECTS]\n"
           "tag, tag\n"
           "[ARRAYCOMMANDS]\n"
           "read_trim_point 0 : trim_points, trim_index\n"
           "read_trim_point # 0 : trim_points,\n"
           "read_trim_point # -1 : trim_points, trim_index\n"
           "read_trim_point # none : trim_points, trim_index\n"));
  const std::string report = reader.ErrorReport();
  EXPECT_TRUE(report.starts_with("Line 2:")) << report;
  EXPECT_THAT(report, HasSubstr("\r\nLine 4: wrong format\r\n"
                                "Line 5: attribute missing\r\n"
                                "Line 6: attribute missing\r\n"));
  EXPECT_TRUE(report.ends_with("Line 6: attribute missing\r\n"));
  EXPECT_THAT(staticObjects(), ElementsAre("tag"));
  // The line without a number reads transaction 0.
  ComPtr<_CTransactionDef> found = kernel->FindReadCommand(def("trim_value_2").get(), nullptr);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->Number(), 0);
  EXPECT_EQ(value("trim_index"), 2);
  EXPECT_THAT(optimisationTraces(), IsEmpty());
}

TEST_F(OptDataTest, AMissingFileHandsNothingOver) {
  plat::query<VXRHCRVH__000Vav::_CDDWorkerDB>(db.get())->StaticObjects()->Add(
      plat::Variant("preset"), plat::Variant("preset"));
  EXPECT_FALSE(reader.ConfigureOptimization(*model));
  EXPECT_THAT(reader.ErrorReport(), HasSubstr(" - "));
  EXPECT_THAT(staticObjects(), ElementsAre("preset"));
}

// A file that is missing, or a folder in its place, is reported as the file reading's error
// would be: its source, " - " and its description, naming the file.
TEST_F(OptDataTest, AnUnreadableFileIsReportedInTheWordsOfTheFileReading) {
  const std::string file = VXRHCRVH__000Vav::optDataFileOf(folder.path(), "VXRHCRVTestDriver.so");
  for (const bool folderInItsPlace : {false, true}) {
    SCOPED_TRACE(folderInItsPlace ? "a folder in its place" : "missing");
    if (folderInItsPlace) folder.make("VXRHCRVTestDriver/OptData.Ini/inside");
    std::string raised;
    try {
      plat::readFile(file);
    } catch (const plat::ComError& e) {
      raised = e.source() + " - " + e.description();
    }
    ASSERT_THAT(raised, HasSubstr(file));
    COptDataReader fresh;
    EXPECT_FALSE(fresh.ConfigureOptimization(*model));
    EXPECT_EQ(fresh.ErrorReport(), raised);
  }
}

TEST_F(OptDataTest, SeparatorsOutOfOrderEndTheReading) {
  EXPECT_FALSE(
      read("[STATICOBJECTS]\n"
           "tag\n"
           "[ARRAYCOMMANDS]\n"
           "read_trim_point : trim_points # 0 , trim_index\n"));
  EXPECT_TRUE(reader.ErrorReport().starts_with("COptDataReader - ")) << reader.ErrorReport();
  EXPECT_THAT(staticObjects(), IsEmpty());
}

TEST_F(OptDataTest, ArrayCommandsServeOnlySearchesWithoutAPreviousResult) {
  ASSERT_TRUE(read("[ARRAYCOMMANDS]\nread_history_pair # 0 : history, hist_index_b\n"));
  ComPtr<_CTransactionDef> first = kernel->FindReadCommand(def("hist_1").get(), nullptr);
  ASSERT_TRUE(first);
  db->WriteValue(def("hist_index_b").get(), plat::Variant(std::int16_t{0}));
  kernel->FindReadCommand(def("hist_3").get(), first.get());
  EXPECT_NE(value("hist_index_b"), 3);
}

TEST_F(OptDataTest, ABrokenEntryIsTracedOnceAndTheKernelSearchesItself) {
  ASSERT_TRUE(
      read("[ARRAYCOMMANDS]\n"
           "read_trim_point # 0 : no_such_array, trim_index\n"
           "read_trim_point # 2.6 : trim_points, trim_index\n"));
  for (int i = 0; i < 2; ++i) {
    ComPtr<_CTransactionDef> found = kernel->FindReadCommand(def("trim_value_1").get(), nullptr);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->Command()->Number(), 140);
  }
  EXPECT_EQ(value("trim_index"), 1);  // written by the entry whose transaction 3 is missing
  EXPECT_THAT(optimisationTraces(),
              ElementsAre("-1 Command Optimization: Wrong Identifiers: Identifiers not found or "
                          "referencing the wrong type",
                          "-1 Command Optimization: Referenced Transaction not found",
                          "-1 Command Optimization: Referenced Transaction not found"));
  tracer()->clear();
  kernel->FindReadCommand(def("tag").get(), nullptr);  // no element of the array
  EXPECT_THAT(optimisationTraces(), IsEmpty());
}

}  // namespace
}  // namespace kernel_tests
