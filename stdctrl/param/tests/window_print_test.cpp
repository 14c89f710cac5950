// The Print command of a function window: the DTM's print job reaches the stand-in frame, which
// prints the function's documentation into a PDF of the printer's folder, the title and the
// variables with their shown values readable in it.
#include <cstdio>
#include <filesystem>

#include "platform/draw/printer.h"
#include "stdctrl/param/tests/param_fixture.h"
#include "testing/font_configuration.h"
#include "testing/temp_folder.h"

namespace param_tests {
namespace {

// The text pdftotext reads from a PDF, or "" when it cannot.
std::string pdfText(const std::string& path) {
  std::string out;
  if (std::FILE* p = ::popen(("pdftotext -layout '" + path + "' - 2>/dev/null").c_str(), "r")) {
    char buf[512];
    while (std::fgets(buf, sizeof buf, p)) out += buf;
    if (::pclose(p) != 0) return "";
  }
  return out;
}

TEST_F(ParamPageTest, PrintHasTheFramePrintTheWindowsDocumentationIntoAPdf) {
  testing_support::TempFolder folder;
  plat::registry().createKey(plat::kPrinterSettingsKey).setString("PrintFolder", folder.path());
  // The window bound as a frame binds it: with a function call whose namespaces are declared,
  // which the DTM's documentation reads.
  instance();
  if (HasFatalFailure()) return;
  FDT::FdtBool ok = 0;
  plat::IHostedControl* c = form.Controls().Add(VXRHCRVH__000Ctrl::kGuiContainerProgId, "window");
  form.Controls().Move("window", 0, 0, form.scale().scaleWidth(), form.scale().scaleHeight());
  form.Controls().Visible("window", true);
  container = dynamic_cast<ctrlGUIContainer*>(c);
  ASSERT_TRUE(container);
  ASSERT_EQ(plat::query<FDT::IDtmActiveXControl>(c)->Init(
                "{INVOKE-1}",
                R"(<FDT xmlns="x-schema:DTMFunctionCallSchema.xml" )"
                R"(xmlns:func="x-schema:DTMFunctionsSchema.xml"><FDTFunctionCall )"
                R"(func:functionId="1"/></FDT>)",
                dtm.get(), &ok),
            plat::S_OK);
  ASSERT_TRUE(ok);
  ui.pump();
  const plat::HWND print = container->Controls().windowOf("cmdPrint");
  ASSERT_TRUE(plat::IsWindowVisible(print) && plat::IsWindowEnabled(print));
  ui.click(print, plat::vbLeftButton, 5, 5);
  ASSERT_TRUE(frameTold("Printed DTM1 ")) << ::testing::PrintToString(frame->calls());
  std::string file;
  for (const std::string& call : frame->calls())
    if (call.starts_with("Printed DTM1 ")) file = call.substr(13);
  EXPECT_EQ(std::filesystem::path(file), std::filesystem::path(folder.path()) / "Document.pdf");
  const std::string text = pdfText(file);
  EXPECT_NE(text.find("Model Vireo 3x R2"), std::string::npos) << text;
  EXPECT_NE(text.find("Poll Address: 0"), std::string::npos) << text;
  EXPECT_NE(text.find("Dynamic Parameter Refresh: after 10 sec"), std::string::npos) << text;
  plat::registry().deleteKey(plat::kPrinterSettingsKey);
}

}  // namespace
}  // namespace param_tests
