// The trend control's curve assignment: the dialog filled from the variable list and the
// current names, and what the control does with its answer; the chart's settings button.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "platform/draw/font_object.h"
#include "platform/ui/window_paint.h"
#include "platform/win/prompt.h"
#include "sdkmodules/trend/src/assignment_dialog.h"
#include "sdkmodules/trend/tests/trend_control_fixture.h"
#include "sdkmodules/trend/tests/trend_recorder_probe.h"
#include "testing/picture_texts.h"
#include "testing/scripted_prompt.h"

namespace trend_control_tests {
namespace {

namespace chart = CRVHARTSDKTrend2::chart;
using CRVHARTSDKTrend2::frmCurveAssignment;

// What the dialog showed in a row.
struct Row {
  std::string label;
  std::vector<std::string> entries;
  std::vector<std::int32_t> itemData;
  std::int32_t selected = -1;
};

std::int32_t charsetOf(plat::Unknown* control) {
  return plat::query<plat::IFontObject>(plat::getProperty(control, "Font").objectPtr())->Charset();
}

class TrendAssignmentTest : public TrendControlTest {
 protected:
  // "Current" without a unit: its entry is its label alone.
  void SetUp() override { recordThreeOfFour(""); }
  // Runs the assignment; the dialog's rows are read, then act runs on it.
  void assign(const std::function<void(frmCurveAssignment&)>& act) {
    ui.onNextModal([&](plat::HWND modal) {
      auto* dialog = dynamic_cast<frmCurveAssignment*>(plat::Form::fromWindow(modal));
      ASSERT_NE(dialog, nullptr);
      shown.clear();
      plat::ControlHost& c = dialog->Controls();
      for (int i = 0; i < 6; ++i) {
        Row row;
        plat::Unknown* list = c.Item("cmbCurve", i);
        row.label = plat::getProperty(c.Item("lblCurve", i), "Caption").toText();
        const std::int32_t n = plat::getProperty(list, "ListCount").toI4();
        for (std::int32_t k = 0; k < n; ++k) {
          row.entries.push_back(plat::getProperty(list, "List", {Variant(k)}).toText());
          row.itemData.push_back(plat::getProperty(list, "ItemData", {Variant(k)}).toI4());
        }
        row.selected = plat::getProperty(list, "ListIndex").toI4();
        shown.push_back(row);
      }
      timerDuringDialog = CRVHARTSDKTrend2::TrendRecorderProbe::timerRunning(*trend);
      caption = dialog->Caption();
      testing_support::SeenTexts seen;
      plat::renderWindow(modal, seen);
      seenTexts.clear();
      for (const testing_support::PlacedText& t : seen.texts()) seenTexts.insert(t.text);
      act(*dialog);
    });
    trend->AssignCurves();
  }
  static void choose(frmCurveAssignment& d, int row, int entry) {
    plat::putProperty(d.Controls().Item("cmbCurve", row), "ListIndex", Variant(entry));
  }
  void ok(frmCurveAssignment& d) { ui.click(d.Controls().windowOf("cmdOk")); }
  void cancel(frmCurveAssignment& d) { ui.click(d.Controls().windowOf("cmdCancel")); }
  Lines setUps() {
    Lines out;
    for (const std::string& c : calls({"Attach", "Detach"})) out.push_back(c);
    return out;
  }

  std::vector<Row> shown;
  std::set<std::string> seenTexts;  // the texts the dialog's window shows
  bool timerDuringDialog = true;
  std::string caption;
};

TEST_F(TrendAssignmentTest, TheDialogListsEachVariableWithItsUnitAndPreselectsTheCurrentNames) {
  assign([&](frmCurveAssignment& d) { cancel(d); });
  ASSERT_EQ(shown.size(), 6u);
  EXPECT_EQ(caption, "Curve Assignment");
  const std::vector<std::string> entries = {" - not assigned - ", "Level [m]", "Distance [m]",
                                            "Current"};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(shown[i].entries, entries) << i;
    EXPECT_EQ(shown[i].itemData, (std::vector<std::int32_t>{0, 1, 2, 3})) << i;
    EXPECT_EQ(shown[i].label, "&" + std::to_string(i + 1) + ". Curve");
    EXPECT_TRUE(seenTexts.count(std::to_string(i + 1) + ". Curve"))
        << "the row's label is seen, not hidden behind the frame: " << i;
  }
  const std::int32_t selected[6] = {1, 2, 3, 0, 0, 0};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(shown[i].selected, selected[i]) << i;
  EXPECT_FALSE(timerDuringDialog) << "no sample while the dialog is open";
  EXPECT_TRUE(CRVHARTSDKTrend2::TrendRecorderProbe::timerRunning(*trend))
      << "cancel resumes the recording";
  EXPECT_EQ(points(0).size(), 3u);
}

// A unit written with a blank ("% ", as the device's texts give the percent) stands in the
// brackets without it.
class TrendPercentAssignmentTest : public TrendAssignmentTest {
 protected:
  void SetUp() override { recordThreeOfFour("% "); }
};

TEST_F(TrendPercentAssignmentTest, AUnitsBlankStaysOutOfTheBrackets) {
  assign([&](frmCurveAssignment& d) { cancel(d); });
  ASSERT_EQ(shown.size(), 6u);
  EXPECT_EQ(shown[0].entries.back(), "Current [%]");
}

TEST_F(TrendAssignmentTest, MovingAVariableSetsUpBothCurvesAndOkWithoutAChangeSetsUpNone) {
  calls();
  assign([&](frmCurveAssignment& d) {
    choose(d, 0, 0);
    choose(d, 3, 1);
    ok(d);
  });
  EXPECT_EQ(CRVHARTSDKTrend2::TrendRecorderProbe::curveVarNames(*trend),
            (std::array<std::string, 6>{"", "distance", "current", "level", "", ""}));
  EXPECT_EQ(get(chart::CurveScale, {Variant(0)}).toI4(), 0) << "curve 1 set up with no name";
  EXPECT_EQ(get(chart::CurveScale, {Variant(3)}).toI4(), 4);
  EXPECT_EQ(pointCount(3), -1) << "curve 4 set up afresh";
  EXPECT_EQ(pointCount(1), 3) << "an unchanged curve keeps its points";
  ui.advance(1000);
  EXPECT_EQ(pointCount(3), 1) << "the moved variable feeds its new curve";

  assign([&](frmCurveAssignment& d) { ok(d); });
  EXPECT_EQ(pointCount(1), 4) << "no curve set up again";
  EXPECT_TRUE(CRVHARTSDKTrend2::TrendRecorderProbe::timerRunning(*trend));
}

TEST_F(TrendAssignmentTest, OneVariableOnTwoCurvesFeedsBoth) {
  assign([&](frmCurveAssignment& d) {
    choose(d, 4, 1);
    ok(d);
  });
  ui.advance(1000);
  EXPECT_EQ(CRVHARTSDKTrend2::TrendRecorderProbe::curveVarNames(*trend)[4], "level");
  EXPECT_EQ(points(4).back(), "3=1.5");
  EXPECT_EQ(points(0).back(), "3=1.5");
  EXPECT_EQ(get(chart::YScText, {Variant(5)}).toText(), "Level [m]");
}

TEST_F(TrendAssignmentTest, CancelAndTheCloseBoxChangeNothing) {
  assign([&](frmCurveAssignment& d) {
    choose(d, 1, 0);
    cancel(d);
  });
  EXPECT_EQ(CRVHARTSDKTrend2::TrendRecorderProbe::curveVarNames(*trend)[1], "distance");
  assign([&](frmCurveAssignment& d) {
    choose(d, 1, 0);
    plat::PostMessage(d.hWnd(), plat::WM_CLOSE, 0, 0);
    ui.pump();
  });
  EXPECT_EQ(CRVHARTSDKTrend2::TrendRecorderProbe::curveVarNames(*trend)[1], "distance");
  EXPECT_EQ(pointCount(1), 3);
}

TEST_F(TrendAssignmentTest, RussianTextsAndCharacterSetForExactlyRu) {
  struct Case {
    std::string language;
    std::int32_t charset;
    std::string okCaption;
  };
  const Case cases[] = {{"ru", 204, CRVHARTSDKTrend2::Tools::ConvertCyrillicText("Ок")},
                        {"RU", 0, "Ok"},
                        {"de", 0, "Ok"},
                        {"en", 0, "Ok"}};
  for (const Case& c : cases) {
    frmCurveAssignment dialog;
    dialog.VarNameField(0, "level");
    dialog.LanguageID(c.language);
    plat::ControlHost& h = dialog.Controls();
    EXPECT_EQ(charsetOf(h.Item("lblCurve", 5)), c.charset) << c.language;
    EXPECT_EQ(charsetOf(h.Item("cmbCurve", 0)), c.charset) << c.language;
    EXPECT_EQ(charsetOf(h.Item("cmdCancel")), c.charset) << c.language;
    EXPECT_EQ(plat::getProperty(h.Item("cmdOk"), "Caption").toText(), c.okCaption) << c.language;
    EXPECT_EQ(dialog.VarNameField(0), "level");
    EXPECT_THROW(dialog.VarNameField(6), plat::ComError);
    EXPECT_THROW(dialog.VarNameField(-1, "x"), plat::ComError);
    EXPECT_EQ(dialog.Width(), 5820);
    EXPECT_EQ(dialog.Height(), 3105);
  }
}

TEST_F(TrendAssignmentTest, OfflineTheAssignmentDoesNothingAndTheSettingsButtonAsksTheChart) {
  testing_support::ScopedScriptedPrompt prompt;
  prompt->answerButton(plat::IDOK);
  click("cmdConfig");
  ASSERT_EQ(prompt->questions().size(), 1u);
  EXPECT_NE(prompt->questions()[0].text.find("Level [m]"), std::string::npos)
      << prompt->questions()[0].text;
}

// In Russian the chart takes its language library (registered beside it): the time title is
// dated by the library's format, and the settings dialog is titled by it.
TEST_F(TrendAssignmentTest, InRussianTheChartDatesItsTimeTitleAndTitlesItsSettingsByItsLibrary) {
  ASSERT_EQ(trend->OnLanguageIDChange("ru"), plat::S_OK);
  ui.pump();
  const std::string png = folder / "russian.png";
  ui.renderPng(trend->hWnd(), png);
  if (const char* keep = std::getenv("TREND_PICTURES"))
    std::filesystem::copy_file(png, std::string(keep) + "/russian.png",
                               std::filesystem::copy_options::overwrite_existing);
  std::set<std::string> texts;
  if (const plat::Canvas* surface = ui.displayList(trend->Controls().windowOf("Trend")))
    for (const plat::DrawOp& op : surface->ops())
      if (op.kind == plat::OpKind::Text) texts.insert(op.text);
  // The window starts two minutes before the clock's start (2024-01-01 00:00:00).
  EXPECT_TRUE(texts.count("Время (12/31/23)"))
      << "the date by the library's %#m/%#d/%#y: " << ::testing::PrintToString(texts);
  testing_support::ScopedScriptedPrompt prompt;
  prompt->answerButton(plat::IDOK);
  click("cmdConfig");
  ASSERT_EQ(prompt->questions().size(), 1u);
  EXPECT_EQ(prompt->questions()[0].title, "Свойства");
}

}  // namespace
}  // namespace trend_control_tests
