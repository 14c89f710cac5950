// The enumeration control on the SDK manager that the business object of a Vireo 3x R2 made,
// online on its emulated device: choosing another level unit in the drop-down list writes its
// enumeration value to the device, and the new value comes back selected.
#include <gtest/gtest.h>

#include "guifw/enumdisplay/src/enum_display_ctrl.h"
#include "guifw/enumdisplay/src/enum_template.h"
#include "guifw/enumdisplay/tests/enum_display_probe.h"
#include "interfaces/library/data_extensions.h"
#include "platform/draw/text_metric.h"
#include "platform/ui/ax_host.h"
#include "platform/ui/common_controls.h"
#include "platform/ui/form.h"
#include "testing/doubles/scripted_gui_xml_model.h"
#include "testing/sdk_manager_instance.h"

namespace {

namespace impl = CRVH__000DtmEnumDisplayCtrl;
namespace contract = CRVH__000DTMBASEDISPLAYCTRLLib;
namespace guixml = CRVH__000GUIXMLREADERLib;
using namespace testing_support::sdk_instance;
using Model = testing_support::ScriptedGuiXmlModel;

class EnumOnTheManager : public SdkManagerTest {
 protected:
  EnumOnTheManager() {
    plat::ui::registerAxHostClass();
    plat::ui::registerRichTextWindowClass();
    Model::Parameter p;
    p.label = "Level units";
    p.type = p.declaredType = guixml::TYPE_DD_ENUM8;
    p.sizeInBit = 8;
    p.handling = guixml::kREADWRITE;
    std::vector<std::vector<plat::Variant>> rows;
    for (const auto& [label, value] : std::initializer_list<std::pair<const char*, std::int32_t>>{
             {"ft", 44}, {"m", 45}, {"in", 47}, {"cm", 48}, {"mm", 49}})
      rows.push_back(
          {plat::Variant(label), plat::Variant(value), plat::Variant(""), plat::Variant(label)});
    p.enumItems = Model::table(rows);
    description->parameters["level_units"] = p;
  }
  ~EnumOnTheManager() override {
    if (control) control->Disconnect();
    if (host) plat::DestroyWindow(host);
    form.reset();
  }
  // Lets the clock run, a second at a time, until the control shows the value (at most a minute).
  bool shows(std::int32_t value) {
    for (int i = 0;
         i < 60 && CRVH__000DtmEnumDisplayCtrl::EnumDisplayProbe::shownValue(*control) != value;
         ++i)
      plat::pumpMessagesFor(1000);
    return CRVH__000DtmEnumDisplayCtrl::EnumDisplayProbe::shownValue(*control) == value;
  }

  plat::FixedTextMetric fixed_;
  plat::ScopedTextMetric scoped_{fixed_};
  plat::ComPtr<Model> description = plat::makeObject<Model>();
  std::unique_ptr<plat::Form> form;
  plat::HWND host = 0;
  impl::CEnumDisplayCtrl* control = nullptr;
};

TEST_F(EnumOnTheManager, ChoosingAnotherLevelUnitWritesItToTheDevice) {
  connectedInstance();
  ASSERT_FALSE(HasFatalFailure());
  plat::query<VXRHCRVH__000Vav::IDataBaseExtension>(model(sdkATonline)->DDWorkerDB().get())
      ->IsSynchronized(true);
  form = std::make_unique<plat::Form>();
  form->Show();
  host = plat::CreateWindowEx(0, plat::kAxHostClass,
                              CRVH__000DTMENUMDISPLAYCTRLLib::kEnumDisplayCtrlProgId,
                              plat::WS_CHILD | plat::WS_VISIBLE, 0, 0, 339, 78, form->hWnd());
  control = dynamic_cast<impl::CEnumDisplayCtrl*>(plat::ui::hostedControl(host).get());
  ASSERT_TRUE(control);
  control->SetType(guixml::PAR_VARIABLE, 0, contract::CONTROL_COMBO);
  control->SetDisplayConfirmation(0);
  ASSERT_EQ(control->SetVariableInfo("level_units", "", "", 0, "", "",
                                     static_cast<guixml::IGuiXmlModel*>(description.get()),
                                     manager(), processing().get(), 1),
            plat::S_OK);
  control->SetDDMenuID(id(sdkATonline, "basic_process_input_menu").get(),
                       "basic_process_input_menu", 1);
  control->DisplayActivation(1);
  control->EnableObservers(1);
  ASSERT_TRUE(shows(std::stoi(line->device.driver()->value("level_units"))));
  EXPECT_EQ(CRVH__000DtmEnumDisplayCtrl::EnumDisplayProbe::shownValue(*control), 45);

  const plat::HWND dialog = control->hWnd(), combo = control->item(impl::kComboItem);
  plat::SendMessage(dialog, plat::WM_SETFOCUS, 0, 0);
  plat::SendMessage(combo, plat::CB_SETCURSEL, 3, 0);  // "cm"
  plat::SendMessage(dialog, plat::WM_COMMAND,
                    static_cast<plat::WPARAM>(plat::CBN_SELCHANGE) << 16 | impl::kComboItem,
                    static_cast<plat::LPARAM>(combo));
  pump();
  EXPECT_EQ(line->device.driver()->value("level_units"), "48");
  EXPECT_TRUE(shows(48));
  EXPECT_EQ(plat::SendMessage(combo, plat::CB_GETCURSEL, 0, 0), 3);
}

}  // namespace
