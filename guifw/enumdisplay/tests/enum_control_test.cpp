// The enumeration display control hosted in an "AtlAxWin" window on the scripted SDK manager and
// description model, its callback objects those of the static display library: check boxes of
// a bit enumeration, a value that is no item, writes with and without display confirmation,
// the letter search, arrow keys on radio buttons, valid items and the fixed answers.
#include <gtest/gtest.h>

#include "guifw/enumdisplay/src/enum_display_ctrl.h"
#include "guifw/enumdisplay/src/enum_template.h"
#include "guifw/enumdisplay/tests/enum_display_probe.h"
#include "platform/draw/text_metric.h"
#include "platform/ui/ax_host.h"
#include "platform/ui/common_controls.h"
#include "platform/ui/form.h"
#include "testing/doubles/recording_sdk_manager.h"
#include "testing/doubles/scripted_gui_xml_model.h"
#include "testing/label_link_probe.h"
#include "testing/temp_folder.h"
#include "testing/ui_harness.h"

#include <cstdlib>
#include <fstream>

namespace {

namespace impl = CRVH__000DtmEnumDisplayCtrl;
namespace contract = CRVH__000DTMBASEDISPLAYCTRLLib;
namespace guixml = CRVH__000GUIXMLREADERLib;
namespace sdk = SdkTypeCatalog;
using Ctrl = impl::CEnumDisplayCtrl;
using Model = testing_support::ScriptedGuiXmlModel;
using Manager = testing_support::RecordingSdkManager;
using plat::HRESULT;
using plat::S_OK;
using plat::Variant;

plat::WPARAM command(int id, plat::UINT code) {
  return static_cast<plat::WPARAM>(code) << 16 | static_cast<plat::WPARAM>(id);
}

struct Item {
  const char* label;
  std::int32_t value;
};

class EnumControl : public ::testing::Test {
 protected:
  EnumControl() {
    plat::ui::registerAxHostClass();
    plat::ui::registerRichTextWindowClass();
    form.Show();
    plat::MoveWindow(form.hWnd(), 0, 0, 420, 400);
    for (const char* name : {"units", "menuOff"}) manager->knows(sdk::sdkAToffline, name);
    use(guixml::TYPE_DD_ENUM8, {{"mA", 1}, {"ms", 4}, {"V", 7}});
  }
  ~EnumControl() override {
    for (plat::HWND h : hosts_) {
      if (auto* c = dynamic_cast<Ctrl*>(plat::ui::hostedControl(h).get())) c->Disconnect();
      plat::DestroyWindow(h);
    }
  }
  void use(guixml::VarType type, std::vector<Item> items, std::int32_t conditional = 0,
           guixml::HandlingType handling = guixml::kREADWRITE) {
    Model::Parameter p;
    p.label = "Units";
    p.type = p.declaredType = type;
    p.sizeInBit = 8;
    p.handling = handling;
    p.conditionalAttribute = conditional;
    std::vector<std::vector<Variant>> rows;
    for (const Item& i : items)
      rows.push_back({Variant(i.label), Variant(i.value), Variant(""), Variant(i.label)});
    p.enumItems = Model::table(rows);
    model->parameters["units"] = p;
  }
  Ctrl& bound(std::int32_t kind, bool confirmation = true) {
    const plat::HWND h = plat::CreateWindowEx(
        0, plat::kAxHostClass, CRVH__000DTMENUMDISPLAYCTRLLib::kEnumDisplayCtrlProgId,
        plat::WS_CHILD | plat::WS_VISIBLE, 0, static_cast<int>(hosts_.size()) * 80, 339, 78,
        form.hWnd());
    hosts_.push_back(h);
    auto* c = dynamic_cast<Ctrl*>(plat::ui::hostedControl(h).get());
    EXPECT_TRUE(c);
    c->SetType(guixml::PAR_VARIABLE, 0, kind);
    c->SetDisplayConfirmation(confirmation ? 1 : 0);
    plat::ComPtr<sdk::ISDKDDProcessing> processing;
    manager->get_DDProcessing(processing.put());
    c->SetVariableInfo("units", "", "", guixml::kDISPLAYALWAYS, "", "",
                       static_cast<guixml::IGuiXmlModel*>(model.get()),
                       static_cast<sdk::ISDKManager*>(manager.get()), processing.get(), 0);
    plat::ComPtr<sdk::ISDKDDObjectID> menu;
    manager->GetObjectID(sdk::sdkAToffline, "menuOff", menu.put());
    c->SetDDMenuID(menu.get(), "menuOff", 0);
    c->DisplayActivation(1);
    c->EnableObservers(0);
    c->SetLayout(60, 125, 20);
    ui.pump();
    return *c;
  }
  static std::int32_t comboSelection(Ctrl& c) {
    return static_cast<std::int32_t>(
        plat::SendMessage(c.item(impl::kComboItem), plat::CB_GETCURSEL, 0, 0));
  }
  // A line of the drop-down list chosen as the user chooses it.
  static void choose(Ctrl& c, int line) {
    const plat::HWND combo = c.item(impl::kComboItem);
    plat::SendMessage(combo, plat::CB_SETCURSEL, static_cast<plat::WPARAM>(line), 0);
    plat::SendMessage(c.hWnd(), plat::WM_COMMAND, command(impl::kComboItem, plat::CBN_SELCHANGE),
                      static_cast<plat::LPARAM>(combo));
  }
  static bool checked(Ctrl& c, std::size_t n) {
    return plat::SendMessage(CRVH__000DtmEnumDisplayCtrl::EnumDisplayProbe::buttons(c)[n]->m_hWnd,
                             plat::BM_GETCHECK, 0, 0) == 1;
  }
  std::vector<std::int32_t> writtenValues() const {
    std::vector<std::int32_t> out;
    for (const Variant& v : manager->written()) {
      EXPECT_EQ(v.vt(), plat::VT_I4);
      out.push_back(v.toI4());
    }
    return out;
  }

  plat::FixedTextMetric fixed_;
  plat::ScopedTextMetric scoped_{fixed_};
  testing_support::UiHarness ui;
  plat::Form form;
  plat::ComPtr<Model> model = plat::makeObject<Model>();
  plat::ComPtr<Manager> manager = plat::makeObject<Manager>();

 private:
  std::vector<plat::HWND> hosts_;
};

TEST_F(EnumControl, CheckBoxesShowTheBitsOfTheValueAndWriteTheirOr) {
  use(guixml::TYPE_DD_BIT_ENUM8, {{"one", 1}, {"two", 2}, {"four", 4}, {"five", 5}});
  Ctrl& c = bound(contract::CONTROL_CHECKBOX);
  ASSERT_EQ(CRVH__000DtmEnumDisplayCtrl::EnumDisplayProbe::buttons(c).size(), 4u);
  c.Update(0, Variant(std::int32_t{5}));
  EXPECT_EQ((std::vector<bool>{checked(c, 0), checked(c, 1), checked(c, 2), checked(c, 3)}),
            (std::vector<bool>{true, false, true, true}));
  for (const auto& b : CRVH__000DtmEnumDisplayCtrl::EnumDisplayProbe::buttons(c))
    plat::SendMessage(b->m_hWnd, plat::BM_SETCHECK, 0, 0);
  plat::SendMessage(c.hWnd(), plat::WM_SETFOCUS, 0, 0);
  plat::SendMessage(c.hWnd(), plat::WM_CHAR, 13, 0);
  EXPECT_EQ(writtenValues(), (std::vector<std::int32_t>{0}));
}

TEST_F(EnumControl, AValueThatIsNoItemClearsTheSelectionAndShowsTheInputError) {
  Ctrl& c = bound(contract::CONTROL_COMBO);
  c.SetState(Variant(std::int32_t{12}));
  c.Update(0, Variant(std::int32_t{4}));
  EXPECT_EQ(comboSelection(c), 1);
  c.Update(0, Variant(std::int32_t{9}));
  EXPECT_EQ(comboSelection(c), -1);
  EXPECT_EQ(CRVH__000DtmEnumDisplayCtrl::EnumDisplayProbe::shownState(c), 15);
  c.Update(0, Variant(std::int32_t{7}));
  EXPECT_EQ(comboSelection(c), 2);
  EXPECT_EQ(CRVH__000DtmEnumDisplayCtrl::EnumDisplayProbe::shownState(c), 12);
}

TEST_F(EnumControl, WithoutConfirmationAComboChoiceWritesAtOnceAndAListChoiceWaitsForEnter) {
  Ctrl& combo = bound(contract::CONTROL_COMBO, false);
  combo.Update(0, Variant(std::int32_t{1}));
  plat::SendMessage(combo.hWnd(), plat::WM_SETFOCUS, 0, 0);
  choose(combo, 2);
  EXPECT_EQ(writtenValues(), (std::vector<std::int32_t>{7}));
  Ctrl& list = bound(contract::CONTROL_LIST, false);
  list.Update(0, Variant(std::int32_t{1}));
  plat::SendMessage(list.hWnd(), plat::WM_SETFOCUS, 0, 0);
  plat::SendMessage(list.item(impl::kListItem), plat::LB_SETCURSEL, 1, 0);
  plat::SendMessage(list.hWnd(), plat::WM_COMMAND, command(impl::kListItem, plat::LBN_SELCHANGE),
                    static_cast<plat::LPARAM>(list.item(impl::kListItem)));
  EXPECT_EQ(writtenValues().size(), 1u);
  plat::SendMessage(list.hWnd(), plat::WM_CHAR, 13, 0);
  EXPECT_EQ(writtenValues(), (std::vector<std::int32_t>{7, 4}));
}

TEST_F(EnumControl, WithConfirmationAChoiceIsMarkedAndEnterWritesIt) {
  Ctrl& c = bound(contract::CONTROL_COMBO);
  c.SetState(Variant(std::int32_t{12}));
  c.Update(0, Variant(std::int32_t{1}));
  plat::SendMessage(c.hWnd(), plat::WM_SETFOCUS, 0, 0);
  choose(c, 1);
  EXPECT_EQ(CRVH__000DtmEnumDisplayCtrl::EnumDisplayProbe::shownState(c), 17);
  EXPECT_TRUE(CRVH__000DtmEnumDisplayCtrl::EnumDisplayProbe::modified(c));
  EXPECT_TRUE(writtenValues().empty());
  plat::SendMessage(c.hWnd(), plat::WM_CHAR, 13, 0);
  EXPECT_EQ(writtenValues(), (std::vector<std::int32_t>{4}));
  EXPECT_EQ(CRVH__000DtmEnumDisplayCtrl::EnumDisplayProbe::shownState(c), 12)
      << "the completion returns to the base state";
  EXPECT_EQ(CRVH__000DtmEnumDisplayCtrl::EnumDisplayProbe::shownValue(c), 4);
}

TEST_F(EnumControl, AFailedWriteShowsThePreviousItemAgain) {
  manager->processingEnds(Manager::Ending::Failed);
  Ctrl& c = bound(contract::CONTROL_COMBO);
  c.Update(0, Variant(std::int32_t{1}));
  plat::SendMessage(c.hWnd(), plat::WM_SETFOCUS, 0, 0);
  choose(c, 2);
  plat::SendMessage(c.hWnd(), plat::WM_CHAR, 13, 0);
  EXPECT_EQ(writtenValues(), (std::vector<std::int32_t>{7}));
  EXPECT_EQ(comboSelection(c), 0);
}

TEST_F(EnumControl, AWriteTheLinkMakesNoCallForShowsOneAndThePreviousItem) {
  model->guiLabels["toolInfoPressEnter"] = "Press Enter to confirm";
  Ctrl& c = bound(contract::CONTROL_COMBO);
  c.SetState(Variant(std::int32_t{12}));
  c.Update(0, Variant(std::int32_t{1}));
  // Never focused: the menu object was not entered, so the link has nothing to write into.
  choose(c, 2);
  EXPECT_EQ(CRVH__000DtmEnumDisplayCtrl::EnumDisplayProbe::shownState(c), 17);
  EXPECT_EQ(c.toolTipText(), "Press Enter to confirm") << "the balloon";
  EXPECT_NE(c.toolTipWindow(), plat::HWND{0});
  plat::SendMessage(c.hWnd(), plat::WM_CHAR, 13, 0);
  EXPECT_TRUE(writtenValues().empty());
  EXPECT_EQ(CRVH__000DtmEnumDisplayCtrl::EnumDisplayProbe::shownState(c), 1);
  EXPECT_EQ(comboSelection(c), 0);
  EXPECT_EQ(CRVH__000DtmEnumDisplayCtrl::EnumDisplayProbe::shownValue(c), 1);
  EXPECT_FALSE(CRVH__000DtmEnumDisplayCtrl::EnumDisplayProbe::modified(c));
  EXPECT_EQ(c.toolTipWindow(), plat::HWND{0}) << "the balloon is gone";
}

TEST_F(EnumControl, TheFocusMovingBetweenItsCheckBoxesNeitherRevertsNorExits) {
  use(guixml::TYPE_DD_BIT_ENUM8, {{"one", 1}, {"two", 2}, {"four", 4}});
  Ctrl& c = bound(contract::CONTROL_CHECKBOX);
  Ctrl& other = bound(contract::CONTROL_COMBO);
  ASSERT_EQ(CRVH__000DtmEnumDisplayCtrl::EnumDisplayProbe::buttons(c).size(), 3u);
  c.Update(0, Variant(std::int32_t{1}));
  plat::SetFocus(CRVH__000DtmEnumDisplayCtrl::EnumDisplayProbe::buttons(c)[0]->m_hWnd);
  ui.click(CRVH__000DtmEnumDisplayCtrl::EnumDisplayProbe::buttons(c)[1]->m_hWnd);
  ASSERT_TRUE(CRVH__000DtmEnumDisplayCtrl::EnumDisplayProbe::modified(c));
  ASSERT_TRUE(checked(c, 1));
  const auto exits = [this] {
    std::size_t n = 0;
    for (const std::string& call : manager->calls()) n += call.starts_with("ExitMenuObject");
    return n;
  };
  const std::size_t before = exits();
  plat::SetFocus(CRVH__000DtmEnumDisplayCtrl::EnumDisplayProbe::buttons(c)[2]->m_hWnd);
  plat::SendMessage(c.hWnd(), plat::WM_KILLFOCUS,
                    static_cast<plat::WPARAM>(
                        CRVH__000DtmEnumDisplayCtrl::EnumDisplayProbe::buttons(c)[2]->m_hWnd),
                    0);
  ui.pump();
  EXPECT_TRUE(CRVH__000DtmEnumDisplayCtrl::EnumDisplayProbe::modified(c));
  EXPECT_TRUE(checked(c, 1)) << "the user's choice stays";
  EXPECT_EQ(CRVH__000DtmEnumDisplayCtrl::EnumDisplayProbe::shownState(c), 17);
  EXPECT_EQ(exits(), before);
  // Leaving the control reverts and exits.
  plat::SetFocus(other.item(impl::kComboItem));
  ui.pump();
  EXPECT_FALSE(CRVH__000DtmEnumDisplayCtrl::EnumDisplayProbe::modified(c));
  EXPECT_FALSE(checked(c, 1));
  EXPECT_EQ(exits(), before + 1);
}

TEST_F(EnumControl, ALanguageChangeKeepsTheSelectedItemByValueWithItsNewText) {
  Ctrl& combo = bound(contract::CONTROL_COMBO);
  Ctrl& radio = bound(contract::CONTROL_RADIO);
  for (Ctrl* c : {&combo, &radio}) c->Update(0, Variant(std::int32_t{4}));
  use(guixml::TYPE_DD_ENUM8, {{"Milliampere", 1}, {"Millisekunden", 4}, {"Volt", 7}});
  model->parameters["units"].label = "Einheit";
  model->language = "de";
  for (Ctrl* c : {&combo, &radio})
    EXPECT_EQ(c->OnLanguageIDChange(static_cast<guixml::IGuiXmlModel*>(model.get())), S_OK);
  EXPECT_EQ(comboSelection(combo), 1);
  EXPECT_EQ(plat::GetWindowText(combo.item(impl::kComboItem)), " Millisekunden");
  EXPECT_EQ(GuiFrameworkBase::LabelLinkProbe::text(
                CRVH__000DtmEnumDisplayCtrl::EnumDisplayProbe::labelLink(combo)),
            "Einheit: ");
  ASSERT_EQ(CRVH__000DtmEnumDisplayCtrl::EnumDisplayProbe::buttons(radio).size(), 3u);
  EXPECT_EQ(CRVH__000DtmEnumDisplayCtrl::EnumDisplayProbe::buttons(radio)[0]->caption(),
            " Milliampere");
  EXPECT_EQ(CRVH__000DtmEnumDisplayCtrl::EnumDisplayProbe::buttons(radio)[1]->caption(),
            " Millisekunden");
  EXPECT_TRUE(checked(radio, 1));
  EXPECT_FALSE(checked(radio, 0));
  EXPECT_EQ(CRVH__000DtmEnumDisplayCtrl::EnumDisplayProbe::shownValue(radio), 4);
}

TEST_F(EnumControl, ValidItemsByLabelRefillTheRadioButtonsInsideTheValueRectangle) {
  use(guixml::TYPE_DD_ENUM8, {{"mA", 1}, {"ms", 4}, {"V", 7}}, 2);
  Ctrl& c = bound(contract::CONTROL_RADIO);
  ASSERT_EQ(CRVH__000DtmEnumDisplayCtrl::EnumDisplayProbe::buttons(c).size(), 3u);
  const plat::RECT first = CRVH__000DtmEnumDisplayCtrl::EnumDisplayProbe::buttons(c)[0]->rect();
  const std::int32_t height = first.height();
  Variant valid = Variant::array(plat::VT_BSTR, 0, 2);
  valid.arrayForWrite().put(0, Variant("1:mA "));
  valid.arrayForWrite().put(1, Variant("4:ms"));
  EXPECT_EQ(c.SetExtValidEnumItems(valid), S_OK);
  ASSERT_EQ(CRVH__000DtmEnumDisplayCtrl::EnumDisplayProbe::buttons(c).size(), 2u);
  for (std::size_t n = 0; n < 2; ++n) {
    SCOPED_TRACE(n);
    const plat::RECT r = CRVH__000DtmEnumDisplayCtrl::EnumDisplayProbe::buttons(c)[n]->rect();
    EXPECT_EQ(r.left, first.left);
    EXPECT_EQ(r.right, first.right);
    EXPECT_EQ(r.top, first.top + static_cast<std::int32_t>(n) * height);
    EXPECT_EQ(r.height(), height);
    plat::RECT shown;
    plat::GetWindowRectInParent(
        CRVH__000DtmEnumDisplayCtrl::EnumDisplayProbe::buttons(c)[n]->m_hWnd, &shown);
    EXPECT_EQ(shown.left, r.left);
    EXPECT_EQ(shown.top, r.top);
  }
  EXPECT_EQ(CRVH__000DtmEnumDisplayCtrl::EnumDisplayProbe::buttons(c)[1]->caption(), " ms");
  // A selection the user has not written keeps the buttons it was made on.
  plat::SendMessage(c.hWnd(), plat::WM_KEYDOWN, plat::VK_DOWN, 0);
  ASSERT_TRUE(CRVH__000DtmEnumDisplayCtrl::EnumDisplayProbe::modified(c));
  Variant all = Variant::array(plat::VT_BSTR, 0, 3);
  all.arrayForWrite().put(0, Variant("1:mA"));
  all.arrayForWrite().put(1, Variant("4:ms"));
  all.arrayForWrite().put(2, Variant("7:V"));
  EXPECT_EQ(c.SetExtValidEnumItems(all), plat::S_FALSE);
  EXPECT_EQ(CRVH__000DtmEnumDisplayCtrl::EnumDisplayProbe::buttons(c).size(), 2u);
  EXPECT_TRUE(checked(c, 1));
}

TEST_F(EnumControl, WithConfirmationTheWriteShowsItsStateUntilTheCompletion) {
  manager->processingEnds(Manager::Ending::OnCall);
  Ctrl& c = bound(contract::CONTROL_COMBO);
  c.SetState(Variant(std::int32_t{12}));
  c.Update(0, Variant(std::int32_t{1}));
  plat::SendMessage(c.hWnd(), plat::WM_SETFOCUS, 0, 0);
  choose(c, 1);
  plat::SendMessage(c.hWnd(), plat::WM_CHAR, 13, 0);
  EXPECT_EQ(writtenValues(), (std::vector<std::int32_t>{4}));
  EXPECT_EQ(CRVH__000DtmEnumDisplayCtrl::EnumDisplayProbe::shownState(c), 16) << "writing";
  ASSERT_TRUE(manager->finishProcessing(true));
  EXPECT_EQ(CRVH__000DtmEnumDisplayCtrl::EnumDisplayProbe::shownState(c), 12);
  EXPECT_EQ(CRVH__000DtmEnumDisplayCtrl::EnumDisplayProbe::shownValue(c), 4);
  EXPECT_EQ(comboSelection(c), 1);
}

TEST_F(EnumControl, AReadOnlyVariableShowsItsButtonsInDisplayMode) {
  use(guixml::TYPE_DD_ENUM8, {{"mA", 1}, {"ms", 4}}, 0, guixml::kREADONLY);
  Ctrl& c = bound(contract::CONTROL_RADIO);
  ASSERT_EQ(CRVH__000DtmEnumDisplayCtrl::EnumDisplayProbe::buttons(c).size(), 2u);
  c.Update(0, Variant(std::int32_t{4}));
  for (const auto& b : CRVH__000DtmEnumDisplayCtrl::EnumDisplayProbe::buttons(c))
    EXPECT_TRUE(b->isText());
  // Each item's text stands beside its quiet button, above it.
  for (std::size_t i = 0; i < CRVH__000DtmEnumDisplayCtrl::EnumDisplayProbe::buttons(c).size();
       ++i) {
    const plat::HWND text =
        CRVH__000DtmEnumDisplayCtrl::EnumDisplayProbe::buttons(c)[i]->companion().m_hWnd;
    ASSERT_TRUE(text) << i;
    EXPECT_NE(plat::GetWindowText(text).find(i == 0 ? "mA" : "ms"), std::string::npos);
    EXPECT_TRUE(plat::IsWindowVisible(text));
    plat::RECT at, button;
    plat::GetWindowRectInParent(text, &at);
    plat::GetWindowRectInParent(
        CRVH__000DtmEnumDisplayCtrl::EnumDisplayProbe::buttons(c)[i]->m_hWnd, &button);
    EXPECT_EQ(at.left, button.left + 20);
    EXPECT_EQ(at.top, button.top + 3);
    EXPECT_EQ(at.right, button.right) << "the text runs to the value's right edge";
  }
  EXPECT_TRUE(checked(c, 1));
  ui.click(CRVH__000DtmEnumDisplayCtrl::EnumDisplayProbe::buttons(c)[0]->m_hWnd);
  plat::SendMessage(c.hWnd(), plat::WM_CHAR, 13, 0);
  EXPECT_TRUE(writtenValues().empty()) << "a read-only variable is never written";
}

TEST_F(EnumControl, AClickOnARadioButtonWritesAtOnceOnlyWithoutConfirmation) {
  for (const bool confirmation : {true, false}) {
    SCOPED_TRACE(confirmation);
    manager->clearCalls();
    Ctrl& c = bound(contract::CONTROL_RADIO, confirmation);
    c.Update(0, Variant(std::int32_t{1}));
    const std::size_t before = manager->written().size();
    ui.click(CRVH__000DtmEnumDisplayCtrl::EnumDisplayProbe::buttons(c)[2]->m_hWnd);
    EXPECT_TRUE(CRVH__000DtmEnumDisplayCtrl::EnumDisplayProbe::modified(c));
    EXPECT_EQ(manager->written().size() - before, confirmation ? 0u : 1u);
    if (!confirmation) EXPECT_EQ(manager->written().back().toI4(), 7);
  }
}

TEST_F(EnumControl, ALetterJumpsToTheNextItemBeginningWithItAndWrapsRound) {
  use(guixml::TYPE_DD_ENUM8, {{"mA", 1}, {"ms", 4}, {"V", 7}});
  Ctrl& c = bound(contract::CONTROL_COMBO);
  c.Update(0, Variant(std::int32_t{7}));
  std::vector<std::int32_t> seen;
  for (int i = 0; i < 3; ++i) {
    plat::SendMessage(c.hWnd(), plat::WM_CHAR, 'm', 0);
    seen.push_back(comboSelection(c));
  }
  EXPECT_EQ(seen, (std::vector<std::int32_t>{0, 1, 0}));
  EXPECT_TRUE(CRVH__000DtmEnumDisplayCtrl::EnumDisplayProbe::modified(c));
}

TEST_F(EnumControl, ArrowKeysMoveTheCheckBetweenRadioButtonsAndStopAtTheEnds) {
  Ctrl& c = bound(contract::CONTROL_RADIO);
  ASSERT_EQ(CRVH__000DtmEnumDisplayCtrl::EnumDisplayProbe::buttons(c).size(), 3u);
  c.Update(0, Variant(std::int32_t{1}));
  EXPECT_TRUE(checked(c, 0));
  std::vector<int> at;
  for (const int vk : {plat::VK_DOWN, plat::VK_RIGHT, plat::VK_DOWN, plat::VK_UP}) {
    plat::SendMessage(c.hWnd(), plat::WM_KEYDOWN, static_cast<plat::WPARAM>(vk), 0);
    for (std::size_t n = 0; n < 3; ++n)
      if (checked(c, n)) at.push_back(static_cast<int>(n));
  }
  EXPECT_EQ(at, (std::vector<int>{1, 2, 2, 1}));
  EXPECT_EQ(plat::GetFocus(), CRVH__000DtmEnumDisplayCtrl::EnumDisplayProbe::buttons(c)[1]->m_hWnd);
  // Pressed where the user presses them: on the focused button.
  ui.key(plat::VK_DOWN);
  EXPECT_TRUE(checked(c, 2));
  EXPECT_EQ(plat::GetFocus(), CRVH__000DtmEnumDisplayCtrl::EnumDisplayProbe::buttons(c)[2]->m_hWnd);
  ui.key(plat::VK_DOWN);
  EXPECT_TRUE(checked(c, 2)) << "the last button keeps the check";
  ui.key(plat::VK_UP);
  EXPECT_TRUE(checked(c, 1));
  EXPECT_FALSE(checked(c, 2));
}

TEST_F(EnumControl, ValidItemsRefillTheButtonsUnlessTheSelectionIsModified) {
  use(guixml::TYPE_DD_ENUM8, {{"mA", 1}, {"ms", 4}, {"V", 7}}, 1);
  Ctrl& c = bound(contract::CONTROL_RADIO);
  Variant valid = Variant::array(plat::VT_I4, 0, 2);
  valid.arrayForWrite().put(0, Variant(std::int32_t{1}));
  valid.arrayForWrite().put(1, Variant(std::int32_t{4}));
  EXPECT_EQ(c.SetValidEnumItems(valid), S_OK);
  ASSERT_EQ(CRVH__000DtmEnumDisplayCtrl::EnumDisplayProbe::buttons(c).size(), 2u);
  EXPECT_EQ(CRVH__000DtmEnumDisplayCtrl::EnumDisplayProbe::buttons(c)[1]->caption(), " ms");
  plat::SendMessage(c.hWnd(), plat::WM_KEYDOWN, plat::VK_DOWN, 0);  // modified
  EXPECT_EQ(c.SetValidEnumItems(valid), plat::S_FALSE);
}

TEST_F(EnumControl, FixedAnswersAndTheReadOnlyDisplay) {
  use(guixml::TYPE_DD_ENUM8, {{"mA", 1}, {"ms", 4}}, 0, guixml::kREADONLY);
  Ctrl& c = bound(contract::CONTROL_COMBO);
  EXPECT_EQ(c.SetText("x"), plat::E_FAIL);
  std::int32_t h = 5;
  EXPECT_EQ(c.GetPossibleCursorWindow(&h), plat::E_FAIL);
  EXPECT_EQ(h, 0);
  c.Update(0, Variant(std::int32_t{4}));
  EXPECT_TRUE(plat::IsWindowVisible(c.item(impl::kReadOnlyItem)));
  EXPECT_EQ(plat::GetWindowText(c.item(impl::kReadOnlyItem)), " ms");
}

}  // namespace

namespace {

// The four presentations rendered (a PNG kept for review in GUIFW_PNG_DIR when it is set).
TEST_F(EnumControl, TheChoicesRender) {
  use(guixml::TYPE_DD_BIT_ENUM8, {{"High", 1}, {"Low", 2}, {"Fault", 4}});
  Ctrl& combo = bound(contract::CONTROL_COMBO);
  Ctrl& list = bound(contract::CONTROL_LIST);
  Ctrl& radio = bound(contract::CONTROL_RADIO);
  Ctrl& check = bound(contract::CONTROL_CHECKBOX);
  for (Ctrl* c : {&combo, &list, &radio, &check}) {
    c->SetState(Variant(std::int32_t{12}));
    c->Update(0, Variant(std::int32_t{2}));
  }
  check.Update(0, Variant(std::int32_t{5}));
  ui.pump();
  const char* dir = std::getenv("GUIFW_PNG_DIR");
  testing_support::TempFolder folder;
  const std::string path = std::string(dir ? dir : folder.path().c_str()) + "/enum_display.png";
  ui.renderPng(form.hWnd(), path);
  std::ifstream png(path, std::ios::binary);
  EXPECT_TRUE(png.good());
  EXPECT_EQ(plat::GetWindowText(combo.item(impl::kComboItem)), " Low");
  EXPECT_EQ(
      (std::vector<std::int32_t>{CRVH__000DtmEnumDisplayCtrl::EnumDisplayProbe::shownState(combo),
                                 CRVH__000DtmEnumDisplayCtrl::EnumDisplayProbe::shownState(list),
                                 CRVH__000DtmEnumDisplayCtrl::EnumDisplayProbe::shownState(radio)}),
      (std::vector<std::int32_t>{12, 12, 12}));
  EXPECT_TRUE(plat::IsWindowVisible(list.item(impl::kListItem)));
  EXPECT_TRUE(plat::IsWindowVisible(
      CRVH__000DtmEnumDisplayCtrl::EnumDisplayProbe::buttons(radio)[2]->m_hWnd));
}

}  // namespace
