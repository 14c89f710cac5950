// The edit display control hosted in an "AtlAxWin" window on the scripted SDK manager and
// description model, its callback objects those of the static display library: the check of
// what the user types, the write inside the page's menu object with its states and balloon,
// the completion, revert and the read-only display.
#include <gtest/gtest.h>

#include <cmath>

#include "guifw/editdisplay/src/edit_display_ctrl.h"
#include "guifw/editdisplay/src/edit_template.h"
#include "guifw/editdisplay/tests/edit_display_probe.h"
#include "platform/draw/text_metric.h"
#include "platform/ui/ax_host.h"
#include "platform/ui/common_controls.h"
#include "platform/ui/form.h"
#include "platform/ui/input_router.h"
#include "testing/doubles/recording_sdk_manager.h"
#include "testing/doubles/scripted_gui_xml_model.h"
#include "testing/temp_folder.h"
#include "testing/ui_harness.h"

#include <cstdlib>
#include <fstream>

namespace {

namespace impl = CRVH__000DtmEditDisplayCtrl;
namespace contract = CRVH__000DTMBASEDISPLAYCTRLLib;
namespace guixml = CRVH__000GUIXMLREADERLib;
namespace sdk = SdkTypeCatalog;
using Ctrl = impl::CEditDisplayCtrl;
using Model = testing_support::ScriptedGuiXmlModel;
using Manager = testing_support::RecordingSdkManager;
using Outcome = impl::CheckResult::Outcome;
using Calls = std::vector<std::string>;
using plat::HRESULT;
using plat::S_OK;
using plat::Variant;

Variant rangeList(std::initializer_list<Variant> limits) {
  Variant a = Variant::array(plat::VT_VARIANT, 0, static_cast<std::uint32_t>(limits.size()));
  std::int32_t i = 0;
  for (const Variant& v : limits) a.arrayForWrite().put(i++, v);
  return a;
}

class EditControl : public ::testing::Test {
 protected:
  EditControl() {
    plat::ui::registerAxHostClass();
    plat::ui::registerRichTextWindowClass();
    form.Show();
    plat::MoveWindow(form.hWnd(), 0, 0, 400, 300);
    for (const char* name : {"level", "menuOff"}) manager->knows(sdk::sdkAToffline, name);
    for (const auto& [id, text] : std::initializer_list<std::pair<const char*, const char*>>{
             {"toolInfoRange", "Range: "},
             {"toolInfoRanges", "Ranges:"},
             {"toolInfoRangeTo", "Up to "},
             {"toolInfoRangeRest", " characters"},
             {"toolInfoPressEnter", "Press Enter"},
             {"toolInfoOutOfRange", "Out of range"},
             {"toolInfoInvalidCharacter", "Invalid character"},
             {"toolInfoCharactersAllowed", "A-Z 0-9 allowed"},
             {"toolInfoAscii8BitAllowed", "8-bit ASCII allowed"},
             {"toolInfoDateFormat", "dd.mm.yyyy"}})
      model->guiLabels[id] = text;
    use(guixml::TYPE_DD_FLOAT, 32);
  }
  ~EditControl() override {
    for (plat::HWND h : hosts_) {
      if (auto* c = dynamic_cast<Ctrl*>(plat::ui::hostedControl(h).get())) c->Disconnect();
      plat::DestroyWindow(h);
    }
  }
  void use(guixml::VarType type, std::int32_t bits,
           guixml::HandlingType handling = guixml::kREADWRITE) {
    Model::Parameter p;
    p.label = "Level";
    p.type = p.declaredType = type;
    p.sizeInBit = bits;
    p.handling = handling;
    p.format = ".1f";
    model->parameters["level"] = p;
  }
  Ctrl& bound(std::uint32_t handlingBits = 3, bool withMenu = true) {
    const plat::HWND h = plat::CreateWindowEx(
        0, plat::kAxHostClass, CRVH__000DTMEDITDISPLAYCTRLLib::kEditDisplayCtrlProgId,
        plat::WS_CHILD | plat::WS_VISIBLE, 0, static_cast<int>(hosts_.size()) * 40, 339, 40,
        form.hWnd());
    hosts_.push_back(h);
    auto* c = dynamic_cast<Ctrl*>(plat::ui::hostedControl(h).get());
    EXPECT_TRUE(c);
    c->SetType(guixml::PAR_VARIABLE, 0, contract::CONTROL_EDIT);
    c->SetModuleID("mod");
    c->SetHandlingType(Variant(handlingBits));
    plat::ComPtr<sdk::ISDKDDProcessing> processing;
    manager->get_DDProcessing(processing.put());
    c->SetVariableInfo("level", "", "", guixml::kDISPLAYALWAYS, "", "",
                       static_cast<guixml::IGuiXmlModel*>(model.get()),
                       static_cast<sdk::ISDKManager*>(manager.get()), processing.get(), 0);
    if (withMenu) {
      plat::ComPtr<sdk::ISDKDDObjectID> menu;
      manager->GetObjectID(sdk::sdkAToffline, "menuOff", menu.put());
      c->SetDDMenuID(menu.get(), "menuOff", 0);
    }
    c->DisplayActivation(1);
    c->EnableObservers(0);
    c->SetLayout(60, 125, 20);
    ui.pump();
    return *c;
  }
  Calls processingCalls() const {
    Calls out;
    for (const std::string& c : manager->calls())
      if (c.find("MenuObject") != std::string::npos) out.push_back(c);
    return out;
  }
  static plat::HWND field(Ctrl& c) { return c.item(impl::kEditItem); }
  // Focus into the field, its text replaced by typing.
  void typeInto(Ctrl& c, std::string_view text) {
    ui.click(field(c));
    plat::SendMessage(field(c), plat::EM_SETSEL, 0, -1);
    ui.type(text);
  }
  static std::string text(plat::HWND h) { return plat::GetWindowText(h); }

  plat::FixedTextMetric fixed_;
  plat::ScopedTextMetric scoped_{fixed_};
  testing_support::UiHarness ui;
  plat::Form form;
  plat::ComPtr<Model> model = plat::makeObject<Model>();
  plat::ComPtr<Manager> manager = plat::makeObject<Manager>();

 private:
  std::vector<plat::HWND> hosts_;
};

struct CheckRow {
  const char* text;
  guixml::VarType type;
  bool ieee;
  Outcome outcome;
  double pending;
};

TEST_F(EditControl, TheCheckDecidesByDataTypeWhatMayBeWritten) {
  model->moduleFeatures.clear();
  const CheckRow rows[] = {
      {"1,5", guixml::TYPE_DD_FLOAT, false, Outcome::kRejected, 0},
      {"1.5", guixml::TYPE_DD_FLOAT, false, Outcome::kValid, 1.5},
      {"2.5E-3", guixml::TYPE_DD_FLOAT, false, Outcome::kValid, 2.5e-3},
      {"1e3", guixml::TYPE_DD_FLOAT, false, Outcome::kValid, 1000},
      {"e3", guixml::TYPE_DD_FLOAT, false, Outcome::kRejected, 0},
      {"1e3e4", guixml::TYPE_DD_FLOAT, false, Outcome::kRejected, 0},
      {"1.2.3", guixml::TYPE_DD_FLOAT, false, Outcome::kRejected, 0},
      {" 1", guixml::TYPE_DD_FLOAT, false, Outcome::kRejected, 0},
      {"", guixml::TYPE_DD_FLOAT, false, Outcome::kRejected, 0},
      {"+INF", guixml::TYPE_DD_FLOAT, false, Outcome::kRejected, 0},
      {"+INF", guixml::TYPE_DD_FLOAT, true, Outcome::kValid, HUGE_VAL},
      {"IEEE: -INFINITE", guixml::TYPE_DD_FLOAT, true, Outcome::kValid, -HUGE_VAL},
      {"1e39", guixml::TYPE_DD_FLOAT, false, Outcome::kOutOfRange, 0},
      {"65535", guixml::TYPE_DD_UINT16, false, Outcome::kValid, 65535},
      {"65536", guixml::TYPE_DD_UINT16, false, Outcome::kOutOfRange, 0},
      {"-1", guixml::TYPE_DD_UINT16, false, Outcome::kOutOfRange, 0},
      {"", guixml::TYPE_DD_UINT16, false, Outcome::kRejected, 0},
      {"128", guixml::TYPE_DD_INT8, false, Outcome::kOutOfRange, 0},
      {"-128", guixml::TYPE_DD_INT8, false, Outcome::kValid, -128},
      {"29.02.2000", guixml::TYPE_DD_DATE, false, Outcome::kValid, (29 << 16) + (2 << 8) + 100},
      {"02/29/2000", guixml::TYPE_DD_DATE, false, Outcome::kValid, (29 << 16) + (2 << 8) + 100},
      {"29.02.1900", guixml::TYPE_DD_DATE, false, Outcome::kMessage, 0},
      {"29.02.2100", guixml::TYPE_DD_DATE, false, Outcome::kMessage, 0},
      {"01.01.2156", guixml::TYPE_DD_DATE, false, Outcome::kMessage, 0},
      {"TAG 1", guixml::TYPE_DD_VISIBLE_STR_PACKED, false, Outcome::kValid, 0},
      {"tag", guixml::TYPE_DD_VISIBLE_STR_PACKED, false, Outcome::kMessage, 0},
      {"TAG TOO LONG", guixml::TYPE_DD_VISIBLE_STR_PACKED, false, Outcome::kOutOfRange, 0},
  };
  for (const CheckRow& row : rows) {
    SCOPED_TRACE(row.text);
    model->moduleFeatures["mod|WriteIEEEValue"] = row.ieee ? "Always" : "Sometimes";
    use(row.type, 48);
    Ctrl& c = bound();
    const impl::CheckResult r = c.Check(row.text);
    EXPECT_EQ(r.outcome, row.outcome);
    if (row.outcome != Outcome::kValid) continue;
    switch (impl::WriteKindOf(row.type)) {
      case impl::WriteKind::Double: EXPECT_EQ(r.pendingDouble, row.pending); break;
      case impl::WriteKind::Signed: EXPECT_EQ(r.pendingLong, row.pending); break;
      case impl::WriteKind::Unsigned: EXPECT_EQ(r.pendingULong, row.pending); break;
      case impl::WriteKind::Text: break;
    }
  }
  use(guixml::TYPE_DD_VISIBLE_STR_PACKED, 48);
  EXPECT_EQ(bound().Check("tag").message, "Invalid character\r\nA-Z 0-9 allowed");
  use(guixml::TYPE_DD_DATE, 32);
  EXPECT_EQ(bound().Check("31.04.2001").message, "Out of range\r\n\r\ndd.mm.yyyy");
}

TEST_F(EditControl, ATypedValueIsWrittenOnEnterInsideTheMenuObject) {
  Ctrl& c = bound();
  manager->push(sdk::sdkAToffline, "level", sdk::sdkAOValue, Variant(3.0));
  c.SetState(Variant(std::int32_t{12}));
  EXPECT_EQ(text(field(c)), "3.0");
  typeInto(c, "12.5");
  EXPECT_EQ(text(field(c)), "12.5");
  EXPECT_EQ(plat::GetFocus(), field(c));
  EXPECT_EQ(processingCalls(), (Calls{"EnterMenuObject menuOff level"}));
  EXPECT_EQ(CRVH__000DtmEditDisplayCtrl::EditDisplayProbe::shownState(c), 17);
  EXPECT_EQ(c.toolTipText(), "Press Enter");
  manager->clearCalls();
  ui.key(plat::VK_RETURN);
  EXPECT_EQ(processingCalls(), (Calls{"ExecuteMenuObject menuOff level 12.5"}));
  ASSERT_EQ(manager->written().size(), 1u);
  EXPECT_EQ(manager->written()[0].vt(), plat::VT_R8);
  EXPECT_EQ(manager->written()[0].toR8(), 12.5);
  EXPECT_EQ(CRVH__000DtmEditDisplayCtrl::EditDisplayProbe::shownState(c), 12)
      << "Result True and Status Done bring back the base state";
  EXPECT_FALSE(CRVH__000DtmEditDisplayCtrl::EditDisplayProbe::writing(c));
  EXPECT_EQ(CRVH__000DtmEditDisplayCtrl::EditDisplayProbe::busy(c), 0);
  manager->push(sdk::sdkAToffline, "level", sdk::sdkAOValue, Variant(12.5));
  EXPECT_EQ(text(field(c)), "12.5");
}

TEST_F(EditControl, EnterWithoutTheMenuObjectEnteredWritesNothingAndShowsTheError) {
  Ctrl& c = bound();
  manager->push(sdk::sdkAToffline, "level", sdk::sdkAOValue, Variant(3.0));
  plat::SetWindowText(field(c), "7");
  plat::SendMessage(c.hWnd(), plat::WM_CHAR, 13, 0);
  EXPECT_TRUE(manager->written().empty());
  EXPECT_EQ(CRVH__000DtmEditDisplayCtrl::EditDisplayProbe::shownState(c), 1);
  EXPECT_EQ(text(field(c)), "3.0");
}

TEST_F(EditControl, AFailedWriteShowsTheLastValueAgain) {
  manager->processingEnds(Manager::Ending::Failed);
  Ctrl& c = bound();
  manager->push(sdk::sdkAToffline, "level", sdk::sdkAOValue, Variant(3.0));
  typeInto(c, "8");
  ui.key(plat::VK_RETURN);
  EXPECT_EQ(manager->written().size(), 1u);
  EXPECT_EQ(text(field(c)), "3.0");
  EXPECT_FALSE(CRVH__000DtmEditDisplayCtrl::EditDisplayProbe::writing(c));
}

TEST_F(EditControl, AnOutOfRangeNumberBeepsAndShowsTheRangesInItsBalloon) {
  Ctrl& c = bound();
  c.SetRange(rangeList({Variant(0.0), Variant(10.0), Variant(20.0), Variant(30.0)}));
  plat::ui::clearBeeps();
  typeInto(c, "15");
  EXPECT_EQ(CRVH__000DtmEditDisplayCtrl::EditDisplayProbe::shownState(c), 15);
  EXPECT_FALSE(ui.beeps().empty());
  EXPECT_EQ(c.toolTipText(), "Out of range\r\n\r\nRanges:\r\n0.0 .. 10.0\r\n20.0 .. 30.0");
  ui.key(plat::VK_RETURN);
  EXPECT_TRUE(manager->written().empty());
}

// A number shown shorter than it is held (".1f" shows 6.125 as "6.1") is checked by the value
// held, never read back from its text; an untouched field writes nothing at Enter.
TEST_F(EditControl, TheValueHeldNotItsShorterTextIsCheckedAndNothingUntouchedIsWritten) {
  Ctrl& c = bound();
  const struct {
    double lower, upper;
    std::int32_t state;
  } rows[] = {{0.0, 6.12, 15}, {6.11, 10.0, 12}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.lower);
    c.SetRange(rangeList({Variant(r.lower), Variant(r.upper)}));
    manager->push(sdk::sdkAToffline, "level", sdk::sdkAOValue, Variant(0.5));
    c.SetState(Variant(std::int32_t{12}));
    manager->push(sdk::sdkAToffline, "level", sdk::sdkAOValue, Variant(6.125));
    EXPECT_EQ(text(field(c)), "6.1");
    EXPECT_EQ(CRVH__000DtmEditDisplayCtrl::EditDisplayProbe::shownState(c), r.state);
    ui.click(field(c));
    ui.key(plat::VK_RETURN);
    EXPECT_TRUE(manager->written().empty());
  }
}

TEST_F(EditControl, WithoutDisplayConfirmationAValidChangeIsWrittenAtOnce) {
  const plat::HWND h = plat::CreateWindowEx(
      0, plat::kAxHostClass, CRVH__000DTMEDITDISPLAYCTRLLib::kEditDisplayCtrlProgId,
      plat::WS_CHILD | plat::WS_VISIBLE, 0, 200, 339, 40, form.hWnd());
  auto* c = dynamic_cast<Ctrl*>(plat::ui::hostedControl(h).get());
  ASSERT_TRUE(c);
  c->SetDisplayConfirmation(0);
  plat::ComPtr<sdk::ISDKDDProcessing> processing;
  manager->get_DDProcessing(processing.put());
  c->SetVariableInfo("level", "", "", 0, "", "", static_cast<guixml::IGuiXmlModel*>(model.get()),
                     static_cast<sdk::ISDKManager*>(manager.get()), processing.get(), 0);
  plat::ComPtr<sdk::ISDKDDObjectID> menu;
  manager->GetObjectID(sdk::sdkAToffline, "menuOff", menu.put());
  c->SetDDMenuID(menu.get(), "menuOff", 0);
  c->DisplayActivation(1);
  c->EnableObservers(0);
  ui.click(c->item(impl::kEditItem));
  ui.type("4");
  EXPECT_EQ(manager->written().size(), 1u);
  if (!manager->written().empty()) EXPECT_EQ(manager->written()[0].toR8(), 4.0);
  c->Disconnect();
  plat::DestroyWindow(h);
}

TEST_F(EditControl, EscapeAndFocusOutRestoreTheLastValue) {
  Ctrl& c = bound();
  Ctrl& other = bound();
  manager->push(sdk::sdkAToffline, "level", sdk::sdkAOValue, Variant(3.0));
  typeInto(c, "9");
  manager->push(sdk::sdkAToffline, "level", sdk::sdkAOValue, Variant(4.0));
  EXPECT_EQ(text(field(c)), "9") << "a value arriving while the user edits leaves the text";
  ui.key(plat::VK_ESCAPE);
  EXPECT_EQ(text(field(c)), "4.0");
  typeInto(c, "5");
  ui.click(field(other));
  EXPECT_EQ(text(field(c)), "4.0");
  EXPECT_TRUE(manager->written().empty());
}

TEST_F(EditControl, AReadOnlyVariableIsShownAsTextWithItsAmpersands) {
  use(guixml::TYPE_DD_VISIBLE_STR, 64);
  Ctrl& c = bound(1);
  EXPECT_FALSE(plat::IsWindowVisible(field(c)));
  EXPECT_TRUE(plat::IsWindowVisible(c.item(impl::kReadOnlyItem)));
  manager->push(sdk::sdkAToffline, "level", sdk::sdkAOValue, Variant("a&b"));
  EXPECT_EQ(text(c.item(impl::kReadOnlyItem)), " a&&b");
  std::int32_t cursor = 5;
  c.GetPossibleCursorWindow(&cursor);
  EXPECT_EQ(cursor, 0);
}

TEST_F(EditControl, APackedFieldUpperCasesAndAPasswordFieldHidesItsText) {
  use(guixml::TYPE_DD_VISIBLE_STR_PACKED, 48);
  Ctrl& packed = bound();
  EXPECT_TRUE(plat::GetWindowLongPtr(field(packed), plat::GWL_STYLE) & plat::ES_UPPERCASE);
  typeInto(packed, "ab");
  EXPECT_EQ(text(field(packed)), "AB");
  EXPECT_EQ(CRVH__000DtmEditDisplayCtrl::EditDisplayProbe::shownState(packed), 17);
  plat::SendMessage(field(packed), plat::EM_REPLACESEL, 0,
                    reinterpret_cast<plat::LPARAM>("a"));  // as a paste puts it
  EXPECT_EQ(CRVH__000DtmEditDisplayCtrl::EditDisplayProbe::shownState(packed), 15);
  EXPECT_EQ(packed.toolTipText(), "Invalid character\r\nA-Z 0-9 allowed\r\n\r\nUp to 8 characters");
  use(guixml::TYPE_DD_PASSWORD, 64);
  Ctrl& password = bound();
  EXPECT_TRUE(plat::GetWindowLongPtr(field(password), plat::GWL_STYLE) & plat::ES_PASSWORD);
  typeInto(password, "se&cret");
  ui.key(plat::VK_RETURN);
  ASSERT_FALSE(manager->written().empty());
  EXPECT_EQ(manager->written().back().vt(), plat::VT_BSTR);
  EXPECT_EQ(manager->written().back().str(), "se&cret");
}

}  // namespace

namespace {

// The height a row reports holds every window of it whole, the value field below the row's top
// too, writable and read-only: the display dialog gives the row that height, which cuts what
// lies below it.
TEST_F(EditControl, TheHeightItReportsHoldsEveryWindowOfTheRow) {
  for (std::uint32_t handling : {3u, 1u}) {
    SCOPED_TRACE(handling);
    Ctrl& c = bound(handling);
    std::int32_t label = 0, control = 0, unit = 0, height = 0;
    ASSERT_EQ(c.GetDimension(&label, &control, &unit, &height), plat::S_OK);
    for (const int id : {impl::kLabelItem, impl::kEditItem, impl::kReadOnlyItem, impl::kIconItem,
                         impl::kUnitItem}) {
      plat::RECT r{};
      ASSERT_TRUE(plat::GetWindowRectInParent(c.item(id), &r)) << id;
      EXPECT_LE(r.bottom, height) << "window " << id;
    }
  }
}

// A float being edited with its balloon, and a read-only text, rendered (a PNG kept for review
// in GUIFW_PNG_DIR when it is set).
TEST_F(EditControl, AnEditedValueAndAReadOnlyTextRender) {
  Ctrl& edited = bound();
  manager->push(sdk::sdkAToffline, "level", sdk::sdkAOValue, Variant(3.0));
  manager->push(sdk::sdkAToffline, "level", sdk::sdkAOUnitXLang, Variant("mm"));
  edited.SetState(Variant(std::int32_t{12}));
  typeInto(edited, "12.5");
  use(guixml::TYPE_DD_VISIBLE_STR, 64);
  Ctrl& shown = bound(1);
  manager->push(sdk::sdkAToffline, "level", sdk::sdkAOValue, Variant("Pump & tank"));
  ui.pump();
  const char* dir = std::getenv("GUIFW_PNG_DIR");
  testing_support::TempFolder folder;
  const std::string path = std::string(dir ? dir : folder.path().c_str()) + "/edit_display.png";
  ui.renderPng(form.hWnd(), path);
  EXPECT_TRUE(std::ifstream(path, std::ios::binary).good());
  EXPECT_EQ(CRVH__000DtmEditDisplayCtrl::EditDisplayProbe::shownState(edited), 17);
  EXPECT_EQ(text(shown.item(impl::kReadOnlyItem)), " Pump && tank");
}

}  // namespace
