// The status area's pictures: their sizes, the frame layout the status control and the small
// indicator move them by, and frames that can be told apart.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "stdctrl/support/container_pictures.h"

namespace {

using namespace VXRHCRVH__000Ctrl;

// The palette colour of a pixel of a four-bit picture.
std::uint32_t colourAt(plat::IPicture& p, int x, int y) {
  const plat::PictureImage& image = p.Image();
  const std::size_t row = plat::pictureRowBytes(image.width, image.bitsPerPixel);
  const std::uint8_t byte = image.pixels[static_cast<std::size_t>(y) * row + x / 2];
  return image.palette[x % 2 == 0 ? byte >> 4 : byte & 0x0F];
}

// The pixels of one cell, row by row.
std::vector<std::uint32_t> cellOf(plat::IPicture& p, int left, int top, int width, int height) {
  std::vector<std::uint32_t> out;
  for (int y = top; y < top + height; ++y)
    for (int x = left; x < left + width; ++x) out.push_back(colourAt(p, x, y));
  return out;
}

TEST(ContainerPictures, EachPictureHasItsSizeAndEveryFrameDiffersFromTheOthers) {
  struct Case {
    const char* what;
    plat::ComPtr<plat::IPicture> picture;
    int width, height, cellWidth, cellHeight;
    std::vector<int> distinctColumns;  // the columns whose frames all differ
  };
  const Case cases[] = {
      {"status icons", statusIconStrip(), 32, 80, 32, 16, {0}},
      {"small indicator", smallIndicatorStrip(), 64, 128, 16, 16, {2, 3}},
      {"busy marker", busyMarkerPicture(), 32, 32, 32, 16, {0}},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(c.picture) << c.what;
    EXPECT_EQ(c.picture->Type(), plat::PictureType::Bitmap) << c.what;
    EXPECT_EQ(c.picture->Width(), c.width) << c.what;
    EXPECT_EQ(c.picture->Height(), c.height) << c.what;
    for (int column : c.distinctColumns) {
      std::set<std::vector<std::uint32_t>> frames;
      const int rows = c.height / c.cellHeight;
      for (int row = 0; row < rows; ++row)
        frames.insert(cellOf(*c.picture, column * c.cellWidth, row * c.cellHeight, c.cellWidth,
                             c.cellHeight));
      EXPECT_EQ(frames.size(), static_cast<std::size_t>(rows)) << c.what << " column " << column;
    }
  }
}

TEST(ContainerPictures, TheIconsShowTheirStatesColours) {
  const plat::ComPtr<plat::IPicture> icons = statusIconStrip();
  ASSERT_TRUE(icons);
  // A pixel inside the socket's body of each connector, and the computer's screen.
  struct Case {
    int icon;
    int x, y;
    std::uint32_t colour;
  } cases[] = {
      {0, 16, 7, 0x0000FF}, {1, 24, 6, 0x808080}, {2, 24, 6, 0xFF0000},
      {3, 24, 6, 0x008000}, {4, 24, 6, 0xFFFF00}, {4, 0, 5, 0xFF0000},
  };
  for (const Case& c : cases)
    EXPECT_EQ(colourAt(*icons, c.x, c.icon * kStatusIconHeight + c.y), c.colour) << c.icon;
  // Apart or plugged in: the gap between plug and socket shows the face colour only apart.
  EXPECT_EQ(colourAt(*icons, 17, kStatusIconHeight + 8), 0xC0C0C0u);
  EXPECT_EQ(colourAt(*icons, 17, 3 * kStatusIconHeight + 8), 0x008000u);
  // The box shows four rows more than an icon: the top four rows of every icon are the face.
  for (int icon = 0; icon < kStatusIcons; ++icon)
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < kStatusIconWidth; ++x)
        ASSERT_EQ(colourAt(*icons, x, icon * kStatusIconHeight + y), 0xC0C0C0u) << icon;
}

TEST(ContainerPictures, TheBusyMarkerFadesTowardsItsTailInBothHalves) {
  const plat::ComPtr<plat::IPicture> marker = busyMarkerPicture();
  ASSERT_TRUE(marker);
  // Upper half: the head at the right edge; lower half: mirrored, the head at the left.
  EXPECT_EQ(colourAt(*marker, 31, 5), 0x000080u);
  EXPECT_EQ(colourAt(*marker, 0, 5), 0xFFFFFFu);
  EXPECT_EQ(colourAt(*marker, 0, 20), 0x000080u);
  EXPECT_EQ(colourAt(*marker, 31, 20), 0xFFFFFFu);
  for (int x = 0; x < 32; ++x) EXPECT_EQ(colourAt(*marker, x, 3), colourAt(*marker, 31 - x, 28));
}

TEST(ContainerPictures, EachBarCommandHasAPictureOfItsOwnInBothSizes) {
  const char* const big[] = {"cmdUpload",    "cmdDownload", "cmdWrite", "cmdSetDefault",
                             "cmdReconnect", "cmdRefresh",  "cmdPrint", "cmdHelp"};
  std::set<std::vector<std::uint32_t>> bigOnes, smallOnes;
  for (const std::string name : big) {
    const plat::ComPtr<plat::IPicture> large = barCommandPicture(name);
    const plat::ComPtr<plat::IPicture> small = barCommandPicture(name + "S");
    ASSERT_TRUE(large && small) << name;
    EXPECT_EQ(large->Width(), 32) << name;
    EXPECT_EQ(large->Height(), 32) << name;
    EXPECT_EQ(small->Width(), 16) << name;
    EXPECT_EQ(small->Height(), 16) << name;
    bigOnes.insert(cellOf(*large, 0, 0, 32, 32));
    smallOnes.insert(cellOf(*small, 0, 0, 16, 16));
    // The face colour around the picture.
    EXPECT_EQ(colourAt(*large, 0, 0), 0xC0C0C0u) << name;
  }
  EXPECT_EQ(bigOnes.size(), std::size(big));
  EXPECT_EQ(smallOnes.size(), std::size(big));
  EXPECT_FALSE(barCommandPicture("cmdNone"));
}

}  // namespace
