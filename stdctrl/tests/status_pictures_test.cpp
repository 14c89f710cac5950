// The status area's pictures: their sizes, and frames that each look different.
#include <gtest/gtest.h>

#include <set>

#include "stdctrl/src/status_pictures.h"

namespace {

using namespace VXRHCRVH__000Ctrl;

// The frames of a strip, each as its pixels.
std::vector<std::vector<std::uint32_t>> framesOf(const plat::Pixmap& strip, int frames) {
  std::vector<std::vector<std::uint32_t>> out;
  const auto frameSize = static_cast<std::size_t>(strip.width) * kStripFrameHeight;
  for (int f = 0; f < frames; ++f)
    out.emplace_back(strip.pixels.begin() + static_cast<std::ptrdiff_t>(frameSize * f),
                     strip.pixels.begin() + static_cast<std::ptrdiff_t>(frameSize * (f + 1)));
  return out;
}

TEST(StatusPictures, TheStripsHoldTheirFramesEachDifferentAndThePicturesAreOpaque) {
  struct Case {
    std::string_view name;
    plat::Pixmap picture;
    int width, height, frames;
  };
  const Case cases[] = {
      {"evaluation", evaluationStrip(), 74, 760, kEvaluationFrames},
      {"communication", communicationStrip(), 46, 1520, kCommunicationFrames},
      {"offline", offlinePicture(), 320, 200, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.picture.width, c.width) << c.name;
    EXPECT_EQ(c.picture.height, c.height) << c.name;
    ASSERT_EQ(c.picture.pixels.size(), static_cast<std::size_t>(c.width) * c.height) << c.name;
    for (std::uint32_t p : c.picture.pixels) ASSERT_EQ(p >> 24, 0xFFu) << c.name;
    if (c.frames == 1) continue;
    const auto frames = framesOf(c.picture, c.frames);
    const std::set<std::vector<std::uint32_t>> distinct(frames.begin(), frames.end());
    EXPECT_EQ(distinct.size(), frames.size()) << c.name;
  }
}

}  // namespace
