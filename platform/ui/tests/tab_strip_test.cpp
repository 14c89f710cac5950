#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/com/persistence.h"
#include "platform/draw/gdi.h"
#include "platform/draw/image_picture.h"
#include "platform/draw/raster_target.h"
#include "platform/ui/common_controls.h"
#include "platform/ui/control_metrics.h"
#include "platform/ui/intrinsic_controls.h"
#include "platform/ui/tests/intrinsic_fixture.h"
#include "testing/error_of.h"
#include "testing/temp_folder.h"

using namespace plat;
using testing_support::errorOf;

namespace {

constexpr std::uint32_t kRed = 0xFFFF0000u, kBlue = 0xFF0000FFu, kGreen = 0xFF00FF00u;

Pixmap solid(int width, int height, std::uint32_t argb) {
  Pixmap p;
  p.width = width;
  p.height = height;
  p.pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), argb);
  return p;
}

Variant picture(int width, int height, std::uint32_t argb) {
  return Variant::dispatch(makeImagePicture(PictureType::Bitmap, solid(width, height, argb)));
}

class TabStripTest : public intrinsic_fixture::IntrinsicControlsTest {
 protected:
  HWND strip(RECT place = RECT{0, 0, 300, 200}) {
    const HWND h = add(ui::kTabStripProgId, "tabs", place);
    tabs_ = get("tabs", "Tabs").objectPtr();
    return h;
  }
  Variant addTab(const char* key, const char* caption, Variant image = Variant::missing()) {
    return callByName(tabs_.get(), "Add",
                      {Variant::missing(), Variant(key), Variant(caption), image});
  }
  Variant tab(const Variant& indexOrKey) { return callByName(tabs_.get(), "Item", {indexOrKey}); }
  std::int32_t selectedIndex() {
    const Variant selected = get("tabs", "SelectedItem");
    return selected.objectPtr() ? getProperty(selected.objectPtr(), "Index").toI4() : 0;
  }
  RECT tabRect(HWND h, int index) {
    RECT r{};
    SendMessage(h, TCM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&r));
    return r;
  }
  ComPtr<Unknown> tabs_;
};

TEST_F(TabStripTest, TabsSelectByCodeAndByUserWithBeforeClickAndClick) {
  const HWND h = strip();
  std::vector<std::string> events;
  std::int16_t cancel = 0;
  host().setHandler("tabs", "Click", [&](std::span<Variant>) {
    events.push_back("Click " + std::to_string(selectedIndex()));
  });
  host().setHandler("tabs", "BeforeClick", typedHandler<std::int16_t&>([&](std::int16_t& c) {
                      events.push_back("BeforeClick " + std::to_string(selectedIndex()));
                      c = cancel;
                    }));
  const char* keys[] = {"general", "limits", "units"};
  const char* captions[] = {"General", "Limits", "Units"};
  for (int i = 0; i < 3; ++i) {
    const Variant t = addTab(keys[i], captions[i]);
    putProperty(t.objectPtr(), "Tag", Variant("tag" + std::to_string(i + 1)));
  }
  EXPECT_EQ(selectedIndex(), 1);  // the first one added, without Click
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(getProperty(tab(Variant("LIMITS")).objectPtr(), "Tag").toText(), "tag2");
  putProperty(host().Extender("tabs").get(), "SelectedItem", tab(Variant("units")));
  putProperty(host().Extender("tabs").get(), "SelectedItem", tab(Variant("units")));
  const RECT second = tabRect(h, 1);
  ui.click(h, vbLeftButton, second.left + 5, second.top + 5);
  cancel = -1;
  const RECT first = tabRect(h, 0);
  ui.click(h, vbLeftButton, first.left + 5, first.top + 5);
  EXPECT_EQ(selectedIndex(), 2);
  cancel = 0;
  SetFocus(h);
  ui.key(VK_RIGHT);
  ui.key(VK_TAB, 2);  // Ctrl+Tab cycles to the first
  EXPECT_EQ(events,
            (std::vector<std::string>{"Click 3", "BeforeClick 3", "Click 2", "BeforeClick 2",
                                      "BeforeClick 2", "Click 3", "BeforeClick 3", "Click 1"}));
}

TEST_F(TabStripTest, RemovingAndClearingFollowTheSelectionRulesWithoutClick) {
  strip();
  int& clicks = count("tabs", "Click");
  addTab("a", "First");
  addTab("b", "Second");
  addTab("c", "Third");
  putProperty(host().Extender("tabs").get(), "SelectedItem", tab(Variant(std::int32_t{2})));
  EXPECT_EQ(clicks, 1);
  callByName(tabs_.get(), "Remove", {Variant(std::int32_t{2})});
  EXPECT_EQ(getProperty(get("tabs", "SelectedItem").objectPtr(), "Caption").toText(), "Third");
  EXPECT_EQ(selectedIndex(), 2);
  callByName(tabs_.get(), "Remove", {Variant("C")});  // the last: the new last
  EXPECT_EQ(getProperty(get("tabs", "SelectedItem").objectPtr(), "Key").toText(), "a");
  callByName(tabs_.get(), "Clear");
  EXPECT_EQ(get("tabs", "SelectedItem").objectPtr(), nullptr);
  EXPECT_EQ(clicks, 1);
}

TEST_F(TabStripTest, BadKeysAndIndexesRaiseAndChangeNothing) {
  strip();
  addTab("a", "First");
  const std::pair<std::function<void()>, std::int32_t> cases[] = {
      {[&] { addTab("A", "Again"); }, 35602},
      {[&] { tab(Variant(std::int32_t{2})); }, 35600},
      {[&] { tab(Variant(std::int32_t{0})); }, 35600},
      {[&] { tab(Variant("b")); }, 35601},
      {[&] { callByName(tabs_.get(), "Remove", {Variant("zz")}); }, 35601},
      {[&] {
         callByName(tabs_.get(), "Add", {Variant(std::int32_t{3}), Variant("x"), Variant("X")});
       },
       35600},
  };
  for (const auto& [call, number] : cases) EXPECT_EQ(errorOf(call), number);
  EXPECT_EQ(getProperty(tabs_.get(), "Count").toI4(), 1);
}

// A key is free again once its item is removed, cleared or renamed, and a rename keeps keys
// unique as an add does (its own key in other letters is no clash): the tabs' and the images'
// collections alike.
TEST_F(TabStripTest, KeysStayUniqueThroughRemovalsClearsAndRenames) {
  strip();
  add(ui::kImageListProgId, "images", RECT{0, 0, 0, 0});
  const ComPtr<Unknown> images = get("images", "ListImages").objectPtr();
  put("images", "ImageWidth", Variant(std::int32_t{4}));
  put("images", "ImageHeight", Variant(std::int32_t{4}));
  struct Collection {
    const char* name;
    Unknown* items;
    std::function<Variant(const char*)> add;
  };
  const Collection collections[] = {
      {"tabs", tabs_.get(), [&](const char* key) { return addTab(key, "T"); }},
      {"images", images.get(),
       [&](const char* key) {
         return callByName(images.get(), "Add",
                           {Variant::missing(), Variant(key), picture(4, 4, kRed)});
       }},
  };
  for (const Collection& c : collections) {
    SCOPED_TRACE(c.name);
    const Variant a = c.add("a");
    const Variant b = c.add("b");
    c.add("");
    c.add("");  // items without a key are many
    EXPECT_EQ(errorOf([&] { putProperty(b.objectPtr(), "Key", Variant("A")); }), 35602);
    EXPECT_EQ(getProperty(b.objectPtr(), "Key").toText(), "b");
    putProperty(a.objectPtr(), "Key", Variant("A"));  // its own, in capitals
    putProperty(b.objectPtr(), "Key", Variant("c"));
    c.add("B");  // the renamed item's old key is free
    EXPECT_EQ(errorOf([&] { c.add("C"); }), 35602);
    callByName(c.items, "Remove", {Variant("a")});
    c.add("a");
    EXPECT_EQ(getProperty(c.items, "Count").toI4(), 5);
    EXPECT_EQ(getProperty(callByName(c.items, "Item", {Variant("C")}).objectPtr(), "Index").toI4(),
              1);
    callByName(c.items, "Clear");
    c.add("a");
    c.add("c");
    EXPECT_EQ(getProperty(c.items, "Count").toI4(), 2);
  }
}

// The count of a saved collection is bounded as the control's item indexes are: beyond the
// bound (or below 0) the control refuses the image with 380 and is not added; at the bound it
// reads every item, in time linear in their number.
TEST_F(TabStripTest, ASavedCollectionsCountIsBoundedAndEveryItemUpToTheBoundReads) {
  struct Collection {
    std::string_view progId;
    const char* count;
  };
  const Collection collections[] = {
      {ui::kTabStripProgId, "TabCount"},
      {ui::kListBoxProgId, "ListCount"},
      {ui::kComboBoxProgId, "ListCount"},
      {ui::kImageListProgId, "ListImageCount"},
  };
  const std::int32_t beyond[] = {kMaxSavedCount + 1, 0x7FFFFFFF, -1};
  for (const Collection& c : collections)
    for (std::int32_t n : beyond) {
      SCOPED_TRACE(std::string(c.progId) + " " + std::to_string(n));
      auto bag = makePropertyBag();
      bag->Write(c.count, Variant(n));
      AddOptions options;
      options.saved = bag.get();
      EXPECT_EQ(errorOf([&] { host().Add(c.progId, "saved", options); }), 380);
      EXPECT_EQ(host().Count(), 0);
    }

  auto bag = makePropertyBag();
  bag->Write("TabCount", Variant(kMaxSavedCount));
  for (std::int32_t i = 1; i <= kMaxSavedCount; ++i)
    bag->Write("TabKey" + std::to_string(i), Variant("key" + std::to_string(i)));
  AddOptions options;
  options.saved = bag.get();
  host().Add(ui::kTabStripProgId, "tabs", options);
  tabs_ = get("tabs", "Tabs").objectPtr();
  EXPECT_EQ(getProperty(tabs_.get(), "Count").toI4(), kMaxSavedCount);
  EXPECT_EQ(getProperty(tab(Variant("KEY32767")).objectPtr(), "Index").toI4(), kMaxSavedCount);
  EXPECT_EQ(errorOf([&] { addTab("key1", "again"); }), 35602);
}

TEST_F(TabStripTest, ClientAreaLiesInsideTheFrameBelowOrAboveTheHeader) {
  const HWND h = strip();
  addTab("a", "Tab");  // 3 characters: 18 + 12 wide
  EXPECT_DOUBLE_EQ(get("tabs", "ClientLeft").toR8(), 2.0 * 15);
  EXPECT_DOUBLE_EQ(get("tabs", "ClientTop").toR8(), 25.0 * 15);
  EXPECT_DOUBLE_EQ(get("tabs", "ClientWidth").toR8(), 296.0 * 15);
  EXPECT_DOUBLE_EQ(get("tabs", "ClientHeight").toR8(), 173.0 * 15);
  RECT r{0, 0, 300, 200};
  SendMessage(h, TCM_ADJUSTRECT, 0, reinterpret_cast<LPARAM>(&r));
  EXPECT_EQ(r, (RECT{2, 25, 298, 198}));
  SendMessage(h, TCM_ADJUSTRECT, 1, reinterpret_cast<LPARAM>(&r));
  EXPECT_EQ(r, (RECT{0, 0, 300, 200}));
  EXPECT_EQ(tabRect(h, 0), (RECT{2, 2, 32, 23}));
  const Variant t = tab(Variant(std::int32_t{1}));
  EXPECT_DOUBLE_EQ(getProperty(t.objectPtr(), "Width").toR8(), 30.0 * 15);
  EXPECT_DOUBLE_EQ(getProperty(t.objectPtr(), "Height").toR8(), 21.0 * 15);
  put("tabs", "Placement", Variant(std::int32_t{1}));
  EXPECT_EQ(tabRect(h, 0), (RECT{2, 177, 32, 198}));
  EXPECT_DOUBLE_EQ(get("tabs", "ClientTop").toR8(), 2.0 * 15);
  EXPECT_DOUBLE_EQ(get("tabs", "ClientHeight").toR8(), 173.0 * 15);
  EXPECT_EQ(errorOf([&] { put("tabs", "Placement", Variant(std::int32_t{2})); }), 380);
}

TEST_F(TabStripTest, ATabsToolTipTextShowsOverItsHeader) {
  const HWND h = strip(RECT{0, 0, 300, 150});
  put("tabs", "ToolTipText", Variant("The pages"));
  addTab("a", "General");
  putProperty(addTab("b", "Limits").objectPtr(), "ToolTipText", Variant("Range limits"));
  const RECT second = tabRect(h, 1), first = tabRect(h, 0);
  ui.moveTo(h, second.left + 4, second.top + 4);
  ui.advance(ui::kTooltipRestMs);
  EXPECT_EQ(ui.tooltip(), "Range limits");
  ui.moveTo(form.hWnd(), 10, 170);  // off the strip, then onto a tab without one
  ui.moveTo(h, first.left + 4, first.top + 4);
  ui.advance(ui::kTooltipRestMs);
  EXPECT_EQ(ui.tooltip(), "The pages");
}

TEST_F(TabStripTest, MultiRowWrapsTabsAndTheClientAreaMovesDown) {
  const HWND h = strip(RECT{0, 0, 100, 100});
  put("tabs", "MultiRow", Variant(true));
  for (const char* c : {"One", "Two", "Three"}) addTab("", c);
  EXPECT_EQ(SendMessage(h, TCM_GETROWCOUNT), 2);
  EXPECT_DOUBLE_EQ(get("tabs", "ClientTop").toR8(), (2.0 + 2 * 21 + 2) * 15);
  put("tabs", "TabWidthStyle", Variant(std::int32_t{2}));
  put("tabs", "TabFixedWidth", Variant(20.0 * 15));
  EXPECT_EQ(tabRect(h, 2).right - tabRect(h, 2).left, 20);
}

TEST_F(TabStripTest, JustifiedRowsStretchToTheStripsWidthAllButTheLast) {
  const HWND h = strip(RECT{0, 0, 100, 100});
  for (const char* c : {"One", "Two", "Three"}) addTab("", c);  // 30, 30 and 42 wide
  struct Case {
    bool multiRow;
    std::int32_t widthStyle;
    std::vector<RECT> rects;
  };
  const Case cases[] = {
      // Justified: the first row fills 2..98, its 36 spare pixels shared; the last keeps its own.
      {true, 0, {{2, 23, 50, 44}, {50, 23, 98, 44}, {2, 2, 44, 23}}},
      {true, 1, {{2, 23, 32, 44}, {32, 23, 62, 44}, {2, 2, 44, 23}}},
      // One row is never stretched, whatever the width style.
      {false, 0, {{2, 2, 32, 23}, {32, 2, 62, 23}, {62, 2, 104, 23}}},
  };
  for (const Case& c : cases) {
    put("tabs", "MultiRow", Variant(c.multiRow));
    put("tabs", "TabWidthStyle", Variant(c.widthStyle));
    for (std::size_t i = 0; i < c.rects.size(); ++i)
      EXPECT_EQ(tabRect(h, static_cast<int>(i)), c.rects[i])
          << c.multiRow << " style " << c.widthStyle << " tab " << i;
  }
}

TEST_F(TabStripTest, TheSelectedTabsRowMovesNextToTheClientArea) {
  for (const std::int32_t placement : {0, 1}) {
    const HWND h = strip(RECT{0, 0, 100, 100});
    put("tabs", "MultiRow", Variant(true));
    put("tabs", "Placement", Variant(placement));
    for (const char* c : {"One", "Two", "Three"}) addTab("", c);
    const int nearRow = placement == 0 ? 23 : 100 - 2 - 21,
              farRow = placement == 0 ? 2 : 100 - 2 - 42;
    EXPECT_EQ(tabRect(h, 0).top, nearRow);
    EXPECT_EQ(tabRect(h, 2).top, farRow);
    put("tabs", "SelectedItem", tab(Variant(std::int32_t{3})));  // in code
    EXPECT_EQ(tabRect(h, 2).top, nearRow);
    EXPECT_EQ(tabRect(h, 0).top, farRow);
    EXPECT_EQ(tabRect(h, 1).top, farRow);
    const RECT first = tabRect(h, 0);
    ui.click(h, vbLeftButton, first.left + 4, first.top + 4);  // by the user
    EXPECT_EQ(selectedIndex(), 1);
    EXPECT_EQ(tabRect(h, 0).top, nearRow);
    EXPECT_EQ(tabRect(h, 2).top, farRow);
    EXPECT_DOUBLE_EQ(get("tabs", placement == 0 ? "ClientTop" : "ClientHeight").toR8(),
                     (placement == 0 ? 2.0 + 2 * 21 + 2 : 100 - 4 - 2 * 21 - 2.0) * 15);
    host().Remove("tabs");
  }
}

TEST_F(TabStripTest, AnOverflowingRowScrollsByItsArrowsAndToTheSelectedTab) {
  const HWND h = strip(RECT{0, 0, 100, 100});
  for (const char* c : {"One", "Two", "Three", "Four"}) addTab("", c);  // 30, 30, 42, 36 wide
  // The arrows fill 68..100 of the row (16 high, centred): left one, then right one; the tabs
  // have 2..68, so the last tab shown first is the fourth.
  const int leftArrow = 75, rightArrow = 90, arrowY = 10;
  auto firstShown = [&] {
    for (int i = 0; i < 4; ++i)
      if (tabRect(h, i).left == 2) return i + 1;
    return 0;
  };
  struct Step {
    const char* what;
    std::function<void()> act;
    int selected, first;
  };
  const Step steps[] = {
      {"right arrow", [&] { ui.click(h, vbLeftButton, rightArrow, arrowY); }, 1, 2},
      {"left arrow", [&] { ui.click(h, vbLeftButton, leftArrow, arrowY); }, 1, 1},
      {"left arrow at the start", [&] { ui.click(h, vbLeftButton, leftArrow, arrowY); }, 1, 1},
      {"a click on a tab's shown part", [&] { ui.click(h, vbLeftButton, 64, arrowY); }, 3, 3},
      {"right arrow twice",
       [&] {
         ui.click(h, vbLeftButton, rightArrow, arrowY);
         ui.click(h, vbLeftButton, rightArrow, arrowY);
       },
       3, 4},
      {"selected in code before the first",
       [&] { put("tabs", "SelectedItem", tab(Variant(std::int32_t{2}))); }, 2, 2},
      {"Right key to a tab past the arrows",
       [&] {
         SetFocus(h);
         ui.key(VK_RIGHT);
         ui.key(VK_RIGHT);
       },
       4, 4},
  };
  EXPECT_EQ(firstShown(), 1);
  EXPECT_EQ(tabRect(h, 2), (RECT{62, 2, 104, 23}));
  for (const Step& step : steps) {
    step.act();
    EXPECT_EQ(selectedIndex(), step.selected) << step.what;
    EXPECT_EQ(firstShown(), step.first) << step.what;
  }
  EXPECT_EQ(tabRect(h, 0), (RECT{2 - 30 - 30 - 42, 2, 2 - 30 - 42, 23}));
  // Wide enough again, or in rows: no arrows and nothing scrolled.
  put("tabs", "MultiRow", Variant(true));
  EXPECT_EQ(tabRect(h, 0).left, 2);
  EXPECT_LE(tabRect(h, 3).right, 98);
}

TEST_F(TabStripTest, HeadersDrawTheImageListPicturesSharedWithTheForm) {
  const HWND h = strip();
  add(ui::kImageListProgId, "images", RECT{0, 0, 1, 1});
  const ComPtr<Unknown> images = get("images", "ListImages").objectPtr();
  callByName(images.get(), "Add", {Variant::missing(), Variant("red"), picture(16, 16, kRed)});
  callByName(images.get(), "Add",
             {Variant(std::int32_t{1}), Variant("green"), picture(8, 8, kGreen)});
  EXPECT_EQ(get("images", "ImageWidth").toI4(), 16);  // the first picture fixed the size
  putProperty(host().Extender("tabs").get(), "ImageList",
              Variant::dispatch(host().Extender("images")));
  addTab("a", "Tab", Variant("red"));
  EXPECT_EQ(tabRect(h, 0).right - tabRect(h, 0).left, 18 + 12 + 16 + 3);
  auto imageOps = [&] {
    std::vector<DrawOp> out;
    for (const DrawOp& op : ui.displayList(h)->ops())
      if (op.kind == OpKind::Image) out.push_back(op);
    return out;
  };
  std::vector<DrawOp> ops = imageOps();
  ASSERT_EQ(ops.size(), 1u);
  EXPECT_EQ(ops[0].rect, (RECT{2 + 6, 2 + 2, 2 + 6 + 16, 2 + 2 + 16}));
  EXPECT_EQ(ops[0].image->at(0, 0), kRed);
  // The green one went first and was stretched to the list's size.
  const Variant green = callByName(images.get(), "Item", {Variant(std::int32_t{1})});
  EXPECT_EQ(getProperty(green.objectPtr(), "Key").toText(), "green");
  EXPECT_EQ(
      ui::imageListImage(static_cast<HIMAGELIST>(get("images", "hImageList").toI4()), 0)->width,
      16);
  // A replaced picture shows in the strip and in what the form reads.
  const Variant red = callByName(images.get(), "Item", {Variant("red")});
  putProperty(red.objectPtr(), "Picture", picture(16, 16, kBlue));
  ops = imageOps();
  ASSERT_EQ(ops.size(), 1u);
  EXPECT_EQ(ops[0].image->at(5, 5), kBlue);
  EXPECT_EQ(
      picturePixels(query<IPicture>(getProperty(red.objectPtr(), "Picture").objectPtr()).get())
          ->at(0, 0),
      kBlue);
  EXPECT_EQ(errorOf([&] { callByName(images.get(), "Item", {Variant(std::int32_t{3})}); }), 35600);
  EXPECT_EQ(
      errorOf([&] {
        callByName(images.get(), "Add", {Variant::missing(), Variant("RED"), picture(4, 4, kRed)});
      }),
      35602);
}

TEST(ImageListMessages, MaskColourAndMaskBitmapMakePixelsTransparent) {
  const HIMAGELIST list = ImageList_Create(4, 4, ILC_COLOR32 | ILC_MASK, 2, 2);
  ASSERT_NE(list, 0u);
  std::uint32_t* bits = nullptr;
  const HBITMAP image = CreateDIBSection(4, 4, &bits);
  for (int i = 0; i < 16; ++i) bits[i] = (i % 4 == 0) ? 0xFF00FF : 0x00FF00;  // magenta column
  EXPECT_EQ(ImageList_AddMasked(list, image, RGB(255, 0, 255)), 0);
  std::uint32_t* maskBits = nullptr;
  const HBITMAP mask = CreateDIBSection(4, 4, &maskBits);
  for (int i = 0; i < 16; ++i) maskBits[i] = i < 4 ? 0xFFFFFF : 0;  // the top row see-through
  EXPECT_EQ(ImageList_Add(list, image, mask), 1);
  EXPECT_EQ(ImageList_GetImageCount(list), 2);
  ImageList_SetBkColor(list, RGB(0, 0, 0));
  Canvas canvas(10, 4);
  RasterTarget target(10, 4, RGB(255, 255, 255));
  canvas.attach(&target);
  const HDC dc = createDC(canvas, DcKind::Memory);
  EXPECT_TRUE(ImageList_Draw(list, 0, dc, 0, 0, ILD_TRANSPARENT));
  EXPECT_TRUE(ImageList_Draw(list, 1, dc, 5, 0, ILD_NORMAL));  // the background under the mask
  EXPECT_FALSE(ImageList_Draw(list, 2, dc, 0, 0, ILD_NORMAL));
  const Pixmap shown = target.snapshot();
  EXPECT_EQ(shown.at(0, 1) & 0xFFFFFF, 0xFFFFFFu);  // magenta: the white beneath shows
  EXPECT_EQ(shown.at(1, 1) & 0xFFFFFF, 0x00FF00u);
  EXPECT_EQ(shown.at(6, 0) & 0xFFFFFF, 0x000000u);  // the list's background colour
  EXPECT_EQ(shown.at(6, 1) & 0xFFFFFF, 0x00FF00u);
  // An icon out of the list goes back in place of another image.
  const HICON icon = ImageList_GetIcon(list, 0, 0);
  EXPECT_EQ(ImageList_ReplaceIcon(list, 1, icon), 1);
  EXPECT_EQ(ui::imageListImage(list, 1)->at(0, 0) >> 24, 0u);
  EXPECT_EQ(ImageList_ReplaceIcon(list, -1, icon), 2);
  EXPECT_EQ(ImageList_ReplaceIcon(list, 7, icon), -1);
  EXPECT_TRUE(DestroyIcon(icon));
  EXPECT_TRUE(ImageList_Destroy(list));
  EXPECT_EQ(ImageList_GetImageCount(list), 0);
  EXPECT_FALSE(ImageList_Draw(list, 0, dc, 0, 0, ILD_NORMAL));
  DeleteDC(dc);
  DeleteObject(image);
  DeleteObject(mask);
  canvas.detach(&target);
}

}  // namespace

namespace {

using RenderTest = TabStripTest;

TEST_F(RenderTest, AFormOfEachListTabProgressAndRichControlRendersToAPng) {
  {
    auto store = makePropertyBag();
    store->Write("Style", Variant(std::int32_t{2}));
    AddOptions options;
    const RECT place{10, 10, 130, 31};
    options.place = &place;
    options.saved = store.get();
    host().Add(ui::kComboBoxProgId, "cboList", options);
    host().Visible("cboList", true);
  }
  for (const char* item : {"Millibar", "Pascal", "Psi"})
    callByName(host().Extender("cboList").get(), "AddItem", {Variant(item)});
  put("cboList", "ListIndex", Variant(std::int32_t{0}));
  add(ui::kListBoxProgId, "lst", RECT{10, 40, 130, 120});
  for (const char* item : {"Pressure", "Temperature", "Level", "Flow"})
    callByName(host().Extender("lst").get(), "AddItem", {Variant(item)});
  put("lst", "ListIndex", Variant(std::int32_t{1}));
  const HWND h = strip(RECT{140, 10, 400, 130});
  add(ui::kImageListProgId, "images", RECT{0, 0, 1, 1});
  callByName(get("images", "ListImages").objectPtr(), "Add",
             {Variant::missing(), Variant("red"), picture(16, 16, kRed)});
  putProperty(host().Extender("tabs").get(), "ImageList",
              Variant::dispatch(host().Extender("images")));
  addTab("a", "General", Variant(std::int32_t{1}));
  addTab("b", "Limits");
  addTab("c", "Units");
  add(ui::kProgressBarProgId, "blocks", RECT{10, 140, 200, 160});
  put("blocks", "Value", Variant(60.0f));
  add(ui::kProgressBarProgId, "smooth", RECT{210, 140, 400, 160});
  put("smooth", "Scrolling", Variant(std::int32_t{1}));
  put("smooth", "Value", Variant(35.0f));
  add(ui::kRichTextBoxProgId, "rtb", RECT{10, 170, 400, 240});
  put("rtb", "SelBold", Variant(true));
  put("rtb", "SelText", Variant("Bold "));
  put("rtb", "SelBold", Variant(false));
  put("rtb", "SelColor", Variant(std::int32_t{0x0000FF}));
  put("rtb", "SelText", Variant("red and a long line that wraps at the width of the box"));
  SetFocus(host().windowOf("cboList"));
  SendMessage(host().windowOf("cboList"), CB_SHOWDROPDOWN, 1);
  const char* dir = std::getenv("PLAT_UI_PNG_DIR");
  testing_support::TempFolder folder;
  const std::string base = std::string(dir ? dir : folder.path().c_str());
  ui.renderPng(form.hWnd(), base + "/list_controls.png");
  ui.renderPng(GetCapture(), base + "/combo_drop_down.png");
  std::ifstream in(base + "/list_controls.png", std::ios::binary);
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
  const PictureRead png = readPng(bytes);
  ASSERT_TRUE(png.ok());
  // The tab's picture, the selected row's highlight, the first block of the bar.
  const RECT first = tabRect(h, 0);
  EXPECT_EQ(png.image.at(140 + first.left + 7, 10 + first.top + 5) & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(png.image.at(10 + 2 + 100, 40 + 2 + 13 + 2) & 0xFFFFFF,
            resolveColor(ui::kSelectionColor) == RGB(0, 0, 128) ? 0x000080u : 0u);
  EXPECT_EQ(png.image.at(10 + 2 + 3, 140 + 2 + 3) & 0xFFFFFF, 0x000080u);
  SendMessage(host().windowOf("cboList"), CB_SHOWDROPDOWN, 0);
}

}  // namespace
