#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/richtext/rich_text.h"
#include "platform/ui/common_controls.h"
#include "platform/ui/intrinsic_controls.h"
#include "platform/ui/tests/intrinsic_fixture.h"
#include "testing/error_of.h"

using namespace plat;
using testing_support::errorOf;

namespace {

using ProgressRichTextTest = intrinsic_fixture::IntrinsicControlsTest;

TEST_F(ProgressRichTextTest, ProgressMessagesAnswerThePreviousPositionAndStepAround) {
  const HWND bar = add(ui::kProgressBarProgId, "bar", RECT{10, 10, 210, 30});
  EXPECT_EQ(SendMessage(bar, PBM_SETPOS, 40), 0);
  EXPECT_EQ(SendMessage(bar, PBM_SETPOS, 140), 40);  // clamped to the maximum
  EXPECT_EQ(SendMessage(bar, PBM_GETPOS), 100);
  EXPECT_EQ(SendMessage(bar, PBM_DELTAPOS, static_cast<WPARAM>(-30)), 100);
  EXPECT_EQ(SendMessage(bar, PBM_SETSTEP, 25), 10);
  EXPECT_EQ(SendMessage(bar, PBM_STEPIT), 70);
  EXPECT_EQ(SendMessage(bar, PBM_STEPIT), 95);
  EXPECT_EQ(SendMessage(bar, PBM_GETPOS), 20);  // past the maximum: again from the minimum
  SendMessage(bar, PBM_SETRANGE, 0, static_cast<LPARAM>(MAKEWPARAM(static_cast<unsigned>(-5), 5)));
  PBRANGE range;
  EXPECT_EQ(SendMessage(bar, PBM_GETRANGE, 1, reinterpret_cast<LPARAM>(&range)), -5);
  EXPECT_EQ(range.iHigh, 5);
  EXPECT_EQ(SendMessage(bar, PBM_GETPOS), 5);
  SendMessage(bar, PBM_SETRANGE32, static_cast<WPARAM>(-100000), 100000);
  EXPECT_EQ(SendMessage(bar, PBM_GETRANGE, 0, 0), 100000);
}

TEST_F(ProgressRichTextTest, ProgressValueOutsideTheRangeRaisesAndChangesNothing) {
  const HWND bar = add(ui::kProgressBarProgId, "bar", RECT{10, 10, 210, 30});
  put("bar", "Value", Variant(40.0f));
  EXPECT_EQ(errorOf([&] { put("bar", "Value", Variant(150.0f)); }), 380);
  EXPECT_EQ(errorOf([&] { put("bar", "Min", Variant(100.0f)); }), 380);
  EXPECT_EQ(errorOf([&] { put("bar", "Scrolling", Variant(std::int32_t{2})); }), 380);
  EXPECT_FLOAT_EQ(get("bar", "Value").toR4(), 40.0f);
  EXPECT_EQ(SendMessage(bar, PBM_GETPOS), 40);
  put("bar", "Max", Variant(30.0f));  // the value follows the range in
  EXPECT_EQ(SendMessage(bar, PBM_GETPOS), 30);
}

// A saved range is kept as Singles: one whose ends are apart only as Doubles holds no value as
// the bar keeps it and is refused (380, the bar not added), as a Min or Max put refuses it; a
// range the bar takes is written so that it reads back.
TEST_F(ProgressRichTextTest, ASavedProgressRangeIsTakenOnlyWhereItsSinglesHoldAValue) {
  struct Case {
    const char* name;
    double min, max;
    bool taken;
  };
  const Case cases[] = {
      {"a maximum that is 0 as a Single", 0, 7.143671195514219e-90, false},
      {"ends that are both 0 as Singles", -1e-50, 1e-50, false},
      {"ends that are one Single", 1.0, 1.00000001, false},
      {"a tiny maximum a Single holds", 0, 1e-30, true},
      {"the widest range", -2147483520.0, 2147483520.0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto saved = makePropertyBag();
    saved->Write("Min", Variant(c.min));
    saved->Write("Max", Variant(c.max));
    AddOptions options;
    options.saved = saved.get();
    if (!c.taken) {
      EXPECT_EQ(errorOf([&] { host().Add(ui::kProgressBarProgId, "bar", options); }), 380);
      EXPECT_EQ(host().Count(), 0);
      continue;
    }
    host().Add(ui::kProgressBarProgId, "bar", options);
    auto written = makePropertyBag();
    ControlPropertyBag out(written.get());
    host().Item("bar")->WriteProperties(out);
    host().Remove("bar");
    options.saved = written.get();
    EXPECT_EQ(errorOf([&] { host().Add(ui::kProgressBarProgId, "again", options); }), 0);
    EXPECT_FLOAT_EQ(get("again", "Max").toR4(), static_cast<float>(c.max));
    host().Remove("again");
  }
}

TEST_F(ProgressRichTextTest, ProgressPaintsBlocksOrASmoothBar) {
  const HWND bar = add(ui::kProgressBarProgId, "bar", RECT{10, 10, 210, 30});  // 196 x 16 inside
  const COLORREF fill = resolveColor(ui::kSelectionColor);
  auto bars = [&] {
    std::vector<RECT> out;
    for (const DrawOp& op : ui.displayList(bar)->ops())
      if (op.kind == OpKind::FillRect && op.color == fill) out.push_back(op.rect);
    return out;
  };
  struct Case {
    float value;
    bool smooth;
    std::vector<RECT> rects;
  };
  const Case cases[] = {
      {0, false, {}},
      {0, true, {}},
      {50, true, {RECT{0, 0, 98, 16}}},
      {100, true, {RECT{0, 0, 196, 16}}},
      {50,
       false,
       {RECT{0, 0, 10, 16}, RECT{12, 0, 22, 16}, RECT{24, 0, 34, 16}, RECT{36, 0, 46, 16},
        RECT{48, 0, 58, 16}, RECT{60, 0, 70, 16}, RECT{72, 0, 82, 16}, RECT{84, 0, 94, 16},
        RECT{96, 0, 106, 16}}},
  };
  for (const Case& c : cases) {
    put("bar", "Scrolling", Variant(std::int32_t{c.smooth ? 1 : 0}));
    put("bar", "Value", Variant(c.value));
    EXPECT_EQ(bars(), c.rects) << c.value << (c.smooth ? " smooth" : " blocks");
  }
  put("bar", "Scrolling", Variant(std::int32_t{0}));
  put("bar", "Value", Variant(100.0f));
  const std::vector<RECT> full = bars();
  ASSERT_EQ(full.size(), 17u);  // whole blocks, the last one cut at the end
  EXPECT_EQ(full.back(), (RECT{192, 0, 196, 16}));
}

// What the tooltip's pane does with its formatting members.
void buildTooltipText(ControlHost& host, std::string_view name) {
  const ComPtr<IDispatch> box = host.Extender(name);
  auto put = [&](std::string_view property, const Variant& v) {
    putProperty(box.get(), property, v);
  };
  put("SelStart", Variant(std::int32_t{10000000}));
  put("SelFontName", Variant("Arial"));
  put("SelFontSize", Variant(10.0));
  put("SelBold", Variant(true));
  put("SelText", Variant("Pressure\r\n"));
  put("SelBold", Variant(false));
  put("SelFontSize", Variant(8.0));
  put("SelBullet", Variant(true));
  put("SelHangingIndent", Variant(std::int32_t{240}));
  put("SelText", Variant("Upper range value\r\n"));
  put("SelBullet", Variant(false));
  put("SelHangingIndent", Variant(std::int32_t{0}));
  put("SelItalic", Variant(true));
  put("SelColor", Variant(std::int32_t{0xFF0000}));
  put("SelText", Variant("blue "));
  put("SelColor", Variant(std::int32_t{0x0000FF}));
  put("SelText", Variant("red"));
}

TEST_F(ProgressRichTextTest, TooltipFormattingGivesRtfThatReadsBackToTheSameRuns) {
  const HWND h = add(ui::kRichTextBoxProgId, "rtb", RECT{10, 10, 310, 110});
  int& changes = count("rtb", "Change");
  buildTooltipText(host(), "rtb");
  EXPECT_EQ(changes, 4);
  const RichText* model = ui::richEditModel(h);
  ASSERT_NE(model, nullptr);
  RichText read;
  read.TextRTF(get("rtb", "TextRTF").toText());
  EXPECT_EQ(read, *model);
  EXPECT_EQ(get("rtb", "Text").toText(), "Pressure\r\nUpper range value\r\nblue red");
  // Read back: the runs' formatting, Null where the selection mixes it.
  put("rtb", "SelStart", Variant(std::int32_t{0}));
  put("rtb", "SelLength", Variant(std::int32_t{8}));
  EXPECT_TRUE(get("rtb", "SelBold").toBool());
  EXPECT_DOUBLE_EQ(get("rtb", "SelFontSize").toR8(), 10.0);
  put("rtb", "SelLength", Variant(std::int32_t{12}));
  EXPECT_TRUE(get("rtb", "SelBold").isNull());
  put("rtb", "SelStart", Variant(std::int32_t{12}));
  EXPECT_TRUE(get("rtb", "SelBullet").toBool());
  EXPECT_EQ(get("rtb", "SelHangingIndent").toI4(), 240);
  // SelRTF carries a run with its formatting into another box.
  put("rtb", "SelStart", Variant(std::int32_t{29}));
  put("rtb", "SelLength", Variant(std::int32_t{4}));
  add(ui::kRichTextBoxProgId, "copy", RECT{10, 120, 310, 220});
  put("copy", "SelRTF", get("rtb", "SelRTF"));
  EXPECT_EQ(get("copy", "Text").toText(), "blue");
  put("copy", "SelStart", Variant(std::int32_t{0}));
  put("copy", "SelLength", Variant(std::int32_t{4}));
  EXPECT_EQ(get("copy", "SelColor").toI4(), 0xFF0000);
  EXPECT_TRUE(get("copy", "SelItalic").toBool());
  // RTF the model cannot read: its error, the box as it was.
  const std::string before = get("rtb", "TextRTF").toText();
  EXPECT_EQ(errorOf([&] { put("rtb", "TextRTF", Variant("{\\rtf1 {unbalanced")); }), 380);
  EXPECT_EQ(get("rtb", "TextRTF").toText(), before);
  EXPECT_EQ(changes, 4);
}

TEST_F(ProgressRichTextTest, TheCharacterSetOfRunsIsSetAndReadLikeTheOtherFormats) {
  const HWND h = add(ui::kRichTextBoxProgId, "rtb", RECT{10, 10, 310, 110});
  put("rtb", "SelCharset", Variant(std::int32_t{204}));
  put("rtb", "SelText", Variant("\xC3\x8F"));  // the single-byte form of a Cyrillic letter
  put("rtb", "SelCharset", Variant(std::int32_t{0}));
  put("rtb", "SelText", Variant("x"));
  const RichText* model = ui::richEditModel(h);
  ASSERT_NE(model, nullptr);
  ASSERT_EQ(model->charFormats().size(), 2u);
  EXPECT_EQ(model->charFormats()[0].charset, 204);
  EXPECT_EQ(model->charFormats()[1].charset, 0);
  put("rtb", "SelStart", Variant(std::int32_t{0}));
  put("rtb", "SelLength", Variant(std::int32_t{1}));
  EXPECT_EQ(get("rtb", "SelCharset").toI4(), 204);
  put("rtb", "SelLength", Variant(std::int32_t{2}));
  EXPECT_TRUE(get("rtb", "SelCharset").isNull());
  EXPECT_EQ(errorOf([&] { put("rtb", "SelCharset", Variant(std::int32_t{256})); }), 380);
}

TEST_F(ProgressRichTextTest, TypingTakesTheFormattingAtTheInsertionPointAndUndoes) {
  const HWND h = add(ui::kRichTextBoxProgId, "rtb", RECT{10, 10, 310, 110});
  int& selChanges = count("rtb", "SelChange");
  SetFocus(h);
  ui.type("ab");
  put("rtb", "SelBold", Variant(true));
  ui.type("CD");
  EXPECT_EQ(get("rtb", "Text").toText(), "abCD");
  put("rtb", "SelStart", Variant(std::int32_t{2}));
  put("rtb", "SelLength", Variant(std::int32_t{2}));
  EXPECT_TRUE(get("rtb", "SelBold").toBool());
  put("rtb", "SelStart", Variant(std::int32_t{0}));
  put("rtb", "SelLength", Variant(std::int32_t{2}));
  EXPECT_FALSE(get("rtb", "SelBold").toBool());
  ui.key(VK_END, 2);
  ui.key(VK_LEFT, 1);
  ui.key(VK_BACK);
  EXPECT_EQ(get("rtb", "Text").toText(), "abC");
  ui.type(std::string(1, '\x1A'));  // Ctrl+Z brings it back with its formatting
  EXPECT_EQ(get("rtb", "Text").toText(), "abCD");
  put("rtb", "SelStart", Variant(std::int32_t{3}));
  put("rtb", "SelLength", Variant(std::int32_t{1}));
  EXPECT_TRUE(get("rtb", "SelBold").toBool());
  EXPECT_GT(selChanges, 0);
}

TEST_F(ProgressRichTextTest, EscapeReachesKeyDownFirstAndIsSwallowedThere) {
  const HWND h = add(ui::kRichTextBoxProgId, "rtb", RECT{10, 10, 310, 110});
  add(ui::kCommandButtonProgId, "cmdCancel", RECT{10, 120, 85, 143});
  put("cmdCancel", "Cancel", Variant(true));
  int& cancels = count("cmdCancel", "Click");
  std::vector<int> keys;
  host().setHandler("rtb", "KeyDown",
                    typedHandler<std::int16_t&, std::int16_t>([&](std::int16_t& key, std::int16_t) {
                      keys.push_back(key);
                      if (key == VK_ESCAPE) key = 0;
                    }));
  put("rtb", "Text", Variant("tip"));
  SetFocus(h);
  ui.key(VK_ESCAPE);
  EXPECT_EQ(keys, std::vector<int>{VK_ESCAPE});
  EXPECT_EQ(cancels, 0);
  EXPECT_EQ(get("rtb", "Text").toText(), "tip");
}

TEST_F(ProgressRichTextTest, HorizontalScrollBarKeepsLinesWholeAndScrollsAcross) {
  const HWND h = add(ui::kRichTextBoxProgId, "rtb", RECT{10, 10, 110, 60});
  const std::string text =
      "abcdefghijklmnopqrstuvwxyz0123abcdefghijklmnopqrstuvwxyz0123";  // 360 pixels, one line
  put("rtb", "Text", Variant(text));
  EXPECT_GT(SendMessage(h, EM_GETLINECOUNT), 1);  // wrapped at the width
  put("rtb", "ScrollBars", Variant(std::int32_t{1}));
  EXPECT_EQ(SendMessage(h, EM_GETLINECOUNT), 1);
  auto xOf = [&](int index) {
    POINT p{};
    SendMessage(h, EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&p), index);
    return p.x;
  };
  const int in = xOf(0);
  RECT c;
  GetClientRect(h, &c);
  const int visible = c.width() - 2 * in, last = 360 + 1 - visible;
  SCROLLINFO si;
  si.fMask = SIF_ALL;
  ASSERT_TRUE(GetScrollInfo(h, SB_HORZ, &si));
  EXPECT_EQ(si.nMax, 360);
  EXPECT_EQ(si.nPage, static_cast<UINT>(visible));
  const std::pair<int, int> steps[] = {
      {SB_LINEDOWN, 13},   {SB_PAGEDOWN, 13 + visible}, {SB_BOTTOM, last},
      {SB_LINEDOWN, last}, {SB_LINEUP, last - 13},      {SB_TOP, 0},
      {SB_LINEUP, 0},
  };
  for (const auto& [code, scrolled] : steps) {
    SendMessage(h, WM_HSCROLL, static_cast<WPARAM>(code));
    EXPECT_EQ(xOf(0), in - scrolled) << "code " << code;
    EXPECT_EQ(GetScrollPos(h, SB_HORZ), scrolled) << "code " << code;
  }
  SetFocus(h);
  ui.key(VK_END);  // the caret at the end is scrolled into view
  EXPECT_EQ(xOf(static_cast<int>(text.size())), in + visible - 1);
  ui.key(VK_HOME);
  EXPECT_EQ(xOf(0), in);
  ui.key(VK_END);
  put("rtb", "ScrollBars", Variant(std::int32_t{0}));  // wrapped again, nothing scrolled across
  EXPECT_GT(SendMessage(h, EM_GETLINECOUNT), 1);
  EXPECT_EQ(xOf(0), in);
}

TEST_F(ProgressRichTextTest, HiddenReportBoxGivesTheExpectedRtf) {
  // Never shown: the box works on its model alone.
  AddOptions options;
  const RECT place{0, 0, 200, 100};
  options.place = &place;
  host().Add(ui::kRichTextBoxProgId, "rtbReport", options);
  put("rtbReport", "FontName", Variant("Verdana"));
  put("rtbReport", "FontSize", Variant(9.75));
  put("rtbReport", "FontBold", Variant(true));
  auto tabStop = [&] {
    put("rtbReport", "SelTabCount", Variant(std::int32_t{1}));
    putProperty(host().Extender("rtbReport").get(), "SelTabs", Variant(std::int32_t{300}),
                {Variant(std::int32_t{0})});
  };
  tabStop();
  put("rtbReport", "Text", Variant(""));
  put("rtbReport", "SelAlignment", Variant(std::int32_t{2}));
  put("rtbReport", "SelText", Variant("C:\\r.rtf\r\nPT-101\r\n\r\n"));
  tabStop();
  put("rtbReport", "SelAlignment", Variant(std::int32_t{0}));
  put("rtbReport", "SelText", Variant("Tag\tPT-101"));
  EXPECT_FALSE(IsWindowVisible(host().windowOf("rtbReport")));
  EXPECT_EQ(get("rtbReport", "TextRTF").toText(),
            "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Verdana;}}\n"
            "{\\colortbl ;\\red0\\green0\\blue0;}\n"
            "\\pard\\qc\\tx300\\plain\\f0\\fs20\\b\\cf1 C:\\\\r.rtf\\par\n"
            "\\pard\\qc\\tx300\\plain\\f0\\fs20\\b\\cf1 PT-101\\par\n"
            "\\pard\\qc\\tx300\\plain\\f0\\fs20\\b\\cf1 \\par\n"
            "\\pard\\tx300\\plain\\f0\\fs20\\b\\cf1 Tag\\tab PT-101\\par\n"
            "}\n");
}

TEST_F(ProgressRichTextTest, RichEditMeasuresTheWidthOfATextByItsEndPosition) {
  ui::registerRichTextWindowClass();
  const HWND h = CreateWindowEx(0, kRichEditClass, "", WS_CHILD, 0, 0, 200, 20, form.hWnd());
  ASSERT_NE(h, HWND{0});
  SetWindowText(h, "abc");
  const HFONT font = CreateFontIndirect(LOGFONT{-11, 400, false, false, false, 0, "MS Sans Serif"});
  SendMessage(h, WM_SETFONT, font, 1);
  POINT end{};
  SendMessage(h, EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&end), 3);
  EXPECT_EQ(end.x, currentTextMetric().lineWidth(FontSpec{}, "abc"));
  EXPECT_EQ(end.x, 18);
  EXPECT_EQ(SendMessage(h, EM_GETLINECOUNT), 1);
  SendMessage(h, EM_SETSEL, 1, 3);
  CHARRANGE range;
  SendMessage(h, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&range));
  EXPECT_EQ(range.cpMin, 1);
  EXPECT_EQ(range.cpMax, 3);
  DestroyWindow(h);
  DeleteObject(font);
}

}  // namespace
