#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/draw/image_picture.h"
#include "platform/draw/picture_files.h"
#include "platform/draw/raster_target.h"
#include "platform/ui/button_control.h"
#include "platform/ui/control_metrics.h"
#include "platform/ui/focus.h"
#include "platform/ui/intrinsic_controls.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/tests/intrinsic_fixture.h"
#include "platform/ui/window_paint.h"
#include "testing/error_of.h"
#include "testing/temp_folder.h"

using namespace plat;
using intrinsic_fixture::IntrinsicControlsTest;
using testing_support::errorOf;

namespace {

using ButtonControlsTest = IntrinsicControlsTest;

bool hasOp(const Canvas* list, const std::function<bool(const DrawOp&)>& pred) {
  return list && std::any_of(list->ops().begin(), list->ops().end(), pred);
}

TEST_F(ButtonControlsTest, CommandButtonClicksOnAReleaseInsideAfterAPressInside) {
  const HWND ok = add(ui::kCommandButtonProgId, "cmdOK", RECT{10, 10, 85, 33});
  int& clicks = count("cmdOK", "Click");
  ui.moveTo(ok, 5, 5);
  ui.press(ok, vbLeftButton, 5, 5);
  EXPECT_TRUE(SendMessage(ok, BM_GETSTATE) & BST_PUSHED);
  ui.moveTo(ok, 100, 5);  // dragged out: the pressed look goes
  EXPECT_FALSE(SendMessage(ok, BM_GETSTATE) & BST_PUSHED);
  ui.release(ok, vbLeftButton, 100, 5);
  EXPECT_EQ(clicks, 0);
  ui.click(ok, vbLeftButton, 5, 5);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonControlsTest, SpaceHeldShowsThePressedLookAndClicksOnceOnRelease) {
  const HWND ok = add(ui::kCommandButtonProgId, "cmdOK", RECT{10, 10, 85, 33});
  int& clicks = count("cmdOK", "Click");
  SetFocus(ok);
  ui.keyDown(VK_SPACE);
  EXPECT_TRUE(SendMessage(ok, BM_GETSTATE) & BST_PUSHED);
  EXPECT_EQ(clicks, 0);
  ui.keyUp(VK_SPACE);
  EXPECT_FALSE(SendMessage(ok, BM_GETSTATE) & BST_PUSHED);
  EXPECT_EQ(clicks, 1);
  SendMessage(ok, BM_SETSTATE, 1);  // the pressed look by message
  EXPECT_TRUE(SendMessage(ok, BM_GETSTATE) & BST_PUSHED);
}

TEST_F(ButtonControlsTest, EnterClicksTheDefaultButtonFromATextBoxAndTheFocusedButtonItself) {
  const HWND text = add(ui::kTextBoxProgId, "Text1", RECT{10, 10, 130, 31});
  add(ui::kCommandButtonProgId, "cmdOK", RECT{10, 40, 85, 63});
  const HWND other = add(ui::kCommandButtonProgId, "cmdOther", RECT{90, 40, 165, 63});
  put("cmdOK", "Default", Variant(true));
  int& ok = count("cmdOK", "Click");
  int& otherClicks = count("cmdOther", "Click");
  SetFocus(text);
  ui.key(VK_RETURN);
  EXPECT_EQ(ok, 1);
  EXPECT_EQ(get("Text1", "Text").toText(), "");
  SetFocus(other);
  ui.key(VK_RETURN);
  EXPECT_EQ(otherClicks, 1);
  EXPECT_EQ(ok, 1);
  put("cmdOK", "Value", Variant(true));  // a click from code
  EXPECT_EQ(ok, 2);
}

TEST_F(ButtonControlsTest, MultiLineTextBoxEnterClicksTheDefaultAndCtrlEnterStartsALine) {
  const HWND text = add(ui::kTextBoxProgId, "Text1", RECT{10, 10, 130, 60});
  SetWindowLongPtr(text, GWL_STYLE, GetWindowLongPtr(text, GWL_STYLE) | ES_MULTILINE);
  add(ui::kCommandButtonProgId, "cmdOK", RECT{10, 70, 85, 93});
  int& ok = count("cmdOK", "Click");
  SetFocus(text);
  ui.key(VK_RETURN);
  EXPECT_EQ(get("Text1", "Text").toText(), "\r\n");  // no Default button yet
  put("cmdOK", "Default", Variant(true));
  ui.key(VK_RETURN);
  EXPECT_EQ(ok, 1);
  ui.key(VK_RETURN, 2);
  EXPECT_EQ(get("Text1", "Text").toText(), "\r\n\r\n");
  EXPECT_EQ(ok, 1);
}

TEST_F(ButtonControlsTest, CheckBoxClickFollowsEveryChangeOfValue) {
  const HWND chk = add(ui::kCheckBoxProgId, "chkLoop", RECT{10, 10, 110, 27});
  int& clicks = count("chkLoop", "Click");
  put("chkLoop", "Value", Variant(std::int32_t{1}));
  EXPECT_EQ(clicks, 1);
  put("chkLoop", "Value", Variant(std::int32_t{1}));
  EXPECT_EQ(clicks, 1);
  ui.click(chk, vbLeftButton, 5, 5);
  EXPECT_EQ(get("chkLoop", "Value").toI4(), 0);
  ui.advance(600);
  ui.click(chk, vbLeftButton, 5, 5);
  EXPECT_EQ(get("chkLoop", "Value").toI4(), 1);
  put("chkLoop", "Value", Variant(std::int32_t{2}));
  ui.advance(600);
  ui.click(chk, vbLeftButton, 5, 5);  // a grayed box unchecks
  EXPECT_EQ(get("chkLoop", "Value").toI4(), 0);
  EXPECT_EQ(clicks, 5);
  EXPECT_EQ(errorOf([&] { put("chkLoop", "Value", Variant(std::int32_t{3})); }), 380);
  EXPECT_EQ(get("chkLoop", "Value").toI4(), 0);
  // Space toggles on its release.
  SetFocus(chk);
  ui.keyDown(VK_SPACE);
  EXPECT_EQ(get("chkLoop", "Value").toI4(), 0);
  ui.keyUp(VK_SPACE);
  EXPECT_EQ(get("chkLoop", "Value").toI4(), 1);
}

TEST_F(ButtonControlsTest, CheckBoxTogglesOnAPressAndReleaseSentFromAnotherWindow) {
  const HWND chk = add(ui::kCheckBoxProgId, "chkEdit", RECT{10, 10, 110, 27});
  int& clicks = count("chkEdit", "Click");
  SendMessage(chk, WM_LBUTTONDOWN, MK_LBUTTON, 0);
  SendMessage(chk, WM_LBUTTONUP, 0, 0);
  EXPECT_EQ(get("chkEdit", "Value").toI4(), 1);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonControlsTest, OptionButtonsInTwoFramesKeepOneSetEach) {
  add(ui::kFrameProgId, "fraA", RECT{10, 10, 150, 100});
  add(ui::kFrameProgId, "fraB", RECT{160, 10, 300, 100});
  const HWND a1 = add(ui::kOptionButtonProgId, "optA1", RECT{10, 20, 120, 37}, "fraA");
  const HWND a2 = add(ui::kOptionButtonProgId, "optA2", RECT{10, 45, 120, 62}, "fraA");
  add(ui::kOptionButtonProgId, "optB1", RECT{10, 20, 120, 37}, "fraB");
  add(ui::kOptionButtonProgId, "optB2", RECT{10, 45, 120, 62}, "fraB");
  int& a1Clicks = count("optA1", "Click");
  int& a2Clicks = count("optA2", "Click");
  put("optA1", "Value", Variant(true));
  put("optB1", "Value", Variant(true));
  EXPECT_EQ(a1Clicks, 1);
  ui.click(a2, vbLeftButton, 5, 5);
  EXPECT_FALSE(get("optA1", "Value").toBool());
  EXPECT_TRUE(get("optA2", "Value").toBool());
  EXPECT_TRUE(get("optB1", "Value").toBool());
  EXPECT_EQ(a2Clicks, 1);
  ui.advance(600);
  ui.click(a2, vbLeftButton, 5, 5);  // already set: no Click
  EXPECT_EQ(a2Clicks, 1);
  // The arrows move within frame A only, and wrap there.
  ui.key(VK_DOWN);
  EXPECT_EQ(ui.focused(), a1);
  EXPECT_TRUE(get("optA1", "Value").toBool());
  EXPECT_TRUE(get("optB1", "Value").toBool());
  EXPECT_EQ(a1Clicks, 2);
}

TEST_F(ButtonControlsTest, ButtonsPaintTheirLayoutConstants) {
  const HWND ok = add(ui::kCommandButtonProgId, "cmdOK", RECT{10, 10, 85, 33});
  put("cmdOK", "Caption", Variant("&OK"));
  put("cmdOK", "Default", Variant(true));
  const Canvas* button = ui.displayList(ok);
  EXPECT_TRUE(hasOp(button, [](const DrawOp& op) {
    return op.kind == OpKind::FrameRect && op.rect == RECT{0, 0, 75, 23};
  })) << "the Default button's frame";
  EXPECT_TRUE(hasOp(button, [](const DrawOp& op) {
    return op.kind == OpKind::Text && op.text == "OK" && op.points[0] == POINT{31, 5};
  }));
  EXPECT_TRUE(hasOp(button, [](const DrawOp& op) {  // "O" underlined
    return op.kind == OpKind::Line && op.points[0] == POINT{31, 16} &&
           op.points[1] == POINT{37, 16};
  }));
  const HWND chk = add(ui::kCheckBoxProgId, "chk", RECT{10, 40, 110, 57});
  put("chk", "Caption", Variant("Loop"));
  const Canvas* check = ui.displayList(chk);
  EXPECT_TRUE(hasOp(check, [](const DrawOp& op) {
    return op.kind == OpKind::FillRect && op.rect == RECT{0, 2, 13, 15};
  }));
  EXPECT_TRUE(hasOp(check, [](const DrawOp& op) {
    return op.kind == OpKind::Text && op.points[0] == POINT{ui::checkCaptionLeft(), 2};
  }));
  const HWND frame = add(ui::kFrameProgId, "fra", RECT{10, 60, 150, 150});
  put("fra", "Caption", Variant("Range"));
  const Canvas* group = ui.displayList(frame);
  EXPECT_TRUE(hasOp(group, [](const DrawOp& op) {
    return op.kind == OpKind::Text && op.points[0] == POINT{10, 0};
  }));
  EXPECT_TRUE(hasOp(
      group, [](const DrawOp& op) { return op.kind == OpKind::FrameRect && op.rect.top == 6; }));
  // BS_CENTER puts the caption (and the gap cut into the edge behind it) in the middle.
  SetWindowLongPtr(frame, GWL_STYLE, GetWindowLongPtr(frame, GWL_STYLE) | BS_CENTER);
  InvalidateRect(frame, nullptr);
  const Canvas* centred = ui.displayList(frame);
  EXPECT_TRUE(hasOp(centred, [](const DrawOp& op) {
    return op.kind == OpKind::FillRect && op.rect.top == 0 && op.rect.left > 10 &&
           std::abs(op.rect.left + op.rect.right - 140) <= 1;
  }));
}

TEST_F(ButtonControlsTest, AFramesBorderStyleAndAppearanceDrawItsEdge) {
  const HWND frame = add(ui::kFrameProgId, "fra", RECT{10, 60, 150, 150});
  put("fra", "Caption", Variant("Range"));
  add(ui::kCheckBoxProgId, "chkInside", RECT{8, 20, 100, 37}, "fra");
  RECT clientBefore;
  GetClientRect(frame, &clientBefore);
  const auto edges = [&] {
    std::vector<COLORREF> colours;
    for (const DrawOp& op : ui.displayList(frame)->ops())
      if (op.kind == OpKind::FrameRect) colours.push_back(op.color);
    return colours;
  };
  const auto hasCaption = [&] {
    return hasOp(ui.displayList(frame), [](const DrawOp& op) { return op.kind == OpKind::Text; });
  };
  EXPECT_EQ(edges(), (std::vector<COLORREF>{resolveColor(ui::kShadowColor),
                                            resolveColor(ui::kHighlightColor)}))
      << "etched";
  put("fra", "Appearance", Variant(std::int32_t{0}));
  EXPECT_EQ(edges(), (std::vector<COLORREF>{GetSysColor(COLOR_WINDOWFRAME)})) << "flat";
  EXPECT_TRUE(hasCaption());
  put("fra", "BorderStyle", Variant(std::int32_t{0}));
  EXPECT_TRUE(edges().empty());
  EXPECT_FALSE(hasCaption());
  RECT clientAfter;
  GetClientRect(frame, &clientAfter);
  EXPECT_EQ(clientAfter, clientBefore) << "its controls stay where they are";
  EXPECT_EQ(errorOf([&] { put("fra", "BorderStyle", Variant(std::int32_t{2})); }), 380);
  EXPECT_EQ(get("fra", "BorderStyle").toI4(), 0);
  // Kept in its saved properties.
  auto saved = makePropertyBag();
  ControlPropertyBag out(saved.get());
  host().Item("fra")->WriteProperties(out);
  AddOptions options;
  options.saved = saved.get();
  host().Add(ui::kFrameProgId, "fraCopy", options);
  EXPECT_EQ(get("fraCopy", "BorderStyle").toI4(), 0);
  EXPECT_EQ(get("fraCopy", "Appearance").toI4(), 0);
}

}  // namespace

namespace {

TEST_F(ButtonControlsTest, AFormOfEachControlRendersToAPng) {
  add(ui::kTextBoxProgId, "Text1", RECT{10, 10, 130, 31});
  put("Text1", "Text", Variant("Hello, world"));
  add(ui::kCommandButtonProgId, "cmdOK", RECT{140, 10, 215, 33});
  put("cmdOK", "Caption", Variant("&OK"));
  put("cmdOK", "Default", Variant(true));
  add(ui::kCommandButtonProgId, "cmdOff", RECT{220, 10, 295, 33});
  put("cmdOff", "Caption", Variant("&Cancel"));
  put("cmdOff", "Enabled", Variant(false));
  add(ui::kFrameProgId, "fra", RECT{10, 40, 150, 120});
  put("fra", "Caption", Variant("&Mode"));
  add(ui::kOptionButtonProgId, "opt1", RECT{8, 18, 130, 35}, "fra");
  put("opt1", "Caption", Variant("First"));
  put("opt1", "Value", Variant(true));
  add(ui::kOptionButtonProgId, "opt2", RECT{8, 40, 130, 57}, "fra");
  put("opt2", "Caption", Variant("Second"));
  const HWND chk = add(ui::kCheckBoxProgId, "chk", RECT{160, 45, 290, 62});
  put("chk", "Caption", Variant("&Loop"));
  put("chk", "Value", Variant(std::int32_t{1}));
  add(ui::kCheckBoxProgId, "chkGray", RECT{160, 70, 290, 87});
  put("chkGray", "Caption", Variant("Grayed"));
  put("chkGray", "Value", Variant(std::int32_t{2}));
  add(ui::kVScrollBarProgId, "vsb", RECT{300, 10, 316, 120});
  put("vsb", "Max", Variant(std::int32_t{10}));
  put("vsb", "Value", Variant(std::int32_t{3}));
  add(ui::kHScrollBarProgId, "hsb", RECT{10, 130, 300, 146});
  add(ui::kPictureBoxProgId, "pic", RECT{10, 155, 150, 230});
  put("pic", "BackColor", Variant(std::int32_t{0xFFFFFF}));
  add(ui::kLabelProgId, "lbl", RECT{5, 5, 120, 40}, "pic");
  put("lbl", "Caption", Variant("A label over the box"));
  put("lbl", "BackStyle", Variant(std::int32_t{0}));
  add(ui::kShapeProgId, "shp", RECT{160, 155, 220, 230});
  put("shp", "Shape", Variant(std::int32_t{3}));
  put("shp", "FillStyle", Variant(std::int32_t{0}));
  put("shp", "FillColor", Variant(std::int32_t{0x00C000}));
  add(ui::kLineProgId, "lin", RECT{0, 0, 1, 1});
  put("lin", "BorderWidth", Variant(std::int32_t{3}));
  put("lin", "X1", Variant(230.0 * 15));
  put("lin", "Y1", Variant(160.0 * 15));
  put("lin", "X2", Variant(300.0 * 15));
  put("lin", "Y2", Variant(225.0 * 15));
  // A multi-line box with both bars, an AutoSize label with its access key and a border, a
  // label in a bold font, and the form's own vertical bar.
  auto memo = makePropertyBag();
  ASSERT_EQ(memo->Write("MultiLine", Variant(true)), S_OK);
  ASSERT_EQ(memo->Write("ScrollBars", Variant(std::int32_t{3})), S_OK);
  ASSERT_EQ(memo->Write("Text", Variant("First line of the notes\r\nsecond\r\nthird\r\nfourth")),
            S_OK);
  const RECT memoPlace{330, 40, 450, 110};
  AddOptions memoOptions;
  memoOptions.saved = memo.get();
  memoOptions.place = &memoPlace;
  host().Add(ui::kTextBoxProgId, "txtNotes", memoOptions);
  host().Visible("txtNotes", true);
  add(ui::kLabelProgId, "lblName", RECT{160, 95, 200, 110});
  put("lblName", "AutoSize", Variant(true));
  put("lblName", "BorderStyle", Variant(std::int32_t{1}));
  put("lblName", "Caption", Variant("&Name"));
  add(ui::kLabelProgId, "lblBold", RECT{330, 10, 440, 25});
  put("lblBold", "FontBold", Variant(true));
  put("lblBold", "Caption", Variant("Bold caption"));
  form.Move(0, 0, 480 * 15, 260 * 15);
  ShowScrollBar(form.hWnd(), SB_VERT, true);
  SetFocus(chk);
  const char* dir = std::getenv("PLAT_UI_PNG_DIR");
  testing_support::TempFolder folder;
  const std::string path = std::string(dir ? dir : folder.path().c_str()) + "/controls.png";
  ui.renderPng(form.hWnd(), path);
  std::ifstream in(path, std::ios::binary);
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
  const PictureRead png = readPng(bytes);
  ASSERT_TRUE(png.ok());
  // The text box's white background, the button face around the controls.
  EXPECT_EQ(png.image.at(100, 25) & 0xFFFFFF, 0xFFFFFFu);
  EXPECT_EQ(png.image.at(5, 5) & 0xFFFFFF, 0xC0C0C0u);
}

}  // namespace

namespace {

TEST_F(ButtonControlsTest, ATooltipOpensAfterAHalfSecondRestAndClosesOnAMoveOff) {
  const HWND ok = add(ui::kCommandButtonProgId, "cmdOK", RECT{10, 10, 85, 33});
  put("cmdOK", "ToolTipText", Variant("Apply the settings"));
  ui.moveTo(ok, 5, 5);
  ui.advance(499);
  EXPECT_EQ(ui.tooltip(), "");
  ui.advance(1);
  EXPECT_EQ(ui.tooltip(), "Apply the settings");
  const HWND tip = ui::toolTipWindow();
  EXPECT_TRUE(IsWindowVisible(tip));
  RECT r;
  GetWindowRect(tip, &r);
  EXPECT_EQ(r.top, testing_support::UiHarness::screenPoint(ok, 5, 5).y + ui::kTooltipBelowCursor);
  ui.moveTo(ok, 8, 6);  // within the control: it stays
  EXPECT_EQ(ui.tooltip(), "Apply the settings");
  ui.moveTo(form.hWnd(), 200, 200);  // off the control
  EXPECT_EQ(ui.tooltip(), "");
  // A changed text shows at the next rest; a press closes it; so do 5 s.
  put("cmdOK", "ToolTipText", Variant("Changed"));
  ui.moveTo(ok, 5, 5);
  ui.advance(500);
  EXPECT_EQ(ui.tooltip(), "Changed");
  ui.advance(ui::kTooltipShowMs);
  EXPECT_EQ(ui.tooltip(), "");
  ui.moveTo(ok, 6, 5);
  ui.advance(500);
  ui.press(ok, vbLeftButton, 6, 5);
  EXPECT_EQ(ui.tooltip(), "");
  ui.release(ok, vbLeftButton, 6, 5);
}

TEST_F(ButtonControlsTest, AWindowlessControlShowsItsOwnTooltipOrElseItsContainers) {
  add(ui::kLabelProgId, "lblUnit", RECT{20, 20, 80, 40});
  add(ui::kImageProgId, "imgState", RECT{100, 20, 132, 52});
  put("lblUnit", "ToolTipText", Variant("The unit"));
  const HWND f = form.hWnd();
  ui.moveTo(f, 30, 30);
  ui.advance(499);
  EXPECT_EQ(ui.tooltip(), "");
  ui.advance(1);
  EXPECT_EQ(ui.tooltip(), "The unit");
  ui.moveTo(f, 35, 32);  // within the label: it stays
  EXPECT_EQ(ui.tooltip(), "The unit");
  ui.moveTo(f, 110, 30);  // onto the image, which has none: it closes, nothing opens
  EXPECT_EQ(ui.tooltip(), "");
  ui.advance(600);
  EXPECT_EQ(ui.tooltip(), "");
  put("imgState", "ToolTipText", Variant("The state"));
  ui.moveTo(f, 111, 30);
  ui.advance(500);
  EXPECT_EQ(ui.tooltip(), "The state");
  // A rest that ends on another windowless control than it began on shows nothing.
  ui.moveTo(f, 30, 30);
  ui.advance(300);
  ui.moveTo(f, 110, 30);
  ui.advance(200);
  EXPECT_EQ(ui.tooltip(), "");
  ui.advance(300);
  EXPECT_EQ(ui.tooltip(), "The state");
  // A removed control's text goes with it.
  ui.moveTo(f, 200, 200);
  host().Remove("lblUnit");
  ui.moveTo(f, 30, 30);
  ui.advance(500);
  EXPECT_EQ(ui.tooltip(), "");
}

}  // namespace

namespace {

TEST_F(ButtonControlsTest, AGraphicalButtonShowsItsPictureWithTheMaskSeeThroughOnItsBackColor) {
  auto store = makePropertyBag();
  store->Write("Style", Variant(std::int32_t{1}));
  AddOptions options;
  const RECT place{10, 10, 50, 50};
  options.place = &place;
  options.saved = store.get();
  host().Add(ui::kCommandButtonProgId, "cmdColour", options);
  host().Visible("cmdColour", true);
  const HWND button = host().windowOf("cmdColour");
  // 32 x 32: a red square inside a frame of the mask colour (magenta).
  Pixmap p{32, 32, std::vector<std::uint32_t>(32 * 32, 0xFFFF00FFu)};
  for (int y = 8; y < 24; ++y)
    for (int x = 8; x < 24; ++x) p.pixels[static_cast<std::size_t>(y * 32 + x)] = 0xFFFF0000u;
  putProperty(host().Extender("cmdColour").get(), "Picture",
              Variant(ComPtr<Unknown>(makeImagePicture(PictureType::Bitmap, std::move(p)).get())));
  put("cmdColour", "MaskColor", Variant(static_cast<std::int32_t>(RGB(255, 0, 255))));
  put("cmdColour", "UseMaskColor", Variant(true));
  put("cmdColour", "BackColor", Variant(std::int32_t{0x00FF00}));  // a colour swatch
  const Canvas* list = ui.displayList(button);
  EXPECT_TRUE(hasOp(list, [](const DrawOp& op) {
    return op.kind == OpKind::FillRect && op.color == 0x00FF00u;
  })) << "the face is the BackColor";
  EXPECT_TRUE(hasOp(list, [](const DrawOp& op) {
    return op.kind == OpKind::Image && op.image && op.image->at(0, 0) >> 24 == 0 &&
           op.image->at(10, 10) == 0xFFFF0000u && op.rect == RECT{4, 4, 36, 36};
  })) << "the picture centred, its mask colour see-through";
  ui.pump();
  RasterTarget image(320, 240);
  renderWindow(form.hWnd(), image);
  EXPECT_EQ(image.pixel(POINT{10 + 6, 10 + 6}), 0x00FF00u);    // the mask shows the face
  EXPECT_EQ(image.pixel(POINT{10 + 20, 10 + 20}), 0x0000FFu);  // the picture's red

  // Disabled without a disabled picture of its own: the picture greyed, the mask still clear.
  put("cmdColour", "Enabled", Variant(false));
  ui.pump();
  renderWindow(form.hWnd(), image);
  const std::uint32_t greyed = image.pixel(POINT{10 + 20, 10 + 20});
  EXPECT_EQ(greyed & 0xFF, (greyed >> 8) & 0xFF) << std::hex << greyed;
  EXPECT_EQ(greyed & 0xFF, (greyed >> 16) & 0xFF) << std::hex << greyed;
  EXPECT_GE(greyed & 0xFF, 0x80u) << "washed out";
  EXPECT_EQ(image.pixel(POINT{10 + 6, 10 + 6}), 0x00FF00u);
}

}  // namespace

namespace {

TEST_F(ButtonControlsTest, TabEntersTheOptionButtonsAtTheSetOne) {
  const HWND text = add(ui::kTextBoxProgId, "Text1", RECT{10, 10, 130, 31});
  add(ui::kFrameProgId, "fra", RECT{10, 40, 150, 120});
  add(ui::kOptionButtonProgId, "opt1", RECT{8, 18, 130, 35}, "fra");
  const HWND opt2 = add(ui::kOptionButtonProgId, "opt2", RECT{8, 40, 130, 57}, "fra");
  const HWND ok = add(ui::kCommandButtonProgId, "cmdOK", RECT{160, 10, 235, 33});
  put("opt2", "Value", Variant(true));
  SetFocus(text);
  ui.key(VK_TAB);
  EXPECT_EQ(ui.focused(), opt2);
  ui.key(VK_TAB);
  EXPECT_EQ(ui.focused(), ok);
}

}  // namespace
