// The navigation tree's callbacks: what each turns a delivered value into, on a recording
// navigation control, a scripted description model and the scripted SDK manager's label module.
#include <gtest/gtest.h>

#include "guifw/genericframe/src/tree_callbacks.h"
#include "guifw/genericframe/tests/recording_navigation.h"
#include "guifw/genericframe/tests/tree_callbacks_probe.h"
#include "testing/doubles/recording_sdk_manager.h"
#include "testing/doubles/scripted_gui_xml_model.h"

namespace {

using namespace CRVH__000GenericDtmFrame;
using frame_testing::RecordingNavigation;
using plat::ComPtr;
using plat::Variant;
using Calls = std::vector<std::string>;
namespace gx = CRVH__000GUIXMLREADERLib;
namespace sdk = SdkTypeCatalog;

// The text of the one UpdateVariable made, without the blanks the control trims.
std::string shown(const Calls& calls) {
  if (calls.size() != 1 || calls[0].rfind("UpdateVariable ", 0) != 0) return "?";
  std::string text = calls[0].substr(calls[0].find(' ', calls[0].find(' ', 15) + 1) + 1);
  while (!text.empty() && text.front() == ' ') text.erase(0, 1);
  return text;
}

struct CallbackBench {
  CallbackBench() {
    testing_support::ScriptedGuiXmlModel::Parameter mode;
    mode.type = mode.declaredType = gx::TYPE_DD_ENUM8;
    mode.enumItems = testing_support::ScriptedGuiXmlModel::table(
        {{Variant("Off"), Variant(0), Variant(""), Variant("off")},
         {Variant("On"), Variant(1), Variant(""), Variant("on")},
         {Variant("Auto"), Variant(2), Variant(""), Variant("auto")}});
    model->parameters["mode"] = mode;
    testing_support::ScriptedGuiXmlModel::Parameter text;
    text.type = text.declaredType = gx::TYPE_DD_VISIBLE_STR;
    model->parameters["tag"] = text;
  }
  Calls calls() {
    Calls c = nav->calls;
    nav->calls.clear();
    return c;
  }
  ComPtr<RecordingNavigation> nav = plat::makeObject<RecordingNavigation>();
  ComPtr<testing_support::ScriptedGuiXmlModel> model =
      plat::makeObject<testing_support::ScriptedGuiXmlModel>();
};

// Each class's update, as one table: the value delivered, the observer handle and the call made.
TEST(TreeCallbacks, EachTurnsItsValueIntoOneCallOfTheControl) {
  CallbackBench b;
  auto value = plat::makeObject<KWObserverCallbackGui>();
  value->SetEntry("tag", gx::ITEM_VARIABLE, 0, 4, b.model->identity());
  auto unit = plat::makeObject<KWUnitCallback>();
  unit->SetEntry(0, 5);
  auto validity = plat::makeObject<KWValidityCallback>();
  validity->SetEntry(0, 6);
  auto menu = plat::makeObject<KWMenuCallback>();
  menu->SetEntry(1, 7);
  auto labelRef = plat::makeObject<KWLabelRefCallback>();
  labelRef->SetEntry(1, 8);
  auto icon = plat::makeObject<KWIconCallback>();
  icon->SetEntry(2, 9);
  const ComPtr<sdk::ISDKObserverCallback> all[] = {value, unit, validity, menu, labelRef, icon};
  // Without a control nothing is called.
  for (const auto& c : all) EXPECT_EQ(c->Update(0, Variant("x")), plat::S_OK);
  value->SetNavCtrlPtr(b.nav.get());
  unit->SetNavCtrlPtr(b.nav.get());
  validity->SetNavCtrlPtr(b.nav.get());
  menu->SetNavCtrlPtr(b.nav.get());
  labelRef->SetNavCtrlPtr(b.nav.get());
  icon->SetNavCtrlPtr(b.nav.get());
  b.calls();

  struct Case {
    sdk::ISDKObserverCallback* callback;
    sdk::SDKHANDLE handle;
    Variant value;
    Calls made;
  };
  const Case cases[] = {
      {value.get(), 0, Variant("PT-100"), {"UpdateVariable 0 4 PT-100"}},
      {unit.get(), 0, Variant("mm"), {"UpdateVariableUnit 0 5 mm"}},
      {unit.get(), 0, Variant(12), {"UpdateVariableUnit 0 5 12"}},
      {unit.get(), 0, Variant::array(plat::VT_I4, 0, 2), {}},  // no text: no call
      {validity.get(), 0, Variant(true), {"UpdateValidity 0 6 -1"}},
      {validity.get(), 0, Variant(0), {"UpdateValidity 0 6 0"}},
      {validity.get(), 1, Variant(true), {"UpdateDisplayValidity 0 6 -1"}},
      {validity.get(), 7, Variant(2), {"UpdateValidity 0 6 -1"}},
      {validity.get(), 0, Variant("not a truth"), {}},  // no truth value: no call
      {menu.get(), 0, Variant::array(plat::VT_VARIANT, 0, 1), {"UpdateMenu 1 7 array"}},
      {labelRef.get(), 0, Variant("ref"), {"UpdateLabelRef 1 8 ref"}},
      {icon.get(), 0, Variant(65541), {"UpdateIcon 2 9 5"}},
      {icon.get(), 0, Variant(std::int16_t{3}), {"UpdateIcon 2 9 3"}},
      {icon.get(), 0, Variant(-1), {"UpdateIcon 2 9 65535"}},
      {icon.get(), 0, Variant("7"), {}},  // a text is no icon: no call
      {icon.get(), 0, Variant(2.0), {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.callback->Update(c.handle, c.value), plat::S_OK) << c.value.toText();
    EXPECT_EQ(b.calls(), c.made) << c.value.toText();
  }
}

TEST(TreeCallbacks, AFailingControlCallIsTheAnswer) {
  CallbackBench b;
  auto unit = plat::makeObject<KWUnitCallback>();
  unit->SetNavCtrlPtr(b.nav.get());
  b.nav->failure = plat::E_INVALIDARG;
  EXPECT_EQ(unit->Update(0, Variant("mm")), plat::E_INVALIDARG);
}

TEST(TreeCallbacks, SetNavCtrlPtrHoldsOnlyANavigationControl) {
  CallbackBench b;
  auto icon = plat::makeObject<KWIconCallback>();
  EXPECT_EQ(icon->SetNavCtrlPtr(b.nav.get()), plat::S_OK);
  EXPECT_EQ(icon->navigation(), b.nav.get());
  EXPECT_EQ(icon->SetNavCtrlPtr(b.model->identity()), plat::S_FALSE)
      << "no such interface: none held";
  EXPECT_EQ(icon->navigation(), nullptr);
  icon->SetNavCtrlPtr(b.nav.get());
  EXPECT_EQ(icon->SetNavCtrlPtr(nullptr), plat::S_FALSE);
  EXPECT_EQ(icon->navigation(), nullptr);
}

TEST(TreeCallbacks, TheValueCallbackFormatsOnlyAVariable) {
  CallbackBench b;
  b.model->language = "de";
  auto value = plat::makeObject<KWObserverCallbackGui>();
  value->SetEntry("mode", gx::ITEM_VARIABLE, 0, 3, b.model->identity());
  value->SetNavCtrlPtr(b.nav.get());
  EXPECT_EQ(TreeCallbacksProbe::formatter(*value).m_strLanguage, "de");
  value->Update(0, Variant(2));
  EXPECT_EQ(shown(b.calls()), "Auto");
  // The valid items change: the last value is shown again.
  auto valid = Variant::array(plat::VT_BSTR, 0, 2);
  valid.arrayForWrite().put(0, Variant("0:off"));
  valid.arrayForWrite().put(1, Variant("1:on"));
  value->UpdateCondEnum(valid);
  ASSERT_EQ(b.calls().size(), 1u);

  auto menu = plat::makeObject<KWObserverCallbackGui>();
  menu->SetEntry("mode", gx::ITEM_MENU, 0, 1, b.model->identity());
  menu->SetNavCtrlPtr(b.nav.get());
  EXPECT_EQ(menu->Update(0, Variant(1)), plat::S_OK);
  EXPECT_EQ(menu->UpdateCondEnum(valid), plat::S_OK);
  EXPECT_TRUE(b.calls().empty()) << "a menu's value changes nothing in the tree";
  b.model->clearCalls();
  menu->SetEntry("mode", gx::ITEM_MENU, 0, 1, b.model->identity());
  EXPECT_TRUE(b.model->calls().empty()) << "only a variable reads the description";

  auto lonely = plat::makeObject<KWObserverCallbackGui>();
  lonely->SetEntry("mode", gx::ITEM_VARIABLE, 0, 1, nullptr);
  EXPECT_EQ(TreeCallbacksProbe::formatter(*lonely).m_strLanguage, "en") << "no model: English";
}

TEST(TreeCallbacks, TheConditionalEnumerationFeedsOneValueCallback) {
  CallbackBench b;
  auto cond = plat::makeObject<KWCondEnumCallback>();
  auto first = plat::makeObject<KWObserverCallbackGui>();
  auto second = plat::makeObject<KWObserverCallbackGui>();
  EXPECT_EQ(cond->SetOCBGuiPtr(nullptr), plat::S_FALSE) << "none held";
  EXPECT_EQ(cond->SetOCBGuiPtr(first->identity()), plat::S_OK);
  EXPECT_EQ(cond->SetOCBGuiPtr(second->identity()), plat::S_FALSE);
  EXPECT_EQ(cond->valueCallback(), static_cast<IKWObserverCallbackGui*>(first.get()));
  first->SetEntry("mode", gx::ITEM_VARIABLE, 0, 2, b.model->identity());
  first->SetNavCtrlPtr(b.nav.get());
  first->Update(0, Variant(1));
  b.calls();
  auto valid = Variant::array(plat::VT_BSTR, 0, 1);
  valid.arrayForWrite().put(0, Variant("1:on"));
  EXPECT_EQ(cond->Update(0, valid), plat::S_OK);
  EXPECT_EQ(shown(b.calls()), "On");
  EXPECT_EQ(cond->SetOCBGuiPtr(nullptr), plat::S_OK);
  EXPECT_EQ(cond->valueCallback(), nullptr);
}

TEST(TreeCallbacks, TheLabelCallbackObservesAtTheLabelModule) {
  auto manager = plat::makeObject<testing_support::RecordingSdkManager>();
  manager->label(sdk::sdkATonline, "level", "Level");
  auto status = plat::makeObject<testing_support::RecordingStatus>();
  manager->RequestModule("LabelModule", status.get());
  const ComPtr<plat::Unknown> labelModule = status->result.object();
  ASSERT_TRUE(labelModule);
  manager->clearCalls();
  CallbackBench b;
  auto label = plat::makeObject<KWLabelCallback>();
  label->SetNavCtrlPtr(b.nav.get());
  label->SetEntry(0, 3, "level", 1);
  EXPECT_TRUE(manager->calls().empty()) << "no label module, no observation";
  label->SetLabelModule(labelModule.get());
  label->SetEntry(0, 3, "level", 1);
  ASSERT_EQ(manager->calls().size(), 2u);
  EXPECT_EQ(manager->calls()[0], "Label Attach GUI");
  EXPECT_EQ(manager->calls()[1].rfind("Label StartLabelObservation", 0), 0u);
  EXPECT_NE(manager->calls()[1].find(" 0 level \"\" \"\" 3"), std::string::npos)
      << manager->calls()[1] << ": status 1 observes the device's data";
  EXPECT_EQ(b.calls(), (Calls{"UpdateLabel 0 3 Level"})) << "the label arrives";
  manager->clearCalls();
  label->SetLabelModule(nullptr);
  ASSERT_EQ(manager->calls().size(), 2u);
  EXPECT_EQ(manager->calls()[0].rfind("Label StopObservation", 0), 0u);
  EXPECT_EQ(manager->calls()[1].rfind("Label Detach", 0), 0u);
  EXPECT_EQ(TreeCallbacksProbe::observationHandle(*label), -1);
  EXPECT_EQ(TreeCallbacksProbe::moduleHandle(*label), -1);
  EXPECT_EQ(TreeCallbacksProbe::labelModule(*label), nullptr);
  label->SetNavCtrlPtr(nullptr);
}

}  // namespace
