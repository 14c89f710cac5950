// The base display control as a test row built on it uses it, hosted in a form: the layout
// numbers, the handling, the state forms with their tooltip, the asynchronous status, the
// members it answers, the default font of a library, the variable-name switch and the order in
// which a row lets its parts go.
#include "guifw/base/base_display_ctrl.h"

#include "guifw/base/fuzz/state_entry.h"
#include "guifw/base/tests/row_fixture.h"
#include "platform/draw/gdi.h"
#include "platform/ui/system_values.h"
#include "testing/corpus_replay.h"
#include "testing/doubles/scripted_gui_xml_model.h"
#include "testing/registry_values.h"
#include "testing/temp_registry.h"

namespace {

using namespace guifw_row_testing;
using GuiFrameworkBase::CBaseDisplayCtrl;
using plat::E_POINTER;
using plat::S_FALSE;
using testing_support::ScriptedGuiXmlModel;

Variant stateList(std::vector<Variant> elements, std::int32_t lower = 0) {
  Variant out =
      Variant::array(plat::VT_VARIANT, lower, static_cast<std::uint32_t>(elements.size()));
  for (std::size_t i = 0; i < elements.size(); ++i)
    out.arrayForWrite().put(lower + static_cast<std::int32_t>(i), elements[i]);
  return out;
}

// The display dialog as a row sees it: RestoreFocus recorded, and what a row still holds when
// the dialog's last reference goes.
class RecordingDisplayDlg final : public plat::Implements<contract::IBaseDisplayDlg> {
 public:
  std::vector<std::int32_t> restored;
  std::function<void()> onGone;
  ~RecordingDisplayDlg() override {
    if (onGone) onGone();
  }
  HRESULT SetValidity(std::string_view, const Variant&) override { return S_OK; }
  HRESULT UpdateMenuItems(const Variant&) override { return S_OK; }
  HRESULT SetHandling(std::string_view, const Variant&) override { return S_OK; }
  HRESULT LayoutDisplay() override { return S_OK; }
  HRESULT RestoreFocus(std::int32_t h) override {
    restored.push_back(h);
    return S_OK;
  }
  HRESULT SetMenuItemsExt(const Variant&) override { return S_OK; }
  HRESULT SetType(std::int32_t, std::int32_t) override { return S_OK; }
};

// An object that fails the question for the display dialog's interface.
class RefusingObject final : public plat::Implements<contract::IBaseRange> {
 public:
  HRESULT QueryInterface(const plat::Iid& iid, void** out) override {
    if (iid == contract::IBaseDisplayDlg::iid) {
      *out = nullptr;
      return plat::E_UNEXPECTED;
    }
    return Implements::QueryInterface(iid, out);
  }
  HRESULT SetRange(const Variant&) override { return S_OK; }
};

plat::Unknown* asModel(const plat::ComPtr<ScriptedGuiXmlModel>& model) {
  return static_cast<guixml::IGuiXmlModel*>(model.get());
}

class BaseDisplayRow : public RowFixture {
 protected:
  plat::ComPtr<ScriptedGuiXmlModel> labelledModel() {
    auto model = plat::makeObject<ScriptedGuiXmlModel>();
    model->guiLabels["toolInfoStateErrorText"] = "Error: ";
    model->guiLabels["toolInfoStateErrorCode"] = "Error code: ";
    return model;
  }
};

TEST_F(BaseDisplayRow, RowLayoutCutsTheControlWidthAndPutsTheIconBeforeTheUnit) {
  TestRowControl& row = addRow("Row");
  EXPECT_EQ(CRVH__000DtmBaseDisplayCtrl::CKWDtmBase::GetDefIcondx(), 16)
      << "the icon window's width, raised at the dialog's start";
  struct Case {
    std::int32_t label, control, unit;
    std::int32_t controlX, unitX, width;
  };
  const Case cases[] = {
      {100, 2500, 30, 120, 2147, 2177},  // the control cut to 2000
      {100, 2000, 30, 120, 2147, 2177},
      {100, 50, 30, 120, 197, 227},
      {0, -5, 0, 20, 42, 42},  // no lower bound
  };
  for (const Case& c : cases) {
    std::int32_t x = 0, u = 0, w = 0;
    EXPECT_EQ(row.CalculateLayout(c.label, c.control, c.unit, &x, &u, &w), S_OK);
    EXPECT_EQ((std::vector<std::int32_t>{x, u, w}),
              (std::vector<std::int32_t>{c.controlX, c.unitX, c.width}))
        << c.label << " " << c.control << " " << c.unit;
  }
  std::int32_t x = 0, u = 0;
  EXPECT_EQ(row.CalculateLayout(1, 1, 1, &x, &u, nullptr), E_POINTER);
  std::int32_t l = 0, c = 0, un = -1, h = 0;
  EXPECT_EQ(CBaseDisplayCtrl::GetMinDimension(&l, &c, &un, &h), 1);
  EXPECT_EQ((std::vector<std::int32_t>{l, c, un, h}), (std::vector<std::int32_t>{30, 80, 0, 18}));
}

TEST_F(BaseDisplayRow, HandlingFollowsTheWriteAndReadBitsAndTheReadOnlyDisplayCondition) {
  TestRowControl& row = addRow("Row");
  EXPECT_EQ(row.GetHandlingFlag(), guixml::kREADWRITE) << "at first";
  struct Case {
    Variant handling;
    guixml::HandlingType expected;
  };
  const Case cases[] = {
      {Variant(std::uint32_t{3}), guixml::kREADWRITE},
      {Variant(std::uint32_t{2}), guixml::kWRITEONLY},
      {Variant(std::uint32_t{1}), guixml::kREADONLY},
      {Variant(std::uint32_t{0}), guixml::kREADONLY},
      {Variant(7), guixml::kREADWRITE},
      {Variant("2"), guixml::kWRITEONLY},
      {Variant("none"), guixml::kREADONLY},  // no number: counts as 0
      {Variant(), guixml::kREADONLY},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(row.SetHandlingType(c.handling), S_OK);
    EXPECT_EQ(row.GetHandlingFlag(), c.expected) << c.handling.toText();
  }
  row.SetHandlingType(Variant(std::uint32_t{3}));
  row.SetDisplayInfo(guixml::kDISPLAYREADONLY, "right", "fmt");
  EXPECT_EQ(row.GetHandlingFlag(), guixml::kREADONLY);
  EXPECT_EQ(row.m_strAlignment + "|" + row.m_strFormatControl, "right|fmt");
  row.SetDisplayInfo(guixml::kDISPLAYOFFLINE, "", "");
  EXPECT_EQ(row.GetHandlingFlag(), guixml::kREADWRITE);
}

TEST_F(BaseDisplayRow, AStateIsANumberOrAListOfStateCodeAndTextThatMakesTheStateTooltip) {
  TestRowControl& row = addRow("Row");
  auto model = labelledModel();
  row.SetGuiModel(asModel(model));
  row.m_stateTooltip.SetTooltipText("kept");
  struct Case {
    const char* what;
    Variant state;
    std::int32_t shown;
    std::string tooltip;
  };
  plat::Variant twoDimensional = Variant::array2(plat::VT_VARIANT, 0, 3, 0, 1);
  const Case cases[] = {
      {"a number", Variant(5), 5, "kept"},
      {"two elements", stateList({Variant(4), Variant(7)}), 1, "kept"},
      {"a text", Variant("5"), 1, "kept"},
      {"a list of two dimensions", twoDimensional, 1, "kept"},
      {"a list from index 1", stateList({Variant(4), Variant(3), Variant("x")}, 1), 1, "kept"},
      {"an error", stateList({Variant(1), Variant(12), Variant("Fault")}), 1,
       "Error: Fault\r\nError code: 12"},
      {"no error code", stateList({Variant(4), Variant(0), Variant("Fault")}), 4, ""},
      {"more elements", stateList({Variant(14), Variant(-3), Variant("Hot"), Variant(9)}), 14,
       "Error: Hot\r\nError code: -3"},
      {"numbers as texts", stateList({Variant("8"), Variant("2"), Variant(3.5)}), 8,
       "Error: 3.5\r\nError code: 2"},
      {"values that do not convert", stateList({Variant("x"), Variant(), Variant("T")}), 0, ""},
      {"a language part", stateList({Variant(1), Variant(5), Variant("Fault|de|Fehler")}), 1,
       "Error: Fault\r\nError code: 5"},
  };
  for (const Case& c : cases) {
    row.m_stateTooltip.SetTooltipText(c.tooltip == "kept" ? "kept" : "before");
    EXPECT_EQ(row.SetState(c.state), S_OK);
    EXPECT_EQ(row.m_stateIcon.GetState(), c.shown) << c.what;
    EXPECT_EQ(row.m_stateTooltip.text(), c.tooltip) << c.what;
  }
  // The parameter information's language localises the text; without it English.
  row.m_info.m_strLanguage = "de";
  row.SetState(stateList({Variant(1), Variant(5), Variant("Fault|de|Fehler")}));
  EXPECT_EQ(row.m_stateTooltip.text(), "Error: Fehler\r\nError code: 5");
  row.ParseState(nullptr, stateList({Variant(1), Variant(5), Variant("Fault|de|Fehler")}));
  EXPECT_EQ(row.m_stateTooltip.text(), "Error: Fault\r\nError code: 5");
  // Without a model the labels are empty.
  row.SetGuiModel(nullptr);
  row.SetState(stateList({Variant(1), Variant(12), Variant("Fault")}));
  EXPECT_EQ(row.m_stateTooltip.text(), "Fault\r\n12");
}

TEST_F(BaseDisplayRow, GuiLabelsAreEmptyWithoutAModelOrWhenTheModelFails) {
  TestRowControl& row = addRow("Row");
  EXPECT_EQ(row.GetGuiLabel("toolInfoPressEnter"), "") << "no model";
  auto model = labelledModel();
  model->guiLabels["toolInfoPressEnter"] = "Press Enter to confirm";
  row.SetGuiModel(asModel(model));
  EXPECT_EQ(row.GetGuiLabel("toolInfoPressEnter"), "Press Enter to confirm");
  EXPECT_EQ(row.GetGuiLabel("unknownLabel"), "") << "the model has no text";
  model->answer("GetGuiLabel", plat::E_FAIL, "broken");
  EXPECT_EQ(row.GetGuiLabel("toolInfoPressEnter"), "");
  plat::ComPtr<ScriptedGuiXmlModel> none;
  row.SetGuiModel(plat::makeObject<RecordingDisplayDlg>().get());
  EXPECT_EQ(row.GetGuiModel(), nullptr) << "an object without the model's interface";
}

TEST_F(BaseDisplayRow, TheAsynchronousStatusTellsUnderWayFailedOrSucceeded) {
  TestRowControl& row = addRow("Row");
  using sdk::enumSDKAsyncStatus;
  struct Step {
    std::optional<Variant> result;  // SetAsyncResult first
    enumSDKAsyncStatus status;
    std::int32_t answer;
  };
  struct Case {
    const char* what;
    std::vector<Step> steps;
  };
  const Case cases[] = {
      {"done with a true result", {{Variant(true), sdk::sdkASDone, 2}}},
      {"initialized clears the result",
       {{Variant(true), sdk::sdkASInitialized, 0}, {std::nullopt, sdk::sdkASDone, 1}}},
      {"done synchronously", {{Variant(-1), sdk::sdkASDoneSynchronous, 2}}},
      {"done with a false result", {{Variant(false), sdk::sdkASDone, 1}}},
      {"a result that does not convert", {{Variant("maybe"), sdk::sdkASDone, 1}}},
      {"a number as result", {{Variant(5), sdk::sdkASDone, 2}}},
      {"an error", {{Variant(true), sdk::sdkASError, 1}}},
      {"broken by the caller", {{Variant(true), sdk::sdkASBreakByCaller, 1}}},
      {"broken by the callee", {{Variant(true), sdk::sdkASBreakByCallee, 1}}},
      {"running", {{Variant(true), sdk::sdkASRunning, 0}}},
  };
  for (const Case& c : cases) {
    for (const Step& s : c.steps) {
      if (s.result) row.SetAsyncResult(*s.result);
      EXPECT_EQ(row.SetAsyncStatus(s.status), s.answer) << c.what;
      enumSDKAsyncStatus stored{};
      row.get_Status(&stored);
      EXPECT_EQ(stored, s.status) << c.what;
    }
  }
  // The stored result as a truth value, true as -1.
  row.SetAsyncResult(Variant(7));
  EXPECT_EQ(row.m_bResult, -1);
  Variant result;
  EXPECT_EQ(row.get_Result(&result), S_OK);
  EXPECT_EQ(result.vt(), plat::VT_BOOL);
  EXPECT_EQ(result.boolValue(), plat::VARIANT_TRUE);
  row.SetAsyncResult(Variant(0));
  row.GetAsyncResult(&result);
  EXPECT_EQ(result.boolValue(), plat::VARIANT_FALSE);
  row.GetAsyncResult(nullptr);
  // The control's own put members end in the base.
  auto status = plat::query<sdk::ISDKAsyncStatus>(static_cast<contract::IBaseDisplayCtrl*>(&row));
  status->put_Result(Variant(true));
  status->put_Status(sdk::sdkASDone);
  EXPECT_EQ(row.record.back(), "Status 2");
}

TEST_F(BaseDisplayRow, TheMembersTheBaseAnswers) {
  TestRowControl& row = addRow("Row");
  auto* face = static_cast<contract::IBaseDisplayCtrl*>(&row);
  face->SetType(guixml::PAR_VARIABLE, guixml::TYPE_DD_FLOAT, contract::CONTROL_EDIT);
  std::int32_t p = 0, v = 0, c = 0;
  EXPECT_EQ(face->GetType(&p, &v, &c), S_OK);
  EXPECT_EQ((std::vector<std::int32_t>{p, v, c}),
            (std::vector<std::int32_t>{guixml::PAR_VARIABLE, guixml::TYPE_DD_FLOAT,
                                       contract::CONTROL_EDIT}));
  row.setExtent(plat::SIZE{10, 10});
  std::int32_t dx = 0, dy = 0;
  EXPECT_EQ(face->GetSize(&dx, &dy), S_OK);
  EXPECT_EQ((plat::SIZE{dx, dy}), (plat::SIZE{240, 23})) << "the template in pixels";
  EXPECT_EQ(row.extent(), (plat::SIZE{240, 23})) << "which becomes the extent";
  EXPECT_EQ(face->SetSize(1, 1), S_OK);
  EXPECT_EQ(row.extent(), (plat::SIZE{240, 23}));

  // Every out-pointer the base fills.
  std::string text;
  sdk::enumSDKAsyncStatus status{};
  auto* async = static_cast<sdk::ISDKAsyncStatus*>(&row);
  const std::pair<const char*, HRESULT> nulls[] = {
      {"GetType", face->GetType(nullptr, &v, &c)},
      {"GetSize", face->GetSize(&dx, nullptr)},
      {"OwnerData", async->get_OwnerData(nullptr)},
      {"WorkerData", async->get_WorkerData(nullptr)},
      {"ErrorInformation", async->get_ErrorInformation(nullptr)},
      {"Status", async->get_Status(nullptr)},
      {"Result", async->get_Result(nullptr)},
  };
  for (const auto& [member, answer] : nulls) EXPECT_EQ(answer, E_POINTER) << member;

  // The status object's data, as copies.
  async->put_OwnerData(Variant("owner"));
  async->put_WorkerData(Variant(42));
  async->put_ErrorInformation("went wrong");
  Variant owner, worker;
  async->get_OwnerData(&owner);
  async->get_WorkerData(&worker);
  async->get_ErrorInformation(&text);
  EXPECT_EQ(owner.toText() + "|" + worker.toText() + "|" + text, "owner|42|went wrong");
  async->put_ErrorInformation("");
  async->get_ErrorInformation(&text);
  EXPECT_EQ(text, "");
  (void)status;

  // The extended valid items go to the control's own member.
  auto* attributes = static_cast<contract::IBaseAttributes*>(&row);
  EXPECT_EQ(attributes->SetExtValidEnumItems(Variant::array(plat::VT_I4, 0, 0)), S_OK);
  EXPECT_EQ(row.record, std::vector<std::string>{"SetValidEnumItems 8195"});
}

TEST_F(BaseDisplayRow, DisplayShowsTheRowWithoutActivatingIt) {
  TestRowControl& row = addRow("Row");
  plat::ShowWindow(row.hWnd(), plat::SW_HIDE);
  const plat::HWND before = plat::GetFocus();
  EXPECT_EQ(static_cast<contract::IBaseDisplayCtrl*>(&row)->Display(), S_OK);
  EXPECT_TRUE(plat::IsWindowVisible(row.hWnd()));
  EXPECT_EQ(plat::GetFocus(), before);
}

TEST_F(BaseDisplayRow, TheFocusIsToldToTheDisplayDialogAndTheCommandWindow) {
  TestRowControl& row = addRow("Row");
  const plat::HWND command = recorderWindow();
  const plat::HWND edit = row.item(kValueItem);
  auto* face = static_cast<contract::IBaseDisplayCtrl*>(&row);
  EXPECT_EQ(face->SetCmdHandler(static_cast<std::int32_t>(command)), S_OK);

  // An object without the dialog's interface: none held, only the command window is told.
  EXPECT_EQ(face->SetBaseDisplayDlg(plat::makeObject<RefusingObject>().get()), plat::E_UNEXPECTED)
      << "any other failure of the question is the answer";
  EXPECT_EQ(row.m_pDisplayDlg, nullptr);
  EXPECT_EQ(face->SetBaseDisplayDlg(asModel(labelledModel())), S_OK);
  EXPECT_EQ(row.m_pDisplayDlg, nullptr);
  plat::SetFocus(edit);
  ui.pump();
  ASSERT_EQ(recordedOf(GuiFrameworkBase::WM_KW_SAVELASTACTIVEWND).size(), 1u);
  EXPECT_EQ(recordedOf(GuiFrameworkBase::WM_KW_SAVELASTACTIVEWND)[0].wParam, 0u);
  EXPECT_EQ(recordedOf(GuiFrameworkBase::WM_KW_SAVELASTACTIVEWND)[0].lParam,
            static_cast<plat::LPARAM>(edit));

  // With a display dialog: RestoreFocus first, then the command window.
  auto dialog = plat::makeObject<RecordingDisplayDlg>();
  EXPECT_EQ(face->SetBaseDisplayDlg(dialog.get()), S_OK);
  recorded().clear();
  row.NotifyCommandWindow(edit);
  row.NotifyCommandWindow(0);
  EXPECT_EQ(dialog->restored, std::vector<std::int32_t>{static_cast<std::int32_t>(edit)})
      << "a window of 0 is not told to the dialog";
  EXPECT_EQ(recordedOf(GuiFrameworkBase::WM_KW_SAVELASTACTIVEWND).size(), 2u);
  face->SetCmdHandler(0);
  recorded().clear();
  row.NotifyCommandWindow(edit);
  EXPECT_TRUE(recorded().empty()) << "no command window";
  EXPECT_EQ(face->SetBaseDisplayDlg(nullptr), S_OK);
  EXPECT_EQ(row.m_pDisplayDlg, nullptr) << "null lets the dialog go";
  plat::DestroyWindow(command);
}

TEST_F(BaseDisplayRow, TheRowsOfALibraryShareOneDefaultFontThatGoesWithTheLast) {
  TestRowControl& first = addRow("First");
  const std::uint32_t font = TestRowControl::library().defaultFont;
  ASSERT_NE(font, 0u);
  const std::optional<plat::FontSpec> spec = plat::fontSpecOfObject(font);
  ASSERT_TRUE(spec);
  plat::LOGFONT iconTitle;
  ASSERT_TRUE(
      plat::SystemParametersInfo(plat::SPI_GETICONTITLELOGFONT, sizeof iconTitle, &iconTitle, 0));
  EXPECT_EQ(*spec, plat::fontSpecOf(iconTitle)) << "the icon-title font";
  EXPECT_EQ(plat::SendMessage(first.item(kValueItem), plat::WM_GETFONT), font);
  TestRowControl& second = addRow("Second", {0, 30, 240, 53});
  EXPECT_EQ(TestRowControl::library().defaultFont, font) << "one font for the library";
  EXPECT_EQ(TestRowControl::library().defaultFontHolders, 2);
  EXPECT_EQ(second.GetDefaultFont(0), font);
  EXPECT_EQ(TestRowControl::library().defaultFontHolders, 2) << "a row holds it once";
  removeRow("First");
  EXPECT_TRUE(plat::fontSpecOfObject(font)) << "the second row still holds it";
  removeRow("Second");
  EXPECT_FALSE(plat::fontSpecOfObject(font)) << "deleted with the last holder";
  EXPECT_EQ(TestRowControl::library().defaultFont, 0u);
  TestRowControl& third = addRow("Third");
  EXPECT_NE(third.GetDefaultFont(0), 0u) << "made again for the next one";
}

TEST_F(BaseDisplayRow, TheVariableNameSwitchIsReadOncePerRowFromTheSettings) {
  struct Case {
    const char* value;  // the line of the .reg text, empty: no value
    std::int32_t on;
  };
  const Case cases[] = {
      {"\"ShowVariableName\"=dword:00000001", 1},
      {"\"ShowVariableName\"=dword:00000000", 0},
      {"", 0},
      {"\"ShowVariableName\"=\"1\"", 1},
      {"\"ShowVariableName\"=\"\"", 0},
      {"\"ShowVariableName\"=\"10\"", 0},  // more than four bytes
      {"\"ShowVariableName\"=hex:00,00,01", 1},
      {"\"ShowVariableName\"=hex:00,00,00,00", 0},
      {"\"ShowVariableName\"=hex:01,00,00,00,00", 0},
      {"\"showvariablename\"=dword:00000002", 1},
  };
  for (const Case& c : cases) {
    testing_support::TempRegistry registry(
        std::string("Windows Registry Editor Version 5.00\n\n"
                    "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Vexor\\EDD]\n") +
        c.value + "\n");
    TestRowControl& row = addRow("Row");
    EXPECT_EQ(row.IsShowVariableName(), c.on) << c.value;
    testing_support::setDword(plat::registry().createKey(GuiFrameworkBase::kEddKeyPath),
                              "ShowVariableName", 1 - c.on);
    EXPECT_EQ(row.IsShowVariableName(), c.on) << "read once: " << c.value;
    removeRow("Row");
  }
  testing_support::TempRegistry empty;
  EXPECT_EQ(addRow("Row").IsShowVariableName(), 0) << "no key";
}

TEST_F(BaseDisplayRow, ARangeRowKeepsTheRangesOfItsParametersTypeFamily) {
  TestRowControl& row = addRow("Row");
  EXPECT_EQ(row.m_range.m_nMaxTextLength, 8192);
  EXPECT_EQ(row.m_range.m_bOutOfRangeShown, 0);
  EXPECT_EQ(row.m_range.m_bRangesSet, 0);
  EXPECT_TRUE(row.CheckValue("300", 8192)) << "no bounds yet";
  row.m_info.m_eVarType = guixml::TYPE_DD_UINT8;
  row.SetTypeBounds(guixml::TYPE_DD_UINT8);
  EXPECT_FALSE(row.CheckValue("300", 8192)) << "beyond the type's bounds";
  Variant ranges = Variant::array(plat::VT_VARIANT, 0, 2);
  ranges.arrayForWrite().put(1, Variant(100));
  EXPECT_EQ(static_cast<contract::IBaseRange*>(&row)->SetRange(ranges), S_OK);
  EXPECT_EQ(row.m_range.m_bRangesSet, 1);
  ASSERT_EQ(row.m_range.m_ulongRanges.size(), 1u);
  EXPECT_EQ(row.m_range.m_ulongRanges[0].lower, 0u) << "an empty limit: the type's bound";
  EXPECT_EQ(row.m_range.m_ulongRanges[0].upper, 100u);
  EXPECT_EQ(row.IsInULongRanges(50), 1);
  EXPECT_EQ(row.IsInULongRanges(150), 0);
  EXPECT_TRUE(row.CheckValue("50", 8192));
  EXPECT_FALSE(row.CheckValue("150", 8192));
  EXPECT_TRUE(row.m_range.m_doubleRanges.empty() && row.m_range.m_longRanges.empty());
}

TEST_F(BaseDisplayRow, ARowLetsItsPartsGoInItsOrder) {
  TestRowControl& row = addRow("Row");
  const plat::HWND labelTip = row.m_labelTooltip.window(), stateTip = row.m_stateTooltip.window();
  ASSERT_TRUE(plat::IsWindow(labelTip) && plat::IsWindow(stateTip));
  std::uint32_t* bits = nullptr;
  const std::uint32_t bitmap = plat::CreateDIBSection(2, 2, &bits);
  row.m_stateBitmaps[3] = bitmap;
  row.SetToolTip(true, row.item(kIconItem), 10, 10, "Press Enter");
  const plat::HWND trackingTip = row.toolTipWindow();
  auto model = labelledModel();
  row.SetGuiModel(asModel(model));
  std::vector<std::string> seen;
  auto dialog = plat::makeObject<RecordingDisplayDlg>();
  dialog->onGone = [&] {
    seen.push_back(std::string("font ") +
                   (TestRowControl::library().defaultFont ? "held" : "gone"));
    seen.push_back(std::string("bitmap ") + (plat::bitmapImage(bitmap) ? "kept" : "deleted"));
    seen.push_back(std::string("tooltips ") +
                   (plat::IsWindow(labelTip) || plat::IsWindow(stateTip) ? "there" : "gone"));
    seen.push_back(std::string("images ") +
                   (TestRowControl::library().stateImages ? "there" : "gone"));
    seen.push_back(std::string("tracking tip ") + (plat::IsWindow(trackingTip) ? "there" : "gone"));
  };
  row.SetBaseDisplayDlg(dialog.get());
  dialog = nullptr;
  model = nullptr;
  removeRow("Row");
  EXPECT_EQ(seen, (std::vector<std::string>{"font gone", "bitmap deleted", "tooltips gone",
                                            "images there", "tracking tip there"}));
  EXPECT_EQ(TestRowControl::library().stateImages, 0u) << "the icon went after";
  EXPECT_FALSE(plat::IsWindow(trackingTip)) << "and the tracking tip last";
}

TEST(StateCorpus, EverySeedOfTheStateCorpusIsParsedByTheRules) {
  const std::size_t n = testing_support::replayCorpus(
      "guifw/base/fuzz/state_corpus", [](const std::uint8_t* d, std::size_t size) {
        EXPECT_TRUE(
            guifw_base_fuzz::answerState(std::string_view(reinterpret_cast<const char*>(d), size)));
      });
  EXPECT_GE(n, 10u);
}

}  // namespace
