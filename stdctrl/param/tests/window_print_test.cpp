// The Print command of a function window: the DTM's print job reaches the stand-in frame, whose
// print dialog proposes "<tag> <function>.pdf" in the working folder and prints the function's
// documentation into the file chosen, headed with the function's title, each variable with its
// shown value and unit; the frame then says where the page went.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/draw/printer.h"
#include "stdctrl/param/tests/param_fixture.h"
#include "testing/program_run.h"
#include "testing/temp_folder.h"

namespace param_tests {
namespace {

TEST_F(ParamPageTest, PrintHasTheFramePrintTheWindowsDocumentationIntoAPdf) {
  testing_support::TempFolder folder;
  const std::string chosen = folder.path() + "/offline.pdf";
  ui.prompt().answer(plat::PromptAnswer(plat::IDOK, chosen));
  // The window bound as a frame binds it: with a function call whose namespaces are declared,
  // which the DTM's documentation reads.
  instance();
  if (HasFatalFailure()) return;
  window("1", R"(<FDT xmlns="x-schema:DTMFunctionCallSchema.xml" )"
              R"(xmlns:func="x-schema:DTMFunctionsSchema.xml"><FDTFunctionCall )"
              R"(func:functionId="1"/></FDT>)");
  if (HasFatalFailure()) return;
  const plat::HWND print = container->Controls().windowOf("cmdPrint");
  ASSERT_TRUE(plat::IsWindowVisible(print) && plat::IsWindowEnabled(print));
  const std::size_t from = mark();
  ui.click(print, plat::vbLeftButton, 5, 5);
  ASSERT_TRUE(frameTold("Printed DTM1 ", from)) << ::testing::PrintToString(frame->calls());
  std::string file;
  for (const std::string& call : frame->calls())
    if (call.starts_with("Printed DTM1 ")) file = call.substr(13);
  EXPECT_EQ(file, chosen);
  const std::vector<plat::Prompt>& asked = ui.prompt().questions();
  ASSERT_GE(asked.size(), 2u);
  const plat::Prompt& printQuestion = asked[asked.size() - 2];
  EXPECT_EQ(printQuestion.kind, plat::PromptKind::Printer);
  EXPECT_EQ(printQuestion.initial,
            (std::filesystem::current_path() / "DTM1 Offline Parameters.pdf").string());
  EXPECT_EQ(asked.back().kind, plat::PromptKind::Message);
  EXPECT_NE(asked.back().text.find(chosen), std::string::npos) << "where the page went";
  const testing_support::ProgramRun read =
      testing_support::runProgram(folder.path(), {"/usr/bin/pdftotext", "-layout", file, "-"});
  ASSERT_EQ(read.status, 0) << read.err;
  const std::string& text = read.out;
  EXPECT_EQ(text.substr(text.find_first_not_of(" \n"), 18), "Offline Parameters") << text;
  EXPECT_NE(text.find("Model Vireo 3x R2"), std::string::npos) << text;
  EXPECT_NE(text.find("Poll Address: 0"), std::string::npos) << text;
  EXPECT_NE(text.find("Dynamic Parameter Refresh: after 10 sec"), std::string::npos) << text;
  EXPECT_NE(text.find("Blocking Distance: 0.0 in"), std::string::npos) << "with its unit: " << text;
  EXPECT_NE(text.find("Level Units: in"), std::string::npos) << text;
}

}  // namespace
}  // namespace param_tests
