#include <gtest/gtest.h>

#include <limits>

#include "ddcontrols/controls.h"
#include "ddcontrols/tests/control_fixture.h"
#include "platform/com/persistence.h"
#include "platform/draw/image_picture.h"
#include "platform/ui/input_router.h"
#include "platform/ui/popup_menu.h"
#include "testing/error_of.h"

using namespace VXRControls;
using testing_support::errorOf;
using testing_support::raised;

namespace {

constexpr plat::COLORREF kShadow = plat::RGB(128, 128, 128), kHighlight = plat::RGB(255, 255, 255);
constexpr int kWidth = 120, kHeight = 30;

enum class Frame { None, Raised, Sunken };

class MenuItemTest : public controls_fixture::HostedControlsTest {
 protected:
  MenuItemTest() {
    item = add<_VXRMenuItem>(kMenuItemProgId, "Item", {10, 10, 10 + kWidth, 10 + kHeight});
    h = item->hWnd();
    host().setHandler("Item", "Click", [this](std::span<plat::Variant>) { ++counts["Click"]; });
    host().setHandler("Item", "KeyDown", [this](std::span<plat::Variant> args) {
      keysDown.push_back(args[0].toI4());
    });
    host().setHandler("Item", "MenuClick", [this](std::span<plat::Variant> args) {
      menuClicks.push_back(args[0].toI4());
    });
  }
  // The button frame of the last paint: its first line, from the bottom left up, is the
  // highlight when raised and the shadow when sunken.
  Frame frame() {
    const plat::Canvas* c = ui.displayList(h);
    for (const plat::DrawOp& op : c->ops())
      if (op.kind == plat::OpKind::Line && op.points[0] == plat::POINT{0, kHeight - 1} &&
          op.points[1] == plat::POINT{0, 0})
        return op.pen.color == kShadow ? Frame::Sunken : Frame::Raised;
    return Frame::None;
  }
  void focusByKeyboard() {
    plat::SetFocus(h);
    ui.pump();
  }

  plat::ComPtr<_VXRMenuItem> item;
  plat::HWND h = 0;
  std::map<std::string, int> counts;
  std::vector<std::int32_t> keysDown;
  std::vector<std::int32_t> menuClicks;
};

plat::ComPtr<plat::IPicture> iconPicture(std::uint32_t argb, int size = 16) {
  plat::Pixmap p{size, size,
                 std::vector<std::uint32_t>(static_cast<std::size_t>(size * size), argb)};
  return plat::ComPtr<plat::IPicture>(plat::makeImagePicture(plat::PictureType::Icon, p).get());
}

}  // namespace

TEST_F(MenuItemTest, ModeNoneNeverClicksNorFramesButItsMenuStillOpens) {
  item->ButtonMode(vxrbuttonNone);
  item->AddMenuItem("?");
  ui.moveTo(h, 5, 5);
  ui.click(h);
  focusByKeyboard();
  ui.key(' ');
  ui.key(plat::VK_RETURN);
  EXPECT_EQ(counts["Click"], 0);
  EXPECT_EQ(frame(), Frame::None);
  ui.chooseMenuEntry("?");
  ui.click(h, plat::vbRightButton, 5, 5);
  EXPECT_EQ(menuClicks, std::vector<std::int32_t>{1});
}

TEST_F(MenuItemTest, ReleasingOutsideDoesNotClickAndTheFrameStopsLookingPressed) {
  ui.moveTo(h, 5, 5);
  ui.press(h, plat::vbLeftButton, 5, 5);
  EXPECT_EQ(frame(), Frame::Sunken);
  ui.moveTo(h, kWidth + 20, 5);
  EXPECT_NE(frame(), Frame::Sunken) << "outside, the frame no longer looks pressed";
  ui.release(h, plat::vbLeftButton, kWidth + 20, 5);
  EXPECT_EQ(counts["Click"], 0);

  ui.advance(1000);  // no double click
  ui.moveTo(h, 5, 5);
  ui.click(h, plat::vbLeftButton, 5, 5);
  EXPECT_EQ(counts["Click"], 1) << "press and release inside";
}

TEST_F(MenuItemTest, AClickHandlersErrorGoesNoFurther) {
  host().setHandler("Item", "Click", [this](std::span<plat::Variant>) {
    ++counts["Click"];
    plat::raiseError(5, "Handler");
  });
  ui.moveTo(h, 5, 5);
  ui.click(h, plat::vbLeftButton, 5, 5);
  focusByKeyboard();
  ui.key(' ');
  EXPECT_EQ(counts["Click"], 2);
  EXPECT_TRUE(ui.errors().empty()) << "nothing escaped to the loop";
}

TEST_F(MenuItemTest, SpaceHeldLooksPressedAndItsReleaseClicksOnce) {
  focusByKeyboard();
  EXPECT_EQ(frame(), Frame::Raised) << "the keyboard focus shows the flat frame";
  ui.keyDown(' ');
  EXPECT_EQ(frame(), Frame::Sunken);
  EXPECT_EQ(counts["Click"], 0);
  ui.keyUp(' ');
  EXPECT_EQ(counts["Click"], 1);
  EXPECT_EQ(frame(), Frame::Raised);
}

TEST_F(MenuItemTest, EnterClicksOnlyWhenTheFocusCameFromTheKeyboard) {
  struct Case {
    const char* name;
    bool byMouse;
    int enterClicks;
    int spaceClicks;
  };
  const Case cases[] = {{"focus from the keyboard", false, 1, 1},
                        {"focus from a mouse press", true, 0, 1}};
  for (const Case& c : cases) {
    plat::SetFocus(0);
    ui.pump();
    if (c.byMouse) {
      ui.moveTo(h, 5, 5);
      ui.click(h, plat::vbLeftButton, 5, 5);
    } else {
      focusByKeyboard();
    }
    ASSERT_EQ(ui.focused(), h) << c.name;
    counts["Click"] = 0;
    ui.key(plat::VK_RETURN);
    EXPECT_EQ(counts["Click"], c.enterClicks) << c.name << ": Enter";
    counts["Click"] = 0;
    ui.key(' ');
    EXPECT_EQ(counts["Click"], c.spaceClicks) << c.name << ": Space";
  }
}

TEST_F(MenuItemTest, ShiftF10PopsTheMenuUpAtAThirdAndTwoThirdsWithoutKeyDown) {
  focusByKeyboard();
  ui.key(121, 1);
  EXPECT_EQ(keysDown, std::vector<std::int32_t>{plat::VK_SHIFT})
      << "no entries: nothing shows, no KeyDown";
  keysDown.clear();
  item->AddMenuItem("?");
  item->AddMenuItem("Other");
  plat::RECT shown{};
  ui.onNextMenu([&](plat::HWND menu) {
    plat::GetWindowRect(menu, &shown);
    ui.key(plat::VK_ESCAPE);
  });
  ui.key(121, 1);
  const plat::POINT expected =
      testing_support::UiHarness::screenPoint(h, kWidth / 3, 2 * kHeight / 3);
  EXPECT_EQ(shown.left, expected.x);
  EXPECT_EQ(shown.top, expected.y);
  EXPECT_EQ(keysDown, std::vector<std::int32_t>{plat::VK_SHIFT}) << "only Shift went down";
  keysDown.clear();
  ui.key('A');
  EXPECT_EQ(keysDown, std::vector<std::int32_t>{'A'}) << "another key raises KeyDown";
}

TEST_F(MenuItemTest, ThePlaceholderStaysAndAnEmptiedMenuShowsNothing) {
  EXPECT_TRUE(item->GetMenuItem(0)) << "the placeholder";
  EXPECT_EQ(item->GetMenuItem(0)->Caption, "&Help");
  plat::MenuEntry* question = item->AddMenuItem("?");
  ASSERT_TRUE(question);
  EXPECT_EQ(question->Index, 1);
  EXPECT_EQ(item->GetMenuItem(1), question);
  EXPECT_FALSE(item->GetMenuItem(2));
  item->RemoveMenuItem(0);
  EXPECT_TRUE(item->GetMenuItem(0)) << "index 0 is never removed";

  ui.onNextMenu([&](plat::HWND menu) {
    EXPECT_TRUE(plat::ui::popupMenuEntryRect(menu, "Help").bottom <= 0) << "the placeholder";
    EXPECT_GT(plat::ui::popupMenuEntryRect(menu, "?").bottom, 0);
    ui.key(plat::VK_ESCAPE);
  });
  ui.click(h, plat::vbRightButton, 5, 5);

  item->AddMenuItem("More");
  item->RemoveMenu();
  EXPECT_FALSE(item->GetMenuItem(1));
  EXPECT_TRUE(item->GetMenuItem(0));
  ui.click(h, plat::vbRightButton, 5, 5);  // no menu opens: the harness would fail otherwise
  EXPECT_EQ(plat::ui::popupMenuWindow(), 0u);

  // After a middle entry is removed, the next one takes the count as its index: where that
  // entry exists it is reused with the new caption.
  item->AddMenuItem("a");
  item->AddMenuItem("b");
  item->RemoveMenuItem(1);
  plat::MenuEntry* reused = item->AddMenuItem("c");
  ASSERT_TRUE(reused);
  EXPECT_EQ(reused->Index, 2);
  EXPECT_EQ(item->GetMenuItem(2)->Caption, "c");
}

TEST_F(MenuItemTest, TheHoverLookEndsSeventyMillisecondsAfterTheCursorLeftWithoutAMove) {
  ui.moveTo(h, 5, 5);
  EXPECT_EQ(frame(), Frame::Raised);
  const plat::POINT away = testing_support::UiHarness::screenPoint(h, kWidth + 50, 5);
  plat::SetCursorPos(away.x, away.y);  // no move reaches the control
  ui.advance(69);
  EXPECT_EQ(frame(), Frame::Raised);
  ui.advance(1);
  EXPECT_EQ(frame(), Frame::None);
}

TEST_F(MenuItemTest, ADisabledItemWashesItsIconOutAndGreysItsCaption) {
  const auto icon = iconPicture(0xFF0000FF), disabledIcon = iconPicture(0xFF00FF00);
  item->Icon(icon.get());
  item->AutoShadeIcon(true);
  item->Caption("Run");
  struct Case {
    const char* name;
    plat::IPicture* iconDisabled;
    bool enabled;
    std::uint32_t shownPixel;  // the first pixel of the icon drawn (ARGB)
    bool washed;
  };
  const Case cases[] = {
      {"enabled", nullptr, true, 0xFF0000FF, false},
      {"disabled, no disabled icon", nullptr, false, 0xFF0000FF, true},
      {"disabled with a disabled icon", disabledIcon.get(), false, 0xFF00FF00, true},
  };
  for (const Case& c : cases) {
    item->IconDisabled(c.iconDisabled);
    item->Enabled(c.enabled);
    const plat::Canvas* list = ui.displayList(h);
    std::vector<int> washes;
    std::uint32_t drawn = 0;
    plat::COLORREF text = 0;
    for (const plat::DrawOp& op : list->ops()) {
      if (op.kind == plat::OpKind::Image) drawn = op.image->pixels[0];
      if (op.kind == plat::OpKind::Rectangle) {
        EXPECT_EQ(op.rect, (plat::RECT{6, 7, 22, 23})) << c.name << ": the icon's area";
        washes.push_back(op.rop2);
        EXPECT_EQ(op.brush.color, op.rop2 == plat::R2_MERGEPEN ? plat::RGB(128, 128, 128)
                                                               : plat::RGB(224, 224, 224));
      }
      if (op.kind == plat::OpKind::Text) text = op.color;
    }
    EXPECT_EQ(drawn, c.shownPixel) << c.name;
    EXPECT_EQ(washes, c.washed ? (std::vector<int>{plat::R2_MERGEPEN, plat::R2_MASKPEN})
                               : std::vector<int>{})
        << c.name;
    EXPECT_EQ(text, c.enabled ? plat::RGB(0, 0, 0) : plat::RGB(128, 128, 128)) << c.name;
  }
  savePng(form.hWnd(), "menu_item_disabled");
}

TEST_F(MenuItemTest, AWriteOfTheCurrentValueNeitherRepaintsNorMarks) {
  struct Case {
    const char* name;
    std::function<void()> write;
    bool changes;
  };
  const Case cases[] = {
      {"the same caption", [&] { item->Caption("Menu"); }, false},
      {"another caption", [&] { item->Caption("Other"); }, true},
      {"the same margin", [&] { item->Margin(6); }, false},
      {"another alignment", [&] { item->Alignment(2); }, true},
      {"the same button mode", [&] { item->ButtonMode(vxrButtonFlat); }, false},
      {"the same back colour", [&] { item->BackColor(item->BackColor()); }, false},
      {"an icon, even none again", [&] { item->Icon(nullptr); }, true},
      {"Redraw True again", [&] { item->Redraw(true); }, false},
  };
  for (const Case& c : cases) {
    ui.pump();
    host().clearDirty();
    c.write();
    plat::RECT r;
    EXPECT_EQ(plat::GetUpdateRect(h, &r), c.changes) << c.name << ": repaint";
    EXPECT_EQ(host().dirty(), c.changes) << c.name << ": marked";
  }
  item->Redraw(false);
  ui.pump();
  item->Redraw(true);
  plat::RECT r;
  EXPECT_TRUE(plat::GetUpdateRect(h, &r)) << "Redraw from False to True repaints";
}

TEST_F(MenuItemTest, ABagKeepsOnlyWhatDiffersFromTheDefaults) {
  host().setBackColor(0x8000000F);
  host().setForeColor(0x80000012);
  auto fresh = add<_VXRMenuItem>(kMenuItemProgId, "Fresh", {0, 50, 100, 70});
  auto bag = plat::makePropertyBag();
  plat::ControlPropertyBag props(bag.get());
  host().Item("Fresh")->WriteProperties(props);
  EXPECT_EQ(bag->names(), std::vector<std::string>{}) << "a new item stores nothing";

  fresh->Caption("Open");
  fresh->Margin(3);
  fresh->ButtonMode(vxrButtonEmbossed);
  host().Item("Fresh")->WriteProperties(props);
  std::vector<std::string> names = bag->names();
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"ButtonMode", "Caption", "Margin"}));

  plat::AddOptions options;
  options.saved = bag.get();
  auto loaded = plat::query<_VXRMenuItem>(host().Add(kMenuItemProgId, "Loaded", options));
  EXPECT_EQ(loaded->Caption(), "Open");
  EXPECT_EQ(loaded->Margin(), 3);
  EXPECT_EQ(loaded->ButtonMode(), vxrButtonEmbossed);
  EXPECT_EQ(loaded->BackColor(), 0x8000000Fu) << "no BackColor in the bag: the button face";
  EXPECT_EQ(loaded->ForeColor(), 0x80000012u);
  EXPECT_FALSE(loaded->Icon());

  auto bad = plat::makePropertyBag();
  plat::ControlPropertyBag badProps(bad.get());
  badProps.WriteProperty("Margin", plat::Variant(std::string("wide")));
  options.saved = bad.get();
  EXPECT_EQ(errorOf([&] { host().Add(kMenuItemProgId, "Bad", options); }), 13);
}

TEST_F(MenuItemTest, RedrawIsRunTimeOnly) {
  EXPECT_TRUE(item->Redraw()) << "True once shown";
  auto designed = plat::query<_VXRMenuItem>(ui.hostInDesignMode(kMenuItemProgId));
  ASSERT_TRUE(designed);
  const plat::ComError write = raised([&] { designed->Redraw(true); });
  EXPECT_EQ(write.number(), 383);
  EXPECT_EQ(write.source(), "VXRMenuItem");
  EXPECT_EQ(write.description(), "Let/Set not supported at design time.");
  const plat::ComError read = raised([&] { designed->Redraw(); });
  EXPECT_EQ(read.number(), 394);
  EXPECT_EQ(read.source(), "VXRMenuItem");
  EXPECT_EQ(read.description(), "Get not supported at design time.");
}

TEST_F(MenuItemTest, TheCaptionWrapsAndAlignsBesideTheIcon) {
  item->Icon(iconPicture(0xFF808080).get());
  item->Caption("Open the device settings");
  struct Case {
    std::int32_t alignment, iconAlignment;
  };
  const Case cases[] = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 2}};
  for (const Case& c : cases) {
    item->Alignment(c.alignment);
    item->IconAlignment(c.iconAlignment);
    std::vector<plat::DrawOp> lines;
    for (const plat::DrawOp& op : ui.displayList(h)->ops())
      if (op.kind == plat::OpKind::Text) lines.push_back(op);
    ASSERT_GE(lines.size(), 2u) << c.alignment << c.iconAlignment << ": the caption wraps";
    for (const plat::DrawOp& line : lines) {
      const std::int32_t right = line.points[0].x + fixed_.extent(line.font, line.text).cx;
      if (c.iconAlignment == 0) EXPECT_GE(line.points[0].x, 16 + 6) << "right of the icon";
      if (c.alignment == 1 && c.iconAlignment == 0) EXPECT_EQ(right, kWidth - 6);
      EXPECT_LE(right, kWidth) << line.text;
    }
    // Three lines of 13 pixels centred in 30: from -4.5, each start rounded.
    EXPECT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].points[0].y, -5);
    EXPECT_EQ(lines[1].points[0].y, 9) << "one line below the other";
  }
}

TEST_F(MenuItemTest, AMarginAtEitherEndOfItsRangePaintsTheIconAndCaption) {
  // A saved form may hold any 32-bit margin: the icon and a caption aligned by the margin are
  // placed towards the ends of the range, out of sight.
  constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kLeast = std::numeric_limits<std::int32_t>::min();
  item->Icon(iconPicture(0xFF808080).get());
  item->Caption("Open");
  struct Case {
    std::int32_t margin, iconAlignment;
  };
  const Case cases[] = {{kMost, 0}, {kMost, 1}, {kLeast, 0}, {kLeast, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.margin << " " << c.iconAlignment);
    item->Margin(c.margin);
    item->IconAlignment(c.iconAlignment);
    for (std::int32_t alignment : {0, 1, 2}) {
      item->Alignment(alignment);
      ui.pump();
      bool caption = false;
      for (const plat::DrawOp& op : ui.displayList(h)->ops()) {
        if (op.kind != plat::OpKind::Text) continue;
        caption = true;
        if (alignment != 2)  // a centred caption keeps the middle whatever the margin
          EXPECT_FALSE(op.points[0].x >= 0 && op.points[0].x < kWidth) << "outside the item";
      }
      EXPECT_TRUE(caption);
    }
  }
}

TEST_F(MenuItemTest, TheFrameAndFocusRectangleFollowTheModeAndTheFocus) {
  // The focus rectangle lies at Margin \ 2 + 1 inside the edges, its corners inclusive.
  const auto focusRect = [&]() -> std::optional<plat::RECT> {
    for (const plat::DrawOp& op : ui.displayList(h)->ops())
      if (op.kind == plat::OpKind::FocusRect) return op.rect;
    return std::nullopt;
  };
  struct Case {
    const char* name;
    vxrButtonMode mode;
    bool showFocusRect;
    bool keyboardFocus;
    Frame frame;
    bool focusRectangle;
  };
  const Case cases[] = {
      {"flat, no focus", vxrButtonFlat, false, false, Frame::None, false},
      {"flat, keyboard focus", vxrButtonFlat, false, true, Frame::Raised, false},
      {"flat, keyboard focus, ShowFocusRect", vxrButtonFlat, true, true, Frame::Raised, true},
      {"embossed, no focus", vxrButtonEmbossed, false, false, Frame::Raised, false},
      {"embossed, keyboard focus", vxrButtonEmbossed, false, true, Frame::Raised, true},
      {"none, keyboard focus, ShowFocusRect", vxrbuttonNone, true, true, Frame::None, false},
  };
  for (const Case& c : cases) {
    plat::SetFocus(0);
    ui.pump();
    item->ButtonMode(c.mode);
    item->ShowFocusRect(c.showFocusRect);
    if (c.keyboardFocus) focusByKeyboard();
    EXPECT_EQ(frame(), c.frame) << c.name;
    const std::optional<plat::RECT> rect = focusRect();
    EXPECT_EQ(rect.has_value(), c.focusRectangle) << c.name;
    if (rect) EXPECT_EQ(*rect, (plat::RECT{4, 4, kWidth - 4, kHeight - 4})) << c.name;
  }
  item->ButtonMode(vxrButtonEmbossed);
  plat::SetFocus(0);
  focusByKeyboard();
  item->Margin(10);
  EXPECT_EQ(focusRect(), (plat::RECT{6, 6, kWidth - 6, kHeight - 6})) << "Margin 10";
  item->Caption("Embossed");
  savePng(form.hWnd(), "menu_item_embossed_focus");
}
