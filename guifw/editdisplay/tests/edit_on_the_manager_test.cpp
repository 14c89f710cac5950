// The edit control on the SDK manager that the business object of a Vireo 3x R2 made: online
// (slot 1) a new tag typed and entered goes to the emulated device by its HART write and comes
// back through the value observation; offline (slot 0) the same changes the offline data set
// only.
#include <gtest/gtest.h>

#include "guifw/editdisplay/src/edit_display_ctrl.h"
#include "guifw/editdisplay/src/edit_template.h"
#include "guifw/editdisplay/tests/edit_display_probe.h"
#include "interfaces/library/data_extensions.h"
#include "platform/draw/text_metric.h"
#include "platform/ui/ax_host.h"
#include "platform/ui/common_controls.h"
#include "platform/ui/form.h"
#include "testing/doubles/scripted_gui_xml_model.h"
#include "testing/sdk_manager_instance.h"

namespace {

namespace impl = CRVH__000DtmEditDisplayCtrl;
namespace guixml = CRVH__000GUIXMLREADERLib;
using namespace testing_support::sdk_instance;
using Model = testing_support::ScriptedGuiXmlModel;

class EditOnTheManager : public SdkManagerTest {
 protected:
  EditOnTheManager() {
    plat::ui::registerAxHostClass();
    plat::ui::registerRichTextWindowClass();
    Model::Parameter p;
    p.label = "Tag";
    p.type = p.declaredType = guixml::TYPE_DD_VISIBLE_STR_PACKED;
    p.sizeInBit = 48;
    p.handling = guixml::kREADWRITE;
    description->parameters["tag"] = p;
  }
  ~EditOnTheManager() override {
    if (control) control->Disconnect();
    if (host) plat::DestroyWindow(host);
    form.reset();
  }
  // The control for the tag in the slot, in the basic setup menu of its data set.
  void bind(std::int32_t slot) {
    form = std::make_unique<plat::Form>();
    form->Show();
    host = plat::CreateWindowEx(0, plat::kAxHostClass,
                                CRVH__000DTMEDITDISPLAYCTRLLib::kEditDisplayCtrlProgId,
                                plat::WS_CHILD | plat::WS_VISIBLE, 0, 0, 339, 40, form->hWnd());
    control = dynamic_cast<impl::CEditDisplayCtrl*>(plat::ui::hostedControl(host).get());
    ASSERT_TRUE(control);
    control->SetHandlingType(plat::Variant(std::uint32_t{3}));
    const auto access = slot == 1 ? sdkATonline : sdkAToffline;
    ASSERT_EQ(control->SetVariableInfo("tag", "", "", 0, "", "",
                                       static_cast<guixml::IGuiXmlModel*>(description.get()),
                                       manager(), processing().get(), slot),
              plat::S_OK);
    control->SetDDMenuID(id(access, "basic_setup_menu").get(), "basic_setup_menu", slot);
    control->DisplayActivation(1);
    control->EnableObservers(slot);
    pump();
  }
  // Focus in, the tag typed, Enter.
  void enterTag(std::string_view tag) {
    const plat::HWND dialog = control->hWnd(), field = control->item(impl::kEditItem);
    plat::SendMessage(dialog, impl::WM_KW_SETFOCUS, 0, 0);
    plat::SendMessage(field, plat::EM_SETSEL, 0, -1);
    const std::string text(tag);
    plat::SendMessage(field, plat::EM_REPLACESEL, 0, reinterpret_cast<plat::LPARAM>(text.c_str()));
    plat::SendMessage(dialog, plat::WM_CHAR, 13, 0);
    pump();
  }
  // Lets the clock run, a second at a time, until the control shows the text (at most a minute).
  bool shows(std::string_view text) {
    for (int i = 0;
         i < 60 && CRVH__000DtmEditDisplayCtrl::EditDisplayProbe::lastValueText(*control) != text;
         ++i)
      plat::pumpMessagesFor(1000);
    return CRVH__000DtmEditDisplayCtrl::EditDisplayProbe::lastValueText(*control) == text;
  }

  plat::FixedTextMetric fixed_;
  plat::ScopedTextMetric scoped_{fixed_};
  plat::ComPtr<Model> description = plat::makeObject<Model>();
  std::unique_ptr<plat::Form> form;
  plat::HWND host = 0;
  impl::CEditDisplayCtrl* control = nullptr;
};

TEST_F(EditOnTheManager, ANewTagEnteredOnlineReachesTheDeviceAndComesBack) {
  connectedInstance();
  ASSERT_FALSE(HasFatalFailure());
  plat::query<VXRHCRVH__000Vav::IDataBaseExtension>(model(sdkATonline)->DDWorkerDB().get())
      ->IsSynchronized(true);
  bind(1);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(shows(line->device.state().profile.tag))
      << CRVH__000DtmEditDisplayCtrl::EditDisplayProbe::lastValueText(*control);
  line->device.clearTranscript();
  enterTag("NEWTAG01");
  for (int i = 0; i < 10 && CRVH__000DtmEditDisplayCtrl::EditDisplayProbe::writing(*control); ++i)
    plat::pumpMessagesFor(1000);
  EXPECT_EQ(line->device.state().profile.tag, "NEWTAG01");
  bool written = false;
  for (const HartEmulator::Exchange& x : line->device.transcript()) written |= x.command == 18;
  EXPECT_TRUE(written) << "the tag's HART write";
  EXPECT_TRUE(shows("NEWTAG01"));
  EXPECT_FALSE(CRVH__000DtmEditDisplayCtrl::EditDisplayProbe::writing(*control));
}

TEST_F(EditOnTheManager, ANewTagEnteredOfflineChangesTheOfflineDataSetOnly) {
  connectedInstance();
  ASSERT_FALSE(HasFatalFailure());
  const std::string device = line->device.state().profile.tag;
  bind(0);
  ASSERT_FALSE(HasFatalFailure());
  enterTag("OFFLINE1");
  EXPECT_EQ(stored(sdkAToffline, "tag").toText(), "OFFLINE1");
  EXPECT_TRUE(shows("OFFLINE1"));
  EXPECT_EQ(line->device.state().profile.tag, device);
}

}  // namespace
