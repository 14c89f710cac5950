// The library's resources as the window layer finds them by the library's instance: the panels'
// dialogs with their sizes and items, the pictures cut into cells that are each drawn and
// different from one another, and the splitter cursor.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "guifw/genericframe/src/frame_resources.h"
#include "guifw/genericframe/src/presentation_model.h"
#include "platform/ui/resources.h"
#include "platform/ui/static_control.h"

namespace {

using namespace CRVH__000GenericDtmFrame;

TEST(FrameResources, PanelDialogsHaveTheirSizes) {
  struct Case {
    std::uint32_t number;
    std::int16_t cx, cy;
    std::size_t items;
  };
  const Case cases[] = {
      {kHeaderHostDialog, 400, 48, 0},    {kNavigationHostDialog, 400, 31, 0},
      {kDisplayHostDialog, 400, 240, 0},  {kToolbarHostDialog, 400, 31, 0},
      {kNavigationBarDialog, 226, 52, 3}, {kMenubarHostDialog, 402, 31, 0},
  };
  for (const Case& c : cases) {
    const plat::DialogTemplate* t = plat::findDialogResource(FrameLibraryInstance(), c.number);
    ASSERT_NE(t, nullptr) << c.number;
    EXPECT_EQ(t->cx, c.cx) << c.number;
    EXPECT_EQ(t->cy, c.cy) << c.number;
    EXPECT_EQ(t->items.size(), c.items) << c.number;
    EXPECT_TRUE(t->style & plat::WS_CHILD) << c.number;
  }
}

TEST(FrameResources, NavigationBarShowsOnlyItsLabelAtFirst) {
  const plat::DialogTemplate* t =
      plat::findDialogResource(FrameLibraryInstance(), kNavigationBarDialog);
  ASSERT_NE(t, nullptr);
  struct Item {
    int id;
    std::string_view className, text;
    bool visible;
  };
  const Item expected[] = {{kNavBarPathLabel, plat::kStaticClass, "DisplayLabel", true},
                           {kNavBarCloseButton, "Button", "Close", false},
                           {kNavBarLogo, plat::kStaticClass, "", false}};
  ASSERT_EQ(t->items.size(), std::size(expected));
  for (std::size_t i = 0; i < t->items.size(); ++i) {
    EXPECT_EQ(t->items[i].id, expected[i].id);
    EXPECT_EQ(t->items[i].className, expected[i].className);
    EXPECT_EQ(t->items[i].text, expected[i].text);
    EXPECT_EQ((t->items[i].style & plat::WS_VISIBLE) != 0, expected[i].visible) << expected[i].id;
  }
}

// Every 16 x 16 cell of a picture holds a drawing (pixels other than the teal that shows
// through), and no two cells are alike.
TEST(FrameResources, PictureCellsAreDrawnAndDistinct) {
  struct Case {
    std::uint32_t number;
    int cells;
  };
  const Case cases[] = {{kNavigationButtonsBitmap, 5},
                        {kModuleToolbarBitmap, 1},
                        {kFrameToolbarBitmap, 16},
                        {static_cast<std::uint32_t>(kStandardTreeImages), 8}};
  constexpr std::uint8_t kTeal = plat::kInkTeal;
  for (const Case& c : cases) {
    const plat::PictureImage* image = plat::findBitmapResource(FrameLibraryInstance(), c.number);
    ASSERT_NE(image, nullptr) << c.number;
    ASSERT_EQ(image->width, 16 * c.cells) << c.number;
    ASSERT_EQ(image->height, 16) << c.number;
    ASSERT_EQ(image->bitsPerPixel, 4);
    // The background is the colour the image lists are cut with.
    EXPECT_EQ(image->palette[kTeal], 0x008080u);
    const std::size_t row = plat::pictureRowBytes(image->width, 4);
    auto pixel = [&](int x, int y) {
      const std::uint8_t b = image->pixels[static_cast<std::size_t>(y) * row + x / 2];
      return static_cast<std::uint8_t>(x % 2 == 0 ? b >> 4 : b & 0x0F);
    };
    std::set<std::vector<std::uint8_t>> seen;
    for (int cell = 0; cell < c.cells; ++cell) {
      std::vector<std::uint8_t> pixels;
      int drawn = 0;
      for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
          pixels.push_back(pixel(16 * cell + x, y));
          drawn += pixels.back() != kTeal;
        }
      EXPECT_GT(drawn, 20) << c.number << " cell " << cell;
      EXPECT_TRUE(seen.insert(pixels).second) << c.number << " cell " << cell << " repeats";
    }
  }
}

TEST(FrameResources, SplitterCursorIsMaskedAroundItsHotSpot) {
  const plat::CursorResource* cursor =
      plat::findCursorResource(FrameLibraryInstance(), kSplitterCursor);
  ASSERT_NE(cursor, nullptr);
  const plat::PictureImage& image = cursor->image;
  ASSERT_TRUE(plat::pictureImageFits(image));
  ASSERT_FALSE(image.mask.empty());
  const std::size_t row = plat::pictureRowBytes(image.width, 1);
  auto masked = [&](int x, int y) {
    return (image.mask[static_cast<std::size_t>(y) * row + x / 8] & (0x80 >> (x % 8))) != 0;
  };
  // The corners show nothing, the hot spot lies on the drawing.
  EXPECT_TRUE(masked(0, 0));
  EXPECT_TRUE(masked(image.width - 1, image.height - 1));
  EXPECT_FALSE(masked(cursor->hotSpot.x, cursor->hotSpot.y));
  EXPECT_NE(plat::LoadCursor(FrameLibraryInstance(), static_cast<plat::HCURSOR>(kSplitterCursor)),
            0u);
}

}  // namespace
