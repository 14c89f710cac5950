// Picture objects: what a caller reads of one, and the images makePicture refuses.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "platform/win/picture.h"

namespace {

using plat::PictureImage;
using plat::PictureType;

constexpr auto& kPalette = plat::kStandardPalette;
constexpr std::array<std::uint8_t, 32 * 16> kPixels{};
constexpr std::array<std::uint8_t, 4 * 32> kMask{};
constexpr std::array<std::uint32_t, 2> kTwoColours{0x000000, 0xFFFFFF};
constexpr std::array<std::uint8_t, 3 * 3> kOddRows{};  // 3 x 3 at 1 bit: one byte per row

TEST(Picture, AnswersItsTypeSizeAndImage) {
  const PictureImage icon{32, 32, 4, kPalette, kPixels, kMask};
  plat::ComPtr<plat::IPicture> p = plat::makePicture(PictureType::Icon, icon);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->Type(), PictureType::Icon);
  EXPECT_EQ(p->Width(), 32);
  EXPECT_EQ(p->Height(), 32);
  EXPECT_EQ(p->Image().pixels.data(), kPixels.data());
  EXPECT_EQ(p->Image().palette.size(), 16u);
  EXPECT_TRUE(plat::query<plat::IPicture>(plat::ComPtr<plat::Unknown>(p.get())));
}

TEST(Picture, RefusesAnImageWhoseSizesDisagree) {
  struct Case {
    const char* what;
    PictureImage image;
    bool fits;
  };
  const Case cases[] = {
      {"16 colours, 32 x 32, masked", {32, 32, 4, kPalette, kPixels, kMask}, true},
      {"no mask", {32, 32, 4, kPalette, kPixels}, true},
      {"rows padded to bytes", {3, 3, 1, kTwoColours, std::span(kOddRows).first(3)}, true},
      {"one row too many", {32, 31, 4, kPalette, kPixels}, false},
      {"palette of another depth", {32, 32, 4, kTwoColours, kPixels}, false},
      {"a depth of 3 bits", {32, 32, 3, kPalette, kPixels}, false},
      {"mask too short", {32, 32, 4, kPalette, kPixels, std::span(kMask).first(64)}, false},
      {"no width", {0, 32, 4, kPalette, {}}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(plat::pictureImageFits(c.image), c.fits) << c.what;
    std::int32_t number = 0;
    try {
      plat::makePicture(PictureType::Bitmap, c.image);
    } catch (const plat::ComError& e) {
      number = e.number();
    }
    EXPECT_EQ(number, c.fits ? 0 : plat::E_INVALIDARG) << c.what;
  }
  static_assert(plat::pictureImageFits({32, 32, 4, kPalette, kPixels, kMask}));
}

TEST(Picture, HasAType) {
  EXPECT_THROW(plat::makePicture(PictureType::None, {32, 32, 4, kPalette, kPixels}),
               plat::ComError);
}

}  // namespace
