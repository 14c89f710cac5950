// The static control on the scripted SDK manager and description model: which observations it
// attaches (order, attributes and handles) for each kind of item, what values it shows with
// which state, the state display rules, the texts and its messages.
#include <gtest/gtest.h>

#include "guifw/staticdisplay/src/attribute_callbacks.h"
#include "guifw/staticdisplay/src/static_template.h"
#include "guifw/staticdisplay/tests/static_fixture.h"
#include "platform/com/classes.h"
#include "platform/com/persistence.h"
#include "platform/ui/control_properties.h"
#include "testing/label_link_probe.h"
#include "testing/temp_registry.h"

namespace {

using namespace static_display_testing;
using GuiFrameworkBase::LabelLinkProbe;
namespace impl = CRVH__000DtmStaticDisplayCtrl;
using plat::S_FALSE;

Variant enumItems() {
  return ScriptedModel::table(
      {{Variant("Off"), Variant(std::int32_t{0}), Variant(""), Variant("")},
       {Variant("On"), Variant(std::int32_t{1}), Variant(""), Variant("")},
       {Variant("Auto"), Variant(std::int32_t{3}), Variant("A"), Variant("")}});
}

class StaticControl : public StaticFixture {
 protected:
  void useEnumeration() {
    auto& p = model->parameters["level"];
    p.type = p.declaredType = guixml::TYPE_DD_ENUM8;
    p.sizeInBit = 8;
    p.enumItems = enumItems();
  }
  static Variant ranges(std::initializer_list<Variant> limits) {
    Variant a = Variant::array(plat::VT_VARIANT, 0, static_cast<std::uint32_t>(limits.size()));
    std::int32_t i = 0;
    for (const Variant& v : limits) a.arrayForWrite().put(i++, v);
    return a;
  }
};

// --- observations -------------------------------------------------------------------------------

struct AttachRow {
  const char* name;
  std::int32_t conditionalFormat, conditionalLabel, conditionalAttribute;
  ItemSetup setup;
  Calls attached;
};

TEST_F(StaticControl, AttachesItsObservationsInOrderForEachKindOfItem) {
  model->moduleFeatures["mod|ShowCommunicationStatus"] = "Enabled";
  ItemSetup statusVariable;
  statusVariable.statusVar = "st";
  statusVariable.deviceStatus = true;
  ItemSetup header;
  header.inHeader = true;
  header.deviceStatus = true;
  ItemSetup ledHandling;
  ledHandling.controlType = contract::CONTROL_LED_HANDLING;
  ItemSetup ledOnStatus = ledHandling;
  ledOnStatus.statusVar = "st";
  const Calls plain = {"Attach level 1 0", "Attach level 15 0", "Attach level 7 0",
                       "Attach level 30 0"};
  const auto with = [&](Calls more) {
    Calls all = plain;
    all.insert(all.end(), more.begin(), more.end());
    return all;
  };
  const AttachRow rows[] = {
      {"plain", 0, 0, 0, {}, plain},
      {"conditional format, label and valid items",
       1,
       1,
       1,
       {},
       with({"Attach level 10 0", "Attach level 11 0", "Attach level 8 0"})},
      {"extended valid items", 0, 0, 2, {}, with({"Attach level 9 0"})},
      {"status variable", 0, 0, 0, statusVariable, with({"Attach st 1 1"})},
      {"header device status", 0, 0, 0, header,
       with({"Attach __VXR__LASTCOMMUNICATIONSTATUS 1 2", "Attach level 5 0"})},
      {"LED handling", 0, 0, 0, ledHandling, with({"Attach level 6 0"})},
      {"LED handling of a status variable", 0, 0, 0, ledOnStatus,
       with({"Attach st 1 1", "Attach st 6 0"})},
  };
  for (const AttachRow& row : rows) {
    SCOPED_TRACE(row.name);
    auto& p = model->parameters["level"];
    p.conditionalFormat = row.conditionalFormat;
    p.conditionalLabel = row.conditionalLabel;
    p.conditionalAttribute = row.conditionalAttribute;
    manager->clearCalls();
    HRESULT answer = plat::E_FAIL;
    bound("level", row.setup, &answer);
    EXPECT_EQ(answer, S_OK);
    EXPECT_EQ(callsOf("Attach"), row.attached);
  }
}

TEST_F(StaticControl, RefusedExtendedStatusIsObservedAsThePlainStatus) {
  manager->refuses(kOffline, "level", sdk::sdkAOStatusExt);
  manager->push(kOffline, "level", sdk::sdkAOStatus, Variant(std::int32_t{3}));
  Ctrl& c = bound();
  EXPECT_EQ(callsOf("Attach"), (Calls{"Attach level 1 0", "Attach level 15 0", "Attach level 7 0",
                                      "Attach level 4 0"}));
  EXPECT_EQ(StaticDisplayProbe::shownState(c), 3);
}

TEST_F(StaticControl, AConstantItemShowsTheDescriptionsTextAndObservesNothing) {
  auto& p = model->parameters["meta"];
  p.value = "Vireo 3x";
  p.label = "Device";
  ItemSetup meta;
  meta.parType = guixml::PAR_META;
  HRESULT answer = plat::E_FAIL;
  Ctrl& c = bound("meta", meta, &answer);
  EXPECT_EQ(answer, S_OK);
  EXPECT_TRUE(callsOf("GetObjectID").empty());
  EXPECT_EQ(text(StaticDisplayProbe::valueWindow(c)), " Vireo 3x");
  c.SetUnit("mm");
  p.value = "Vireo drei";
  EXPECT_EQ(c.OnLanguageIDChange(static_cast<guixml::IGuiXmlModel*>(model.get())), S_OK);
  EXPECT_EQ(text(StaticDisplayProbe::valueWindow(c)), " Vireo drei");
  EXPECT_EQ(LabelLinkProbe::text(StaticDisplayProbe::unitLink(c)), "");
  EXPECT_TRUE(callsOf("Attach").empty());
}

TEST_F(StaticControl, ACallbackThatCannotBeMadeLeavesOnlyItsObservationOut) {
  testing_support::TempRegistry registry;  // a registry that knows no class either
  const plat::ClassEntry status = *plat::findClass(lib::kStaticStatusCallbackProgId);
  plat::removeClass(lib::IStaticStatusCallback::clsid);
  HRESULT answer = S_OK;
  bound("level", {}, &answer);
  plat::addClass(status);
  EXPECT_EQ(answer, plat::REGDB_E_CLASSNOTREG);
  EXPECT_EQ(callsOf("Attach"), (Calls{"Attach level 1 0", "Attach level 15 0"}));
}

TEST_F(StaticControl, ObserversAreEnabledInTheSlotOfTheBindingOnly) {
  Ctrl& c = host();
  c.EnableObservers(1);
  EXPECT_TRUE(manager->calls().empty());
  ItemSetup online;
  online.slot = 1;
  bind(c, "level", online);
  manager->clearCalls();
  c.EnableObservers(0);  // the argument is not used; everything is enabled already
  EXPECT_TRUE(callsOf("Enable").empty());
  c.Disconnect();
  EXPECT_EQ(callsOf("Detach"),
            (Calls{"Detach level 1", "Detach level 15", "Detach level 7", "Detach level 30"}));
  manager->clearCalls();
  c.EnableObservers(1);
  EXPECT_TRUE(manager->calls().empty());
}

TEST_F(StaticControl, AfterDisconnectTheTextsStayAndNoUpdateArrives) {
  Ctrl& c = bound();
  manager->push(kOffline, "level", sdk::sdkAOValue, Variant(1.5));
  manager->push(kOffline, "level", sdk::sdkAOUnitXLang, Variant("mm"));
  EXPECT_EQ(text(StaticDisplayProbe::valueWindow(c)), " 1.50");
  EXPECT_EQ(LabelLinkProbe::text(StaticDisplayProbe::unitLink(c)), "mm");
  c.Disconnect();
  manager->push(kOffline, "level", sdk::sdkAOValue, Variant(2.5));
  manager->push(kOffline, "level", sdk::sdkAOUnitXLang, Variant("cm"));
  EXPECT_EQ(text(StaticDisplayProbe::valueWindow(c)), " 1.50");
  EXPECT_EQ(LabelLinkProbe::text(StaticDisplayProbe::unitLink(c)), "mm");
}

// --- values -------------------------------------------------------------------------------------

TEST_F(StaticControl, AnLedShowsTheCodeOfItsValueOnlyWhenTheValueChanges) {
  ItemSetup led;
  led.controlType = contract::CONTROL_LED;
  Ctrl& c = bound("level", led);
  EXPECT_FALSE(plat::IsWindowVisible(StaticDisplayProbe::valueWindow(c)));
  const std::pair<std::int32_t, std::int32_t> rows[] = {
      {0, 11}, {1, 12}, {2, 13}, {3, 14}, {7, 10}};
  for (const auto& [value, code] : rows) {
    c.Update(impl::kValueObserver, Variant(value));
    EXPECT_EQ(StaticDisplayProbe::shownState(c), code) << value;
  }
  c.SetState(Variant(std::int32_t{4}));  // the state rules ignore an LED
  EXPECT_EQ(StaticDisplayProbe::shownState(c), 10);
}

TEST_F(StaticControl, AnLedThatShowsItsHandlingTakesTheHandlingCode) {
  ItemSetup led;
  led.controlType = contract::CONTROL_LED_HANDLING;
  Ctrl& c = bound("level", led);
  const std::pair<std::int32_t, std::int32_t> rows[] = {{3, 13}, {1, 14}, {2, 12}, {0, 10}};
  for (const auto& [handling, code] : rows) {
    manager->push(kOffline, "level", sdk::sdkAOHandling, Variant(handling));
    EXPECT_EQ(StaticDisplayProbe::shownState(c), code) << handling;
  }
  c.Update(impl::kValueObserver, Variant(std::int32_t{1}));  // the value gives no code
  EXPECT_EQ(StaticDisplayProbe::shownState(c), 10);
}

TEST_F(StaticControl, ValueTextLosesLeadingBlanksAndShowsAmpersands) {
  Ctrl& c = bound();
  const std::pair<const char*, const char*> rows[] = {
      {"  a&b", " a&&b"}, {"", ""}, {"\t x", " x"}, {"&&", " &&&&"}};
  for (const auto& [given, shown] : rows) {
    c.SetText(given);
    EXPECT_EQ(text(StaticDisplayProbe::valueWindow(c)), shown) << given;
  }
}

TEST_F(StaticControl, AnEnumerationValueWithoutItemShowsNothingWithTheInputErrorState) {
  useEnumeration();
  Ctrl& c = bound();
  c.SetState(Variant(std::int32_t{3}));
  c.Update(impl::kValueObserver, Variant(std::int32_t{5}));
  EXPECT_EQ(text(StaticDisplayProbe::valueWindow(c)), "");
  EXPECT_EQ(StaticDisplayProbe::shownState(c), 15);
  EXPECT_TRUE(StaticDisplayProbe::invalid(c));
  c.Update(impl::kValueObserver, Variant(std::int32_t{3}));
  EXPECT_EQ(text(StaticDisplayProbe::valueWindow(c)), " A Auto");
  EXPECT_EQ(StaticDisplayProbe::shownState(c), 3);
  EXPECT_FALSE(StaticDisplayProbe::invalid(c));
}

TEST_F(StaticControl, APackedTextIsCheckedOnceRangesArrive) {
  auto& p = model->parameters["level"];
  p.type = p.declaredType = guixml::TYPE_DD_VISIBLE_STR_PACKED;
  p.sizeInBit = 48;
  p.format.clear();
  Ctrl& c = bound();
  c.Update(impl::kValueObserver, Variant("Tag a"));
  EXPECT_EQ(text(StaticDisplayProbe::valueWindow(c)), " Tag a");
  EXPECT_EQ(StaticDisplayProbe::shownState(c), 0);
  c.SetRange(ranges({}));
  EXPECT_EQ(StaticDisplayProbe::shownState(c), 15);
  c.Update(impl::kValueObserver, Variant("TAG A"));
  EXPECT_EQ(StaticDisplayProbe::shownState(c), 0);
  c.Update(impl::kValueObserver, Variant("TAG A TOO LONG"));  // 48 bits: 8 characters
  EXPECT_EQ(StaticDisplayProbe::shownState(c), 15);
}

TEST_F(StaticControl, NumbersAreCheckedAgainstEveryRangePairInclusively) {
  auto& p = model->parameters["level"];
  p.type = p.declaredType = guixml::TYPE_DD_INT16;
  p.sizeInBit = 16;
  p.format.clear();
  Ctrl& c = bound();
  c.SetRange(ranges({Variant(std::int32_t{0}), Variant(std::int32_t{10}), Variant(std::int32_t{20}),
                     Variant(std::int32_t{30})}));
  const std::pair<std::int32_t, std::int32_t> rows[] = {{0, 0},  {10, 0},  {15, 15}, {20, 0},
                                                        {30, 0}, {31, 15}, {-1, 15}};
  for (const auto& [value, state] : rows) {
    c.Update(impl::kValueObserver, Variant(value));
    EXPECT_EQ(StaticDisplayProbe::shownState(c), state) << value;
  }
}

// A number shown shorter than it is held (".1f" shows 6.125 as "6.1") is checked by the value
// held, never by its text.
TEST_F(StaticControl, ANumberIsCheckedByTheValueHeldNotByItsShorterText) {
  auto& p = model->parameters["level"];
  p.type = p.declaredType = guixml::TYPE_DD_FLOAT;
  p.sizeInBit = 32;
  p.format = ".1f";
  Ctrl& c = bound();
  const struct {
    double lower, upper;
    std::int32_t state;
  } rows[] = {{0.0, 6.12, 15}, {6.11, 10.0, 0}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.lower);
    c.SetRange(ranges({Variant(r.lower), Variant(r.upper)}));
    c.Update(impl::kValueObserver, Variant(0.0));
    c.Update(impl::kValueObserver, Variant(6.125));
    EXPECT_EQ(StaticDisplayProbe::shownState(c), r.state);
  }
}

TEST_F(StaticControl, AValueOfAnyTypeNeverFailsTheControl) {
  Ctrl& c = bound();
  Variant wrong = Variant::array(plat::VT_VARIANT, 0, 2);
  for (const Variant& v : {wrong, Variant::null(), Variant::error(5), Variant(), Variant("x")})
    EXPECT_EQ(c.Update(impl::kValueObserver, v), S_OK);
  EXPECT_EQ(c.Update(7, Variant(1.0)), S_OK);
  const std::int32_t state = StaticDisplayProbe::shownState(c);
  EXPECT_TRUE(state >= 0 && state <= 17) << state;
}

TEST_F(StaticControl, FormatAndValidItemsShowTheLastValueAnew) {
  Ctrl& c = bound();
  c.Update(impl::kValueObserver, Variant(1.23456));
  EXPECT_EQ(text(StaticDisplayProbe::valueWindow(c)), " 1.23");
  c.SetFormat(".4f");
  EXPECT_EQ(text(StaticDisplayProbe::valueWindow(c)), " 1.2346");
  useEnumeration();
  Ctrl& e = bound();
  e.Update(impl::kValueObserver, Variant(std::int32_t{1}));
  EXPECT_EQ(text(StaticDisplayProbe::valueWindow(e)), " On");
  Variant valid = Variant::array(plat::VT_I4, 0, 1);
  valid.arrayForWrite().put(0, Variant(std::int32_t{0}));
  EXPECT_EQ(e.SetValidEnumItems(valid), S_OK);
  EXPECT_EQ(text(StaticDisplayProbe::valueWindow(e)), "");  // 1 is no valid item now
  EXPECT_EQ(StaticDisplayProbe::shownState(e), 15);
  EXPECT_EQ(e.SetValidEnumItems(Variant("no list")), S_FALSE);
}

// --- the state display --------------------------------------------------------------------------

struct StateRow {
  const char* name;
  ItemSetup setup;
  bool invalid;
  std::vector<std::int32_t> codes;
  std::int32_t shown;
  std::int32_t stored;
};

TEST_F(StaticControl, StatesFollowTheDisplayRules) {
  useEnumeration();
  ItemSetup header;
  header.inHeader = true;
  ItemSetup headerDevice = header;
  headerDevice.deviceStatus = true;
  ItemSetup online;
  online.slot = 1;
  const StateRow rows[] = {
      {"stored below 15", {}, false, {3}, 3, 3},
      {"15 to 17 shown unstored", {}, false, {3, 16}, 16, 3},
      {"99 shows the stored code", {}, false, {4, 17, 99}, 4, 4},
      {"beyond 17 stored", {}, false, {20}, 20, 20},
      {"6 in slot 0 shows 5", {}, false, {6}, 5, 6},
      {"7 after 6 in slot 0", {}, false, {6, 7}, 5, 7},
      {"6 in slot 1", online, false, {6}, 6, 6},
      {"invalid keeps 8", {}, true, {8}, 8, 8},
      {"invalid makes 3 an input error", {}, true, {3}, 15, 3},
      {"invalid makes 20 a 14", {}, true, {20}, 14, 20},
      {"header without device status stores nothing", header, false, {3}, 3, 0},
      {"header device status takes 13", headerDevice, false, {13}, 13, 13},
      {"header device status ignores 3", headerDevice, false, {13, 3}, 13, 13},
      {"header device status 99", headerDevice, false, {12, 99}, 12, 12},
  };
  for (const StateRow& row : rows) {
    SCOPED_TRACE(row.name);
    Ctrl& c = bound("level", row.setup);
    if (row.invalid) c.Update(impl::kValueObserver, Variant(std::int32_t{5}));
    for (std::int32_t code : row.codes) c.SetState(Variant(code));
    EXPECT_EQ(StaticDisplayProbe::shownState(c), row.shown);
    EXPECT_EQ(StaticDisplayProbe::storedState(c), row.stored);
    if (row.setup.inHeader && !row.setup.deviceStatus)
      EXPECT_FALSE(plat::IsWindowVisible(c.item(impl::kIconItem)));
  }
}

TEST_F(StaticControl, ACommunicationErrorHidesTheHeaderValueAndShowsItsStateUntilItEnds) {
  model->moduleFeatures["mod|ShowCommunicationStatus"] = "Enabled";
  ItemSetup header;
  header.inHeader = true;
  header.deviceStatus = true;
  Ctrl& c = bound("level", header);
  c.SetState(Variant(std::int32_t{13}));
  for (const std::int32_t error : {-3, -4}) {
    manager->push(kOffline, "__VXR__LASTCOMMUNICATIONSTATUS", sdk::sdkAOValue, Variant(error));
    EXPECT_FALSE(plat::IsWindowVisible(StaticDisplayProbe::valueWindow(c))) << error;
    EXPECT_EQ(StaticDisplayProbe::shownState(c), 8) << error;
  }
  manager->push(kOffline, "__VXR__LASTCOMMUNICATIONSTATUS", sdk::sdkAOValue,
                Variant(std::int32_t{0}));
  EXPECT_TRUE(plat::IsWindowVisible(StaticDisplayProbe::valueWindow(c)));
  EXPECT_EQ(StaticDisplayProbe::shownState(c), 13);
}

TEST_F(StaticControl, AStatusVariableGivesADeviceStatusControlItsState) {
  ItemSetup s;
  s.deviceStatus = true;
  s.statusVar = "st";
  Ctrl& c = bound("level", s);
  const std::pair<Variant, std::int32_t> rows[] = {{Variant(""), 12},
                                                   {Variant("fault"), 14},
                                                   {Variant(std::int32_t{0}), 12},
                                                   {Variant(std::int32_t{9}), 14}};
  for (const auto& [value, code] : rows) {
    manager->push(kOffline, "st", sdk::sdkAOValue, value);
    EXPECT_EQ(StaticDisplayProbe::shownState(c), code);
  }
}

// --- texts and messages -------------------------------------------------------------------------

TEST_F(StaticControl, LabelsGetAColonExceptOnAnLedOrAHeadline) {
  auto& p = model->parameters["level"];
  p.conditionalLabel = 1;
  p.conditionalLabels = ScriptedModel::table({{Variant("k1"), Variant("Height"), Variant("tip")},
                                              {Variant("k2"), Variant(""), Variant("")}});
  Ctrl& c = bound();
  EXPECT_EQ(LabelLinkProbe::text(StaticDisplayProbe::labelLink(c)), "Level: ");
  c.SetLabel("");
  EXPECT_EQ(LabelLinkProbe::text(StaticDisplayProbe::labelLink(c)), "");
  c.SetLabelRef("k1");
  EXPECT_EQ(LabelLinkProbe::text(StaticDisplayProbe::labelLink(c)), "Height: ");
  c.SetLabelRef("unknown");
  EXPECT_EQ(LabelLinkProbe::text(StaticDisplayProbe::labelLink(c)), "Height: ");
  ItemSetup led;
  led.controlType = contract::CONTROL_LED;
  EXPECT_EQ(LabelLinkProbe::text(StaticDisplayProbe::labelLink(bound("level", led))), "Level");
  p.label.clear();
  EXPECT_EQ(LabelLinkProbe::text(StaticDisplayProbe::labelLink(bound())), " ");
}

TEST_F(StaticControl, TheUnitShowsTheCurrentLanguagesPartOnce) {
  Ctrl& c = bound();
  manager->push(kOffline, "level", sdk::sdkAOUnitXLang, Variant("|en|mm|de|Millimeter"));
  EXPECT_EQ(LabelLinkProbe::text(StaticDisplayProbe::unitLink(c)), "mm");
  StaticDisplayProbe::unitLink(c).SetText("changed");
  c.SetUnit("|en|mm|de|Millimeter");  // the same text changes nothing
  EXPECT_EQ(LabelLinkProbe::text(StaticDisplayProbe::unitLink(c)), "changed");
}

TEST_F(StaticControl, CharactersNeverReachTheDialogAndTipRequestsAreAnswered) {
  Ctrl& c = bound();
  EXPECT_EQ(plat::SendMessage(c.hWnd(), plat::WM_CHAR, 9, 0), 1);
  EXPECT_EQ(plat::SendMessage(c.hWnd(), plat::WM_CHAR, 13, 0), 1);
  EXPECT_EQ(plat::SendMessage(c.hWnd(), plat::WM_CHAR, 'a', 0), 0);
  plat::NMHDR request;
  request.code = static_cast<plat::UINT>(-530);
  EXPECT_EQ(
      plat::SendMessage(c.hWnd(), plat::WM_NOTIFY, 0, reinterpret_cast<plat::LPARAM>(&request)), 0);
  std::int32_t cursor = 5;
  EXPECT_EQ(c.GetPossibleCursorWindow(&cursor), S_OK);
  EXPECT_EQ(cursor, 0);
  std::int32_t dx = 0, dy = 0;
  c.SetSize(5, 5);
  c.SetStatePosition(contract::DISPLAY_LEFT);
  c.GetSize(&dx, &dy);
  EXPECT_EQ(dx, 339);
  EXPECT_EQ(dy, 57);
}

TEST_F(StaticControl, AnswersErrorInformationForItsOwnInterfaces) {
  Ctrl& c = host();
  for (const plat::Iid& iid : {lib::IStaticDisplayCtrl::iid, contract::IBaseDisplayCtrl::iid,
                               contract::IBaseAttributes::iid, contract::IBaseRange::iid})
    EXPECT_EQ(c.InterfaceSupportsErrorInfo(iid), S_OK);
  EXPECT_EQ(c.InterfaceSupportsErrorInfo(sdk::ISDKObserverCallback::iid), S_FALSE);
}

TEST_F(StaticControl, PersistsOnlyItsExtent) {
  Ctrl& c = host();
  auto store = plat::makePropertyBag();
  plat::ControlPropertyBag bag(store.get());
  c.setExtent(plat::SIZE{200, 40});
  c.WriteProperties(bag);
  EXPECT_EQ(store->names(), (std::vector<std::string>{"_cx", "_cy"}));
  c.setExtent(plat::SIZE{10, 10});
  c.ReadProperties(bag);
  EXPECT_EQ(c.extent(), (plat::SIZE{200, 40}));
}

}  // namespace
