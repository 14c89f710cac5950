// The saved report's file: the proposed name and folder, the rich text of the hidden form as an
// independent reader sees it, and the writing of the file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/automation/oledate.h"
#include "sdkmodules/savetofile/src/report_file.h"
#include "sdkmodules/savetofile/src/rich_edit_form.h"
#include "testing/temp_folder.h"

namespace save_to_file_tests {
namespace {

using testing_support::TempFolder;

std::string programOutput(const std::string& command) {
  std::string out;
  if (std::FILE* p = ::popen(command.c_str(), "r")) {
    char buf[512];
    while (std::fgets(buf, sizeof buf, p)) out += buf;
    ::pclose(p);
  }
  return out;
}

TEST(ReportFile, TheProposedNameTakesTheMessageTheTagAndTodayWithoutLeadingZeros) {
  const double march5 = *plat::partsToDate(2010, 3, 5, 17, 30);
  struct NameCase {
    const char* tag;
    const char* name;
  };
  constexpr NameCase kCases[] = {
      {"", "Report__2010-3-5.rtf"},
      {"DTM1", "Report_DTM1_2010-3-5.rtf"},
      {"A/B:C", "Report_A_B_C_2010-3-5.rtf"},
      {"..\\x*?\"<>|\t", "Report_.._x_______2010-3-5.rtf"},
      {"Füll", "Report_Füll_2010-3-5.rtf"},
      {"LT-101  ", "Report_LT-101_2010-3-5.rtf"},  // the blanks that pad a device's tag
      {" TANK 4\t", "Report_TANK_4_2010-3-5.rtf"},
  };
  for (const NameCase& c : kCases)
    EXPECT_EQ(TKCRVSaveToFile::ProposedFileName("Report_", c.tag, march5), c.name) << c.tag;
  EXPECT_EQ(TKCRVSaveToFile::ProposedFileName("R_", "T", *plat::partsToDate(2024, 12, 31)),
            "R_T_2024-12-31.rtf");
  EXPECT_EQ(TKCRVSaveToFile::TrimmedTag("  LT-101  \0"), "LT-101");
}

TEST(ReportFile, TheFolderIsTheWorkingOneUntilAReportIsWrittenAndThenItsWhileItExists) {
  std::error_code failed;
  const std::string working = std::filesystem::current_path(failed).string();
  {
    TempFolder folder;
    TKCRVSaveToFile::RememberReportFolder(folder / "reports/r.rtf");
    EXPECT_EQ(TKCRVSaveToFile::ReportFolder(), working) << "a folder that is not there";
    folder.make("reports/r.rtf", "x");
    EXPECT_EQ(TKCRVSaveToFile::ReportFolder(), folder / "reports");
  }
  EXPECT_EQ(TKCRVSaveToFile::ReportFolder(), working) << "the folder went";
  struct JoinCase {
    const char* folder;
    const char* joined;
  };
  constexpr JoinCase kCases[] = {{"/home/user", "/home/user/r.rtf"}, {"C:\\A", "C:\\A\\r.rtf"}};
  for (const JoinCase& c : kCases)
    EXPECT_EQ(TKCRVSaveToFile::JoinFolder(c.folder, "r.rtf"), c.joined);
}

TEST(ReportFile, TheRichTextCentresTheHeaderAndSetsTheReportInVerdana) {
  const std::string rtf = TKCRVSaveToFile::PopulateRTF("Online Parameter Report", "DTM1",
                                                       "Level\t12.5  m\r\nTemp\t21  C");
  EXPECT_NE(rtf.find("Verdana"), std::string::npos) << rtf;
  EXPECT_NE(rtf.find("\\tx300"), std::string::npos) << "the one tab stop";
  EXPECT_NE(rtf.find("\\qc"), std::string::npos) << "the header centred";
  EXPECT_NE(rtf.find("\\b"), std::string::npos) << "bold";

  TempFolder folder;
  const std::string path = folder.path() + "/report.rtf";
  ASSERT_EQ(TKCRVSaveToFile::WriteReportFile(path, rtf), "");
  const std::string html = programOutput("unrtf --html '" + path + "' 2>/dev/null");
  const std::size_t header = html.find("Online Parameter Report");
  ASSERT_NE(header, std::string::npos) << html;
  EXPECT_NE(html.rfind("center", header), std::string::npos) << html;
  EXPECT_NE(html.find("DTM1", header), std::string::npos);
  EXPECT_NE(html.find("Level", header), std::string::npos);
  EXPECT_NE(html.find("Verdana"), std::string::npos);

  const std::string empty = TKCRVSaveToFile::PopulateRTF("Title", "T", "");
  ASSERT_EQ(TKCRVSaveToFile::WriteReportFile(path, empty), "");
  const std::string text = programOutput("unrtf --text '" + path + "' 2>/dev/null");
  EXPECT_NE(text.find("Title"), std::string::npos) << text;
  EXPECT_NE(text.find("T"), std::string::npos);
}

TEST(ReportFile, TheFileIsTheRichTextAndALineEndAndAFailedWriteSaysWhyAndKeepsTheOldFile) {
  TempFolder folder;
  const std::string path = folder.path() + "/r.rtf";
  ASSERT_EQ(TKCRVSaveToFile::WriteReportFile(path, "{\\rtf1 one}"), "");
  EXPECT_EQ(TempFolder::read(path), "{\\rtf1 one}\r\n");
  // A file without a write bit is refused, for root too.
  ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
  EXPECT_EQ(TKCRVSaveToFile::WriteReportFile(path, "{\\rtf1 two}"), "Permission denied");
  EXPECT_EQ(TempFolder::read(path), "{\\rtf1 one}\r\n") << "the old file stays whole";
  EXPECT_EQ(TKCRVSaveToFile::WriteReportFile(folder.path() + "/none/r.rtf", "x"),
            "No such file or directory");
}

}  // namespace
}  // namespace save_to_file_tests
