// The Print command of a function window: the DTM's print job reaches the stand-in frame, which
// prints the function's documentation into a PDF of the printer's folder, the title and the
// variables with their shown values readable in it.
#include <filesystem>

#include "platform/draw/printer.h"
#include "stdctrl/param/tests/param_fixture.h"
#include "testing/program_run.h"
#include "testing/temp_folder.h"

namespace param_tests {
namespace {

TEST_F(ParamPageTest, PrintHasTheFramePrintTheWindowsDocumentationIntoAPdf) {
  testing_support::TempFolder folder;
  plat::registry().createKey(plat::kPrinterSettingsKey).setString("PrintFolder", folder.path());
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
  EXPECT_EQ(std::filesystem::path(file), std::filesystem::path(folder.path()) / "Document.pdf");
  const testing_support::ProgramRun read =
      testing_support::runProgram(folder.path(), {"/usr/bin/pdftotext", "-layout", file, "-"});
  ASSERT_EQ(read.status, 0) << read.err;
  const std::string& text = read.out;
  EXPECT_NE(text.find("Model Vireo 3x R2"), std::string::npos) << text;
  EXPECT_NE(text.find("Poll Address: 0"), std::string::npos) << text;
  EXPECT_NE(text.find("Dynamic Parameter Refresh: after 10 sec"), std::string::npos) << text;
  plat::registry().deleteKey(plat::kPrinterSettingsKey);
}

}  // namespace
}  // namespace param_tests
