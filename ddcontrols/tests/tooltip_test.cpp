#include <gtest/gtest.h>

#include <fstream>

#include "ddcontrols/controls.h"
#include "ddcontrols/src/tooltip_control.h"
#include "ddcontrols/tests/control_fixture.h"
#include "platform/dispatch/dispatch.h"
#include "testing/error_of.h"
#include "testing/temp_folder.h"

using namespace VXRControls;
using testing_support::raised;

namespace {

class ToolTipTest : public controls_fixture::HostedControlsTest {
 protected:
  plat::ComPtr<_VXRToolTip> addTip(std::string_view name, bool shown = true) {
    const plat::RECT place{10, 10, 210, 110};
    plat::AddOptions options;
    options.place = &place;
    plat::IHostedControl* c = host().Add(kToolTipProgId, name, options);
    if (shown) host().Visible(name, true);
    ui.pump();
    return plat::query<_VXRToolTip>(c);
  }
  // The tooltip's own constituents (its text pane).
  plat::ControlHost& inside(std::string_view name) {
    return static_cast<VXRToolTip*>(static_cast<plat::UserControl*>(host().Item(name)))->Controls();
  }
  plat::HWND paneOf(std::string_view name) { return inside(name).windowOf("rtfInfo"); }
};

}  // namespace

TEST_F(ToolTipTest, EscapeClosesAndThePaneNeverSeesIt) {
  auto tip = addTip("Tip");
  int closes = 0, paneKeys = 0;
  host().setHandler("Tip", "TTClose", [&](std::span<plat::Variant>) { ++closes; });
  inside("Tip").setHandler("rtfInfo", "KeyDown", [&](std::span<plat::Variant> args) {
    paneKeys += args[0].toI4() != plat::VK_SHIFT && args[0].toI4() != plat::VK_CONTROL;
  });
  plat::SetFocus(paneOf("Tip"));
  ui.pump();
  ui.key('A');
  EXPECT_EQ(paneKeys, 1) << "another key reaches the pane";
  struct Case {
    const char* name;
    int shift;
    int closes, paneKeys;
  };
  const Case cases[] = {{"Escape", 0, 1, 0}, {"Shift+Escape", 1, 0, 1}, {"Ctrl+Escape", 2, 0, 1}};
  for (const Case& c : cases) {
    closes = paneKeys = 0;
    ui.key(plat::VK_ESCAPE, c.shift);
    EXPECT_EQ(closes, c.closes) << c.name;
    EXPECT_EQ(paneKeys, c.paneKeys) << c.name;
  }
}

TEST_F(ToolTipTest, AddTextAppendsOrInsertsAtThePositionGiven) {
  auto tip = addTip("Tip");
  tip->AddText("middle");
  tip->AddText(" end");
  tip->AddText("start ", plat::Variant(std::int32_t{0}));
  EXPECT_EQ(tip->Text(), "start middle end");
}

TEST_F(ToolTipTest, RtfReplaceEscapesPlaceholderAndValue) {
  auto tip = addTip("Tip");
  struct Case {
    const char* name;
    std::string text, variable, value, result;
  };
  const Case cases[] = {
      {"braces and a backslash", "a \\{name\\} b \\{name\\}", "{name}", "C:\\x",
       "a C:\\\\x b C:\\\\x"},
      {"the unescaped form is no match", "a {name} b", "{name}", "v", "a {name} b"},
      {"plain", "Value: %V%.", "%V%", "12 {mA}", "Value: 12 \\{mA\\}."},
      {"case counts", "%v%", "%V%", "x", "%v%"},
  };
  for (const Case& c : cases) {
    std::string text = c.text;
    tip->RTFReplace(text, c.variable, c.value);
    EXPECT_EQ(text, c.result) << c.name;
  }
}

TEST_F(ToolTipTest, TextAddedBeforeTheFirstShowAppearsWholeThen) {
  auto tip = addTip("Tip", false);
  tip->AddText("Line one\r\nLine two");
  const plat::HWND pane = paneOf("Tip");
  EXPECT_FALSE(plat::GetWindowLongPtr(pane, plat::GWL_STYLE) & plat::WS_VISIBLE);
  EXPECT_FALSE(tip->Redraw());
  host().Visible("Tip", true);
  ui.pump();
  EXPECT_TRUE(tip->Redraw());
  EXPECT_TRUE(plat::IsWindowVisible(pane));
  EXPECT_EQ(tip->Text(), "Line one\r\nLine two");
  savePng(form.hWnd(), "tooltip_first_show");
}

TEST_F(ToolTipTest, ThePaneFillsTheControlAndScrollsOnlyALongText) {
  auto tip = addTip("Tip");
  const plat::HWND pane = paneOf("Tip");
  plat::RECT paneRect, tipRect;
  plat::GetWindowRect(pane, &paneRect);
  plat::GetWindowRect(tip->hWnd(), &tipRect);
  EXPECT_EQ(paneRect, tipRect);
  const auto scrolls = [&] {
    return (plat::GetWindowLongPtr(pane, plat::GWL_STYLE) & plat::WS_VSCROLL) != 0;
  };
  tip->AddText("A short help text.");
  EXPECT_FALSE(scrolls());
  for (int i = 0; i < 10; ++i) tip->AddText("\r\nOne more line of help");
  EXPECT_TRUE(scrolls()) << "ten lines of 13 pixels are taller than 100";
  tip->Text("Short again");
  EXPECT_FALSE(scrolls());
  host().Move("Tip", 10 * 15, 10 * 15, 300 * 15, 200 * 15);
  plat::GetWindowRect(pane, &paneRect);
  plat::GetWindowRect(tip->hWnd(), &tipRect);
  EXPECT_EQ(paneRect, tipRect) << "a resize takes the pane along";
}

TEST_F(ToolTipTest, TheFormattingOfHelpTextsComesBackFromTheRtf) {
  auto tip = addTip("Tip");
  tip->FontName(plat::Variant(std::string("Arial")));
  tip->FontSize(plat::Variant(10.0));
  tip->FontBold(plat::Variant(true));
  tip->AddText("Title\r\n");
  tip->FontBold(plat::Variant(false));
  tip->FontSize(plat::Variant(8.0));
  tip->ParagraphBullet(plat::Variant(true));
  tip->ParagraphIndent(plat::Variant(std::int32_t{240}));
  tip->ParagraphHangingIndent(plat::Variant(std::int32_t{240}));
  tip->AddText("first ");
  tip->FontItalic(plat::Variant(true));
  tip->FontColor(plat::Variant(static_cast<std::int32_t>(plat::RGB(0, 0, 255))));
  tip->AddText("blue");
  const std::string rtf = tip->TextRTF();

  auto copy = addTip("Copy");
  copy->TextRTF(rtf);
  EXPECT_EQ(copy->TextRTF(), rtf) << "read back unchanged";
  EXPECT_EQ(copy->Text(), tip->Text());
  plat::ComPtr<plat::IDispatch> pane = copy->RichTextControl();
  struct Case {
    std::int32_t start, length;
    const char* attribute;
    plat::Variant value;
  };
  const Case cases[] = {
      {0, 5, "FontBold", plat::Variant(true)},
      {0, 5, "FontSize", plat::Variant(10.0)},
      {0, 5, "FontName", plat::Variant(std::string("Arial"))},
      {7, 5, "FontBold", plat::Variant(false)},
      {7, 5, "ParagraphBullet", plat::Variant(true)},
      {7, 5, "ParagraphHangingIndent", plat::Variant(std::int32_t{240})},
      {7, 5, "FontItalic", plat::Variant(false)},
      {13, 4, "FontItalic", plat::Variant(true)},
      {13, 4, "FontColor", plat::Variant(static_cast<std::int32_t>(plat::RGB(0, 0, 255)))},
  };
  for (const Case& c : cases) {
    plat::putProperty(pane.get(), "SelStart", plat::Variant(c.start));
    plat::putProperty(pane.get(), "SelLength", plat::Variant(c.length));
    const plat::Variant got = plat::getProperty(copy.get(), c.attribute);
    EXPECT_EQ(got.toText(), c.value.toText()) << c.attribute << " at " << c.start;
  }
  savePng(host().windowOf("Tip"), "tooltip_help_text");
}

TEST_F(ToolTipTest, AFileReadsWholeFromTheAnsiCodePageAndAMissingOneGivesNothing) {
  auto tip = addTip("Tip");
  testing_support::TempFolder folder;
  const std::string path = folder.path() + "/help.txt";
  std::ofstream(path, std::ios::binary) << "caf\xE9\r\n\x80 5";
  EXPECT_EQ(tip->GetFileAsString(path), "caf\xC3\xA9\r\n\xE2\x82\xAC 5");
  EXPECT_EQ(tip->GetFileAsString(folder.path() + "/missing.txt"), "");
  EXPECT_EQ(tip->GetFileAsString(folder.path()), "") << "a folder cannot be read";
}

TEST_F(ToolTipTest, LateBoundMembersAnswerByNameAndIdentifier) {
  auto tip = addTip("Tip");
  plat::invokeById(tip.get(), 0x60030000 + 19, plat::DISPATCH_METHOD,
                   {plat::Variant(std::string("late"))});
  EXPECT_EQ(plat::getProperty(tip.get(), "Text").toText(), "late");
  plat::putProperty(tip.get(), "RelatedControl", plat::Variant(std::int32_t{4}));
  EXPECT_EQ(tip->RelatedControl().toI4(), 4);
  EXPECT_EQ(plat::invokeById(tip.get(), 0x60030000 + 21, plat::DISPATCH_PROPERTYGET).toI4(),
            static_cast<std::int32_t>(tip->hWnd()));
}

TEST_F(ToolTipTest, RedrawIsRunTimeOnly) {
  auto designed = plat::query<_VXRToolTip>(ui.hostInDesignMode(kToolTipProgId));
  const plat::ComError write = raised([&] { designed->Redraw(false); });
  EXPECT_EQ(write.number(), 383);
  EXPECT_EQ(write.source(), "VXRToolTip");
  EXPECT_EQ(raised([&] { designed->Redraw(); }).number(), 394);
}
