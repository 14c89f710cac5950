// A page hosting the real module host library (loaded through the registry) with a test module
// that offers the module-side layout and navigation interfaces: the module's navigation request
// travels through the host and the display dialog to the frame's callback, and its layout
// request lays the page out again.
#include "guifw/displaydlg/tests/page_fixture.h"
#include "interfaces/guifw/module_navigate.h"
#include "testing/doubles/layout_test_modules.h"

namespace {

using namespace display_dialog_testing;
using module_testing::LayoutModule;
using module_testing::moduleLog;

// The frame's navigation callback: keeps the paths it is told.
class RecordingFrame final
    : public plat::Implements<GuiFrameworkContracts::ISTDGUIModuleNavigateCB> {
 public:
  HRESULT NavigateDetach() override { return S_OK; }
  HRESULT NavigateTreePath(std::string_view path) override {
    paths.emplace_back(path);
    return S_OK;
  }
  std::vector<std::string> paths;
};

class PageModule : public PageFixture {
 protected:
  PageModule() { script().progIds[guixml::TYPE_DD_MODULE] = std::string(kModuleHostProgId); }

  static constexpr std::string_view kModuleHostProgId = "CRVH__000Gui.ModuleCtrl";
  module_testing::ScopedTestModules modules_;
  plat::ComPtr<RecordingFrame> frame = plat::makeObject<RecordingFrame>();
};

TEST_F(PageModule, TheModulesNavigationReachesTheFrameAndItsLayoutRequestLaysThePageOut) {
  page({{"v"},
        {"m", guixml::PAR_MODULE, guixml::CTRL_MOD_BUTTON,
         std::string(module_testing::kLayoutModule)}});
  Dialog& d = dialog();
  ASSERT_EQ(d.SetGenericDtmGuiPtr(frame.get()), S_OK);
  ASSERT_FALSE(plat::failed(shown()));
  const Dialog::Hosted* m = hosted("m");
  ASSERT_TRUE(m && m->control) << "the page holds the module host";
  LayoutModule* module = LayoutModule::last();
  ASSERT_TRUE(module) << "the host made the module its item names";
  ASSERT_TRUE(module->navigateHost && module->layoutHost);

  for (const char* path : {"Device/Setup/Basic", "", "Menu with blanks"})
    EXPECT_EQ(module->navigateHost->NavigateTreePath(path), S_OK) << path;
  EXPECT_EQ(frame->paths, (std::vector<std::string>{"Device/Setup/Basic", "", "Menu with blanks"}));

  // The module grows and asks for a layout: the page measures it again and gives it its room.
  EXPECT_EQ(m->rect.bottom - m->rect.top, 44);
  module->dimension[3] = 90;
  moduleLog().clear();
  EXPECT_EQ(module->layoutHost->RequestLayout(), S_OK);
  ui.pump();
  EXPECT_THAT(moduleLog(), ::testing::Contains("GetModuleDimension"));
  EXPECT_EQ(m->rect.bottom - m->rect.top, 90) << "the page laid out again";

  // The page taken down ends the module through its host.
  moduleLog().clear();
  d.Disconnect();
  EXPECT_EQ(moduleLog(), (std::vector<std::string>{"ReleaseLayoutHost", "ReleaseNavigateHost",
                                                   "QueryDisconnect", "Disconnect"}));
}

}  // namespace
