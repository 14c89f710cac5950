#include "platform/ui/intrinsic_controls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/draw/font_object.h"
#include "platform/draw/text_metric.h"
#include "platform/ui/designed_form.h"
#include "platform/ui/edit_core.h"
#include "platform/ui/form.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/tests/intrinsic_fixture.h"
#include "platform/ui/window_paint.h"
#include "testing/error_of.h"
#include "testing/ui_harness.h"

using namespace plat;
using intrinsic_fixture::IntrinsicControlsTest;
using testing_support::errorOf;

namespace {

// Refresh paints at once what waits to be painted: a windowed control its window, a windowless
// one (a label, a line) its container, without the loop running.
TEST_F(IntrinsicControlsTest, RefreshPaintsTheControlAtOnce) {
  const HWND box = add(ui::kPictureBoxProgId, "Box", RECT{10, 10, 200, 100});
  add(ui::kLabelProgId, "Label1", RECT{10, 110, 200, 130});
  add(ui::kLineProgId, "Line1", RECT{0, 0, 0, 0});
  ui.pump();
  const struct Case {
    const char* control;
    HWND painted;
    std::function<void()> change;
  } cases[] = {
      {"Label1", form.hWnd(), [&] { put("Label1", "Caption", Variant("later")); }},
      {"Line1", form.hWnd(), [&] { putProperty(host().Item("Line1"), "X2", Variant(2250.0)); }},
      {"Box", box, [&] { put("Box", "BackColor", Variant(std::int32_t{0x00FF00})); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    c.change();
    EXPECT_TRUE(GetUpdateRect(c.painted, nullptr)) << "waiting for the loop";
    callByName(host().Item(c.control), "Refresh");
    EXPECT_FALSE(GetUpdateRect(c.painted, nullptr)) << "painted at once";
  }
}

TEST_F(IntrinsicControlsTest, TextBoxRaisesChangeOncePerChangeByUserAndCode) {
  const HWND box = add(ui::kTextBoxProgId, "Text1", RECT{10, 10, 130, 31});
  int& changes = count("Text1", "Change");
  put("Text1", "Text", Variant("abc"));
  EXPECT_EQ(changes, 1);
  put("Text1", "Text", Variant("abc"));  // the same text again
  EXPECT_EQ(changes, 1);
  SetFocus(box);
  put("Text1", "SelStart", Variant(std::int32_t{1}));
  put("Text1", "SelLength", Variant(std::int32_t{1}));
  EXPECT_EQ(get("Text1", "SelText").toText(), "b");
  ui.type("XY");
  EXPECT_EQ(get("Text1", "Text").toText(), "aXYc");
  EXPECT_EQ(changes, 3);
  put("Text1", "SelText", Variant("!"));
  EXPECT_EQ(get("Text1", "Text").toText(), "aXY!c");
  EXPECT_EQ(changes, 4);
}

TEST_F(IntrinsicControlsTest, AChangeHandlerThatChangesTheTextIsCalledAgain) {
  add(ui::kTextBoxProgId, "Text1", RECT{10, 10, 130, 31});
  std::vector<std::string> seen;
  bool busy = false;
  host().setHandler("Text1", "Change", [&](std::span<Variant>) {
    seen.push_back(get("Text1", "Text").toText());
    if (busy) return;  // the guard a handler keeps
    busy = true;
    put("Text1", "Text", Variant("fixed"));
    busy = false;
  });
  put("Text1", "Text", Variant("typed"));
  EXPECT_EQ(seen, (std::vector<std::string>{"typed", "fixed"}));
}

TEST_F(IntrinsicControlsTest, TextBoxPropertiesReachTheEditControl) {
  const HWND box = add(ui::kTextBoxProgId, "Text1", RECT{10, 10, 130, 31});
  put("Text1", "MaxLength", Variant(std::int32_t{3}));
  SetFocus(box);
  ui::clearBeeps();
  ui.type("abcd");
  EXPECT_EQ(get("Text1", "Text").toText(), "abc");
  EXPECT_EQ(ui.beeps().size(), 1u);
  EXPECT_EQ(errorOf([&] { put("Text1", "MaxLength", Variant(std::int32_t{-1})); }), 380);
  EXPECT_EQ(get("Text1", "MaxLength").toI4(), 3);
  put("Text1", "Text", Variant("longer by code"));  // code is not limited
  EXPECT_EQ(get("Text1", "Text").toText(), "longer by code");
  put("Text1", "Locked", Variant(true));
  put("Text1", "SelStart", Variant(std::int32_t{0}));
  ui.type("x");
  EXPECT_EQ(get("Text1", "Text").toText(), "longer by code");
  put("Text1", "PasswordChar", Variant("*"));
  EXPECT_EQ(SendMessage(box, EM_GETPASSWORDCHAR), '*');
  put("Text1", "Alignment", Variant(std::int32_t{1}));
  EXPECT_TRUE(GetWindowLongPtr(box, GWL_STYLE) & ES_RIGHT);
  EXPECT_EQ(errorOf([&] { put("Text1", "Alignment", Variant(std::int32_t{3})); }), 380);
  put("Text1", "BorderStyle", Variant(std::int32_t{0}));
  EXPECT_FALSE(GetWindowLongPtr(box, GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
}

TEST_F(IntrinsicControlsTest, ASavedPasswordCharIsOneCharacterWhateverItsLengthInBytes) {
  struct Case {
    const char* saved;
    char32_t shown;
  };
  const Case cases[] = {
      {"*", U'*'},
      {"\xC3\xA9", U'\u00E9'},      // two bytes
      {"\xE2\x97\x8F", U'\u25CF'},  // three bytes
      {"#x", U'#'},                 // only the first character counts
      {"\xEC", U'\uFFFD'},          // not a character: the replacement one
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.saved);
    auto store = makePropertyBag();
    store->Write("PasswordChar", Variant(c.saved));
    AddOptions options;
    options.saved = store.get();
    host().Add(ui::kTextBoxProgId, "Text1", options);
    EXPECT_EQ(static_cast<char32_t>(SendMessage(host().windowOf("Text1"), EM_GETPASSWORDCHAR)),
              c.shown);
    auto again = makePropertyBag();
    ControlPropertyBag out(again.get());
    host().Item("Text1")->WriteProperties(out);
    Variant written;
    again->Read("PasswordChar", &written);
    EXPECT_EQ(written.toText(), ui::toUtf8(std::u32string(1, c.shown))) << "written as it reads";
    host().Remove("Text1");
  }
}

TEST_F(IntrinsicControlsTest, TextBoxScrollBarsGiveAMultiLineBoxItsOwnBars) {
  struct Case {
    bool multiLine;
    std::int32_t scrollBars;
    DWORD bars;
  };
  constexpr Case kCases[] = {
      {true, 0, 0},          {true, 1, WS_HSCROLL},
      {true, 2, WS_VSCROLL}, {true, 3, WS_HSCROLL | WS_VSCROLL},
      {false, 3, 0},
  };
  int n = 0;
  for (const Case& c : kCases) {
    SCOPED_TRACE(n);
    auto bag = makePropertyBag();
    ASSERT_EQ(bag->Write("MultiLine", Variant(c.multiLine)), S_OK);
    ASSERT_EQ(bag->Write("ScrollBars", Variant(c.scrollBars)), S_OK);
    AddOptions options;
    options.saved = bag.get();
    const std::string name = "txt" + std::to_string(n++);
    host().Add(ui::kTextBoxProgId, name, options);
    const auto style = static_cast<DWORD>(GetWindowLongPtr(host().windowOf(name), GWL_STYLE));
    EXPECT_EQ(style & (WS_HSCROLL | WS_VSCROLL), c.bars);
    EXPECT_EQ(get(name, "ScrollBars").toI4(), c.scrollBars) << "kept as it was read";
  }
  auto bad = makePropertyBag();
  ASSERT_EQ(bad->Write("ScrollBars", Variant(std::int32_t{4})), S_OK);
  AddOptions options;
  options.saved = bad.get();
  EXPECT_EQ(errorOf([&] { host().Add(ui::kTextBoxProgId, "txtBad", options); }), 380);
}

TEST_F(IntrinsicControlsTest, TextBoxKeyPressCanSwallowACharacter) {
  const HWND box = add(ui::kTextBoxProgId, "Text1", RECT{10, 10, 130, 31});
  host().setHandler("Text1", "KeyPress", typedHandler<std::int16_t&>([](std::int16_t& key) {
                      if (key == 'x') key = 0;
                    }));
  SetFocus(box);
  ui.type("axb");
  EXPECT_EQ(get("Text1", "Text").toText(), "ab");
}

TEST_F(IntrinsicControlsTest, ScrollBarMaxBelowValueClampsAndRaisesChangeOnce) {
  add(ui::kVScrollBarProgId, "Bar", RECT{10, 10, 26, 210});
  int& changes = count("Bar", "Change");
  put("Bar", "Max", Variant(std::int32_t{100}));
  put("Bar", "Value", Variant(std::int32_t{80}));
  EXPECT_EQ(changes, 1);
  put("Bar", "Max", Variant(std::int32_t{50}));
  EXPECT_EQ(get("Bar", "Value").toI4(), 50);
  EXPECT_EQ(changes, 2);
  put("Bar", "Value", Variant(std::int32_t{50}));
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(errorOf([&] { put("Bar", "Value", Variant(std::int32_t{51})); }), 380);
  EXPECT_EQ(errorOf([&] { put("Bar", "SmallChange", Variant(std::int32_t{-1})); }), 380);
}

TEST_F(IntrinsicControlsTest, ScrollBarThumbDragGivesScrollsThenOneChange) {
  const HWND bar = add(ui::kVScrollBarProgId, "Bar", RECT{10, 10, 26, 210});
  put("Bar", "Max", Variant(std::int32_t{152}));
  int& changes = count("Bar", "Change");
  int& scrolls = count("Bar", "Scroll");
  const RECT thumb = ui::scrollBarPart(bar, ui::ScrollPart::Thumb);
  const int x = 8, y = (thumb.top + thumb.bottom) / 2;
  ui.moveTo(bar, x, y);
  ui.press(bar, vbLeftButton, x, y);
  ui.moveTo(bar, x, y + 10);
  ui.moveTo(bar, x, y + 20);
  EXPECT_EQ(get("Bar", "Value").toI4(), 20);
  ui.release(bar, vbLeftButton, x, y + 20);
  EXPECT_EQ(scrolls, 2);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(get("Bar", "Value").toI4(), 20);
}

TEST_F(IntrinsicControlsTest, ScrollBarValuesBeyond16BitsAndAReversedBar) {
  const HWND bar = add(ui::kHScrollBarProgId, "Bar", RECT{10, 10, 210, 26});
  put("Bar", "Max", Variant(std::int32_t{1000000}));
  put("Bar", "Value", Variant(std::int32_t{700000}));
  SCROLLINFO si{SIF_ALL};
  GetScrollInfo(bar, SB_CTL, &si);
  EXPECT_EQ(si.nPos, 700000);
  EXPECT_EQ(si.nMax, 1000000);
  // Min 100, Max 0: the right arrow moves towards Max, down from 100.
  put("Bar", "Value", Variant(std::int32_t{0}));
  put("Bar", "Max", Variant(std::int32_t{0}));
  put("Bar", "Min", Variant(std::int32_t{100}));
  EXPECT_EQ(get("Bar", "Value").toI4(), 0);
  put("Bar", "Value", Variant(std::int32_t{100}));
  put("Bar", "SmallChange", Variant(std::int32_t{5}));
  const RECT right = ui::scrollBarPart(bar, ui::ScrollPart::DownArrow);
  ui.click(bar, vbLeftButton, right.left + 4, 8);
  EXPECT_EQ(get("Bar", "Value").toI4(), 95);
}

TEST_F(IntrinsicControlsTest, HeldScrollArrowRepeatsOnTheClock) {
  const HWND bar = add(ui::kVScrollBarProgId, "Bar", RECT{10, 10, 26, 210});
  put("Bar", "Max", Variant(std::int32_t{100}));
  int& changes = count("Bar", "Change");
  const RECT down = ui::scrollBarPart(bar, ui::ScrollPart::DownArrow);
  ui.moveTo(bar, 8, down.top + 4);
  ui.press(bar, vbLeftButton, 8, down.top + 4);
  ui.advance(349);
  EXPECT_EQ(changes, 1);
  ui.advance(1);
  EXPECT_EQ(changes, 2);
  ui.advance(100);
  EXPECT_EQ(changes, 4);
  ui.release(bar, vbLeftButton, 8, down.top + 4);
  EXPECT_EQ(get("Bar", "Value").toI4(), 4);
}

TEST_F(IntrinsicControlsTest, TimerCreatedAtRunTimeTicksOnTheClock) {
  host().Add(ui::kTimerProgId, "tmrHit");
  put("tmrHit", "Interval", Variant(std::int32_t{70}));
  std::vector<std::uint64_t> ticks;
  host().setHandler("tmrHit", "Timer",
                    [&](std::span<Variant>) { ticks.push_back(GetTickCount64()); });
  const std::uint64_t start = GetTickCount64();
  ui.advance(215);
  ASSERT_EQ(ticks.size(), 3u);
  EXPECT_EQ(ticks[0] - start, 70u);
  EXPECT_EQ(ticks[1] - start, 140u);
  EXPECT_EQ(ticks[2] - start, 210u);
  put("tmrHit", "Enabled", Variant(false));
  EXPECT_FALSE(get("tmrHit", "Enabled").toBool());
  ui.advance(300);
  EXPECT_EQ(ticks.size(), 3u);
  put("tmrHit", "Enabled", Variant(true));
  put("tmrHit", "Interval", Variant(std::int32_t{0}));
  ui.advance(300);
  EXPECT_EQ(ticks.size(), 3u);
  EXPECT_EQ(errorOf([&] { put("tmrHit", "Interval", Variant(std::int32_t{-5})); }), 380);
}

}  // namespace

namespace {

TEST_F(IntrinsicControlsTest, LabelPaintsOnItsContainerTransparentOrOpaque) {
  add(ui::kLabelProgId, "lbl", RECT{20, 20, 80, 60});
  put("lbl", "Caption", Variant("one\r\ntwo"));
  put("lbl", "BackStyle", Variant(std::int32_t{0}));
  put("lbl", "BackColor", Variant(std::int32_t{0x0000FF}));
  // What the form renders, its windowless controls included.
  struct Recorder : CanvasTarget {
    std::vector<DrawOp> ops;
    void execute(const DrawOp& op) override { ops.push_back(op); }
  };
  auto rendered = [&] {
    ui.pump();
    Recorder r;
    renderWindow(form.hWnd(), r);
    return r.ops;
  };
  auto texts = [&] {
    std::vector<std::pair<std::string, POINT>> out;
    for (const DrawOp& op : rendered())
      if (op.kind == OpKind::Text) out.emplace_back(op.text, op.points[0]);
    return out;
  };
  auto redFills = [&] {
    int n = 0;
    for (const DrawOp& op : rendered())
      if (op.kind == OpKind::FillRect && op.color == 0x0000FF) ++n;
    return n;
  };
  EXPECT_EQ(texts(), (std::vector<std::pair<std::string, POINT>>{{"one", POINT{20, 20}},
                                                                 {"two", POINT{20, 33}}}));
  EXPECT_EQ(redFills(), 0);  // transparent: the form's pixels show around the text
  put("lbl", "BackStyle", Variant(std::int32_t{1}));
  EXPECT_EQ(redFills(), 1);
  EXPECT_EQ(errorOf([&] { put("lbl", "Alignment", Variant(std::int32_t{3})); }), 380);
}

TEST_F(IntrinsicControlsTest, AnAutoSizeLabelTakesTheSizeOfItsCaption) {
  add(ui::kLabelProgId, "lbl", RECT{20, 20, 80, 60});
  const auto pixels = [&](std::string_view p) { return get("lbl", p).toR8() / 15; };
  put("lbl", "Caption", Variant("Pressure\r\nLevel"));
  EXPECT_EQ(pixels("Width"), 60) << "no effect without AutoSize";
  put("lbl", "AutoSize", Variant(true));
  EXPECT_EQ(pixels("Width"), 8 * 6) << "the widest line";
  EXPECT_EQ(pixels("Height"), 2 * 13);
  EXPECT_EQ(pixels("Left"), 20);
  put("lbl", "BorderStyle", Variant(std::int32_t{1}));
  EXPECT_EQ(pixels("Width"), 8 * 6 + 2);
  put("lbl", "BorderStyle", Variant(std::int32_t{0}));
  // WordWrap keeps the width and fits the height to the wrapped lines.
  put("lbl", "Width", Variant(40.0 * 15));
  put("lbl", "WordWrap", Variant(true));
  put("lbl", "Caption", Variant("one two three"));
  EXPECT_EQ(pixels("Width"), 40);
  EXPECT_EQ(pixels("Height"), 3 * 13);
  // Read from saved properties as the label is added.
  auto bag = makePropertyBag();
  ASSERT_EQ(bag->Write("Caption", Variant("Unit")), S_OK);
  ASSERT_EQ(bag->Write("AutoSize", Variant(true)), S_OK);
  AddOptions options;
  options.saved = bag.get();
  const RECT designed{100, 100, 200, 200};
  options.place = &designed;
  host().Add(ui::kLabelProgId, "lblSaved", options);
  EXPECT_EQ(get("lblSaved", "Width").toR8(), 4 * 6 * 15);
  EXPECT_EQ(get("lblSaved", "Height").toR8(), 13 * 15);
}

TEST_F(IntrinsicControlsTest, ALabelsAccessKeyPassesTheFocusToTheControlAfterIt) {
  const HWND first = add(ui::kTextBoxProgId, "txtFirst", RECT{10, 10, 130, 31});
  add(ui::kLabelProgId, "lblName", RECT{10, 40, 60, 55});
  const HWND name = add(ui::kTextBoxProgId, "txtName", RECT{70, 40, 190, 61});
  const HWND ok = add(ui::kCommandButtonProgId, "cmdOK", RECT{10, 100, 85, 123});
  put("lblName", "Caption", Variant("&Name"));
  SetFocus(first);
  ui.key('N', vbAltMask);
  EXPECT_EQ(ui.focused(), name);
  // The key alone where the focus takes no characters; typed into a text box otherwise.
  SetFocus(ok);
  ui.key('N');
  EXPECT_EQ(ui.focused(), name);
  ui.key('N');
  EXPECT_EQ(get("txtName", "Text").toText(), "n");
  // The label's place in the tab order counts, not its place on the form.
  put("lblName", "TabIndex", Variant(std::int32_t{0}));
  SetFocus(ok);
  ui.key('N', vbAltMask);
  EXPECT_EQ(ui.focused(), first);
  // Without UseMnemonic, or disabled, the label has no access key.
  put("lblName", "UseMnemonic", Variant(false));
  SetFocus(ok);
  ui.key('N', vbAltMask);
  EXPECT_EQ(ui.focused(), ok);
  put("lblName", "UseMnemonic", Variant(true));
  put("lblName", "Enabled", Variant(false));
  ui.key('N', vbAltMask);
  EXPECT_EQ(ui.focused(), ok);
  // A label last in a picture box passes the focus to what follows the box's controls.
  add(ui::kPictureBoxProgId, "pic", RECT{200, 10, 300, 110});
  const HWND inside = add(ui::kTextBoxProgId, "txtInside", RECT{5, 5, 60, 26}, "pic");
  add(ui::kLabelProgId, "lblInside", RECT{5, 40, 60, 55}, "pic");
  const HWND after = add(ui::kTextBoxProgId, "txtAfter", RECT{200, 150, 300, 171});
  put("lblInside", "Caption", Variant("&Inside"));
  SetFocus(inside);
  ui.key('I', vbAltMask);
  EXPECT_EQ(ui.focused(), after);
}

TEST_F(IntrinsicControlsTest, AControlsFontIsAnObjectInItsSavedPropertiesAndSharedByReference) {
  FontSpec arial;
  arial.name = "Arial";
  arial.sizePoints = 12;
  arial.weight = 700;
  auto bag = makePropertyBag();
  ControlPropertyBag(bag.get()).writeFont("Font", makeFont(arial).get(), FontSpec{});
  ASSERT_EQ(bag->Write("Caption", Variant("Unit")), S_OK);
  ASSERT_EQ(bag->Write("AutoSize", Variant(true)), S_OK);
  AddOptions options;
  options.saved = bag.get();
  host().Add(ui::kLabelProgId, "lblUnit", options);
  EXPECT_EQ(get("lblUnit", "FontName").toText(), "Arial");
  EXPECT_TRUE(get("lblUnit", "FontBold").toBool());
  EXPECT_EQ(get("lblUnit", "Width").toR8(), 4 * 10 * 15) << "laid out in the saved bold font";

  // Written back only when it is not the ambient font.
  auto written = makePropertyBag();
  ControlPropertyBag out(written.get());
  host().Item("lblUnit")->WriteProperties(out);
  EXPECT_EQ(out.readFont("Font", FontSpec{})->spec(), arial);
  add(ui::kTextBoxProgId, "txtPlain", RECT{10, 10, 130, 31});
  auto plain = makePropertyBag();
  ControlPropertyBag plainOut(plain.get());
  host().Item("txtPlain")->WriteProperties(plainOut);
  EXPECT_TRUE(plainOut.ReadProperty("Font", Variant::missing()).isMissing());

  // One object given to two controls: a change of it, or of FontSize on either, shows on both.
  const Variant shared = get("lblUnit", "Font");
  put("txtPlain", "Font", shared);  // by reference: an object
  EXPECT_EQ(get("txtPlain", "FontName").toText(), "Arial");
  query<IFontObject>(shared.objectPtr())->Italic(true);
  EXPECT_TRUE(query<IFontObject>(get("txtPlain", "Font").objectPtr())->Italic());
  put("txtPlain", "FontSize", Variant(8.25));
  EXPECT_EQ(get("lblUnit", "FontSize").toR8(), 8.25);
  EXPECT_EQ(get("lblUnit", "Width").toR8(), 4 * 7 * 15) << "the label laid out again";
  EXPECT_EQ(errorOf([&] { put("txtPlain", "FontSize", Variant(0.0)); }), 380);
  EXPECT_EQ(errorOf([&] { put("txtPlain", "Font", Variant(std::int32_t{5})); }), 380);
  EXPECT_EQ(get("txtPlain", "FontName").toText(), "Arial");
}

constexpr DesignProperty kCommentProps[] = {{"MultiLine", true},
                                            {"MaxLength", std::int32_t{300}},
                                            {"FontName", "Lucida Console"},
                                            {"FontSize", 9.75}};
constexpr DesignProperty kHeadingProps[] = {
    {"Caption", "Notes"}, {"AutoSize", true}, {"FontBold", true}, {"FontItalic", true}};
constexpr DesignedControl kNotesDesign[] = {
    {"tbComments", ui::kTextBoxProgId, {}, 240, 240, 10095, 2055, kCommentProps},
    {"lblHeading", ui::kLabelProgId, {}, 240, 0, 1500, 240, kHeadingProps},
};
constexpr DesignProperty kTinyFontProps[] = {{"FontSize", 0.0}};
constexpr DesignedControl kTinyFontDesign[] = {
    {"lblTiny", ui::kLabelProgId, {}, 0, 0, 300, 300, kTinyFontProps},
};

TEST_F(IntrinsicControlsTest, ADesignTableGivesAControlsFontByItsParts) {
  loadDesignedControls(host(), kNotesDesign);
  EXPECT_EQ(get("tbComments", "FontName").toText(), "Lucida Console");
  EXPECT_EQ(get("tbComments", "FontSize").toR8(), 9.75);
  EXPECT_FALSE(get("tbComments", "FontBold").toBool());
  const ComPtr<IFontObject> heading = query<IFontObject>(get("lblHeading", "Font").objectPtr());
  ASSERT_TRUE(heading);
  EXPECT_TRUE(heading->Bold());
  EXPECT_TRUE(heading->Italic());
  EXPECT_EQ(heading->Name(), host().ambient().Font.name) << "the rest is the ambient font";
  EXPECT_EQ(get("lblHeading", "Width").toR8(), 5 * 7 * 15) << "laid out bold as it was added";
  EXPECT_EQ(errorOf([&] { loadDesignedControls(host(), kTinyFontDesign); }), 380);
}

TEST_F(IntrinsicControlsTest, LabelRaisesClickAndMouseEventsButTakesNoFocus) {
  const HWND text = add(ui::kTextBoxProgId, "Text1", RECT{10, 100, 130, 121});
  add(ui::kLabelProgId, "lbl", RECT{20, 20, 80, 60});
  int& clicks = count("lbl", "Click");
  int& downs = count("lbl", "MouseDown");
  SetFocus(text);
  ui.click(form.hWnd(), vbLeftButton, 30, 30);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(ui.focused(), text);
}

}  // namespace
