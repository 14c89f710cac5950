// The attribute callback objects, created by their ProgIDs through the class table, pushing
// into a recording target: what each kind pushes and when, the answers of the setters and of
// Update, and the range callback that only the type library names.
#include <gtest/gtest.h>

#include "guifw/staticdisplay/static_display.h"
#include "guifw/staticdisplay/tests/recording_targets.h"
#include "interfaces/guifw/gui_xml_model.h"
#include "platform/com/classes.h"

namespace {

using namespace static_display_testing;
using Calls = std::vector<std::string>;
using plat::ComPtr;
using plat::S_FALSE;

Variant i4(std::int32_t v) { return Variant(v); }
Variant list() {
  Variant a = Variant::array(plat::VT_I4, 0, 2);
  return a;
}

class AttributeCallbacks : public ::testing::Test {
 protected:
  ComPtr<lib::IStaticStatusCallback> status() {
    return plat::createObject<lib::IStaticStatusCallback>(lib::kStaticStatusCallbackProgId);
  }
  static HRESULT update(plat::Unknown* callback, const Variant& value, sdk::SDKHANDLE h = 0) {
    return plat::query<sdk::ISDKObserverCallback>(callback)->Update(h, value);
  }
  ComPtr<RecordingTarget> target = plat::makeObject<RecordingTarget>();
};

TEST_F(AttributeCallbacks, TheUnitGoesToTheControlOnceForEachNewText) {
  auto unit = plat::createObject<lib::IStaticUnitCallback>(lib::kStaticUnitCallbackProgId);
  EXPECT_EQ(update(unit.get(), Variant("mm")), S_FALSE);  // no control yet
  ASSERT_EQ(unit->SetUnitWindow(target->unk()), S_OK);
  EXPECT_EQ(update(unit.get(), Variant("mm")), S_OK);
  EXPECT_EQ(update(unit.get(), Variant("mm")), S_FALSE);
  EXPECT_EQ(update(unit.get(), i4(5)), S_OK);
  EXPECT_EQ(update(unit.get(), Variant::array(plat::VT_I4, 0, 1)), S_OK);  // no text: ""
  EXPECT_EQ(target->calls, (Calls{"SetUnit mm", "SetUnit 5", "SetUnit "}));
  target->answer = plat::E_FAIL;
  EXPECT_EQ(update(unit.get(), Variant("cm")), plat::E_FAIL);
}

// One row a kind: the setter, the value pushed and what reaches the target.
struct KindRow {
  const char* name;
  HRESULT (*set)(lib::IStaticStatusCallback&, plat::Unknown*);
  Variant value;
  Calls pushed;
};

TEST_F(AttributeCallbacks, EachKindPushesItsMemberWithTheValueConverted) {
  using S = lib::IStaticStatusCallback;
  const KindRow rows[] = {
      {"status",
       [](S& s, plat::Unknown* t) { return s.SetStatusWindow(t); },
       i4(5),
       {"GetIsDeviceStatus", "SetState 3:5"}},
      {"ranges",
       [](S& s, plat::Unknown* t) { return s.SetRangesWindow(t); },
       list(),
       {"SetRange 8195:array"}},
      {"handling",
       [](S& s, plat::Unknown* t) { return s.SetHandlingWindow(t, "lvl"); },
       Variant(3.0),
       {"Dlg.SetHandling lvl 3:3"}},
      {"handling without a number",
       [](S& s, plat::Unknown* t) { return s.SetHandlingWindow(t, "lvl"); },
       Variant("x"),
       {}},
      {"valid items",
       [](S& s, plat::Unknown* t) { return s.SetEnumWindow(t); },
       list(),
       {"SetValidEnumItems 8195:array"}},
      {"extended valid items",
       [](S& s, plat::Unknown* t) { return s.SetExtEnumWindow(t); },
       list(),
       {"SetExtValidEnumItems 8195:array"}},
      {"format",
       [](S& s, plat::Unknown* t) { return s.SetFormatWindow(t); },
       Variant("%.2f"),
       {"SetFormat %.2f"}},
      {"format without a text",
       [](S& s, plat::Unknown* t) { return s.SetFormatWindow(t); },
       list(),
       {"SetFormat "}},
      {"label reference",
       [](S& s, plat::Unknown* t) { return s.SetLabelRefWindow(t); },
       i4(2),
       {"SetLabelRef 2"}},
      {"menu items",
       [](S& s, plat::Unknown* t) { return s.SetMenuItemsExtWindow(t); },
       list(),
       {"Dlg.SetMenuItemsExt 8195:array"}},
      {"type",
       [](S& s, plat::Unknown* t) { return s.SetTypeWindow(t, 4); },
       i4(7),
       {"Dlg.SetType 7 4"}},
      {"type of a text",
       [](S& s, plat::Unknown* t) { return s.SetTypeWindow(t, 4); },
       Variant("7"),
       {"Dlg.SetType 0 4"}},
      {"validity",
       [](S& s, plat::Unknown* t) { return s.SetValidityWindow(t, "lvl"); },
       Variant(true),
       {"SetValidity -1"}},
      {"transparent observer",
       [](S& s, plat::Unknown* t) { return s.SetTransparentObserverWindow(t, 3); },
       i4(2),
       {"SetTransparentObserver 3 3:2"}},
      {"raw observer",
       [](S& s, plat::Unknown* t) { return s.SetRawObserverWindow(t, 2); },
       Variant("x"),
       {"Update 2 8:x"}},
  };
  for (const KindRow& row : rows) {
    SCOPED_TRACE(row.name);
    target->calls.clear();
    auto callback = status();
    ASSERT_EQ(row.set(*callback, target->unk()), S_OK);
    EXPECT_EQ(update(callback.get(), row.value, 9), S_OK);
    EXPECT_EQ(target->calls, row.pushed);
  }
}

TEST_F(AttributeCallbacks, StatusOfADeviceStatusControlIsNotPushed) {
  auto callback = status();
  target->deviceStatus = 1;
  callback->SetStatusWindow(target->unk());
  EXPECT_EQ(update(callback.get(), i4(3)), S_OK);
  EXPECT_EQ(target->calls, (Calls{"GetIsDeviceStatus"}));
}

TEST_F(AttributeCallbacks, ValidityIsPushedFirstEvenAsZeroThenOnlyWhenItChanges) {
  auto callback = status();
  callback->SetValidityWindow(target->unk(), "lvl");
  for (const Variant& v :
       {i4(0), i4(0), Variant(false), i4(1), Variant("no number"), i4(1), Variant(true)})
    EXPECT_EQ(update(callback.get(), v), S_OK);
  EXPECT_EQ(target->calls, (Calls{"SetValidity 0", "SetValidity 1", "SetValidity -1"}));
}

TEST_F(AttributeCallbacks, WithoutASetterOrAfterANullTargetNothingIsPushed) {
  auto never = status();
  EXPECT_EQ(update(never.get(), i4(1)), S_OK);
  auto forgotten = status();
  forgotten->SetFormatWindow(target->unk());
  forgotten->SetFormatWindow(nullptr);
  EXPECT_EQ(update(forgotten.get(), Variant("%d")), S_OK);
  auto unit = plat::createObject<lib::IStaticUnitCallback>(lib::kStaticUnitCallbackProgId);
  unit->SetUnitWindow(target->unk());
  unit->SetUnitWindow(nullptr);
  EXPECT_EQ(update(unit.get(), Variant("mm")), S_FALSE);
  EXPECT_TRUE(target->calls.empty());
}

TEST_F(AttributeCallbacks, APushThatFailsIsTheAnswer) {
  auto callback = status();
  callback->SetRangesWindow(target->unk());
  target->answer = plat::E_INVALIDARG;
  EXPECT_EQ(update(callback.get(), list()), plat::E_INVALIDARG);
}

// Every setter given null, an object without its interface and one whose question fails.
TEST_F(AttributeCallbacks, SettersTakeNoTargetFromNullOrAForeignObjectAndAnswerAFailedQuestion) {
  using Set = HRESULT (*)(plat::Unknown*);
  static ComPtr<lib::IStaticStatusCallback> s;
  static ComPtr<lib::IStaticUnitCallback> u;
  static ComPtr<lib::IStaticValidityCallback> v;
  static ComPtr<lib::IStaticAvailableCallback> a;
  s = status();
  u = plat::createObject<lib::IStaticUnitCallback>(lib::kStaticUnitCallbackProgId);
  v = plat::createObject<lib::IStaticValidityCallback>(lib::kStaticValidityCallbackProgId);
  a = plat::createObject<lib::IStaticAvailableCallback>(lib::kStaticAvailableCallbackProgId);
  const std::pair<const char*, Set> setters[] = {
      {"SetStatusWindow", [](plat::Unknown* t) { return s->SetStatusWindow(t); }},
      {"SetRangesWindow", [](plat::Unknown* t) { return s->SetRangesWindow(t); }},
      {"SetHandlingWindow", [](plat::Unknown* t) { return s->SetHandlingWindow(t, "x"); }},
      {"SetEnumWindow", [](plat::Unknown* t) { return s->SetEnumWindow(t); }},
      {"SetExtEnumWindow", [](plat::Unknown* t) { return s->SetExtEnumWindow(t); }},
      {"SetFormatWindow", [](plat::Unknown* t) { return s->SetFormatWindow(t); }},
      {"SetLabelRefWindow", [](plat::Unknown* t) { return s->SetLabelRefWindow(t); }},
      {"SetMenuItemsExtWindow", [](plat::Unknown* t) { return s->SetMenuItemsExtWindow(t); }},
      {"SetTypeWindow", [](plat::Unknown* t) { return s->SetTypeWindow(t, 1); }},
      {"SetValidityWindow", [](plat::Unknown* t) { return s->SetValidityWindow(t, "x"); }},
      {"SetTransparentObserverWindow",
       [](plat::Unknown* t) { return s->SetTransparentObserverWindow(t, 1); }},
      {"SetRawObserverWindow", [](plat::Unknown* t) { return s->SetRawObserverWindow(t, 1); }},
      {"SetUnitWindow", [](plat::Unknown* t) { return u->SetUnitWindow(t); }},
      {"Validity SetControlWindow", [](plat::Unknown* t) { return v->SetControlWindow(t, "x"); }},
      {"Available SetControlWindow", [](plat::Unknown* t) { return a->SetControlWindow(t); }},
  };
  const auto foreign = plat::makeObject<RefusingTarget>(plat::E_NOINTERFACE);
  const auto failing = plat::makeObject<RefusingTarget>(plat::E_UNEXPECTED);
  for (const auto& [name, set] : setters) {
    SCOPED_TRACE(name);
    EXPECT_EQ(set(nullptr), S_OK);
    EXPECT_EQ(set(foreign.get()), S_OK);
    EXPECT_EQ(set(failing.get()), plat::E_UNEXPECTED);
    EXPECT_EQ(set(target->unk()), S_OK);
    EXPECT_EQ(set(failing.get()), plat::E_UNEXPECTED);  // and the target is let go
  }
  for (plat::Unknown* c :
       {static_cast<plat::Unknown*>(s.get()), static_cast<plat::Unknown*>(u.get()),
        static_cast<plat::Unknown*>(v.get()), static_cast<plat::Unknown*>(a.get())})
    update(c, i4(1));
  EXPECT_TRUE(target->calls.empty());
  s = nullptr, u = nullptr, v = nullptr, a = nullptr;
}

TEST_F(AttributeCallbacks, TheValidityCallbackTellsTheDialogEachChangeOfTheTruthValue) {
  auto callback =
      plat::createObject<lib::IStaticValidityCallback>(lib::kStaticValidityCallbackProgId);
  EXPECT_EQ(update(callback.get(), Variant(true)), S_FALSE);  // no dialog: remembered
  callback->SetControlWindow(target->unk(), "lvl");
  EXPECT_EQ(update(callback.get(), Variant(true)), S_OK);  // the same truth value
  EXPECT_EQ(update(callback.get(), Variant(false)), S_OK);
  EXPECT_EQ(update(callback.get(), i4(0)), S_OK);  // not a VT_BOOL: pushed
  EXPECT_EQ(update(callback.get(), i4(0)), S_OK);
  EXPECT_EQ(target->calls, (Calls{"Dlg.SetValidity lvl 11:0", "Dlg.SetValidity lvl 3:0",
                                  "Dlg.SetValidity lvl 3:0"}));
}

TEST_F(AttributeCallbacks, TheAvailabilityCallbackHandsTheMenuItemsToTheDialog) {
  auto callback =
      plat::createObject<lib::IStaticAvailableCallback>(lib::kStaticAvailableCallbackProgId);
  EXPECT_EQ(update(callback.get(), list()), S_FALSE);
  callback->SetControlWindow(target->unk());
  EXPECT_EQ(update(callback.get(), list()), S_OK);
  EXPECT_EQ(target->calls, (Calls{"Dlg.UpdateMenuItems 8195:array"}));
}

TEST_F(AttributeCallbacks, TheRangeCallbackIsNamedButCannotBeCreated) {
  ComPtr<plat::Unknown> made;
  EXPECT_TRUE(plat::failed(
      plat::createInstance(lib::kStaticRangeCallbackClsid, plat::Unknown::iid, made.putVoid())));
  EXPECT_FALSE(made);
  EXPECT_FALSE(plat::clsidFromProgId("CRVH__000Gui.StaticRangeCallback"));
}

TEST_F(AttributeCallbacks, EachAnswersErrorInformationForItsOwnSetterInterface) {
  using Info = CRVH__000GUIXMLREADERLib::ISupportErrorInfo;
  const std::pair<std::string_view, plat::Iid> own[] = {
      {lib::kStaticUnitCallbackProgId, lib::IStaticUnitCallback::iid},
      {lib::kStaticStatusCallbackProgId, lib::IStaticStatusCallback::iid},
      {lib::kStaticValidityCallbackProgId, lib::IStaticValidityCallback::iid},
      {lib::kStaticAvailableCallbackProgId, lib::IStaticAvailableCallback::iid},
  };
  for (const auto& [progId, iid] : own) {
    SCOPED_TRACE(progId);
    auto info = plat::createObject<Info>(progId);
    EXPECT_EQ(info->InterfaceSupportsErrorInfo(iid), S_OK);
    EXPECT_EQ(info->InterfaceSupportsErrorInfo(sdk::ISDKObserverCallback::iid), S_FALSE);
  }
}

}  // namespace
