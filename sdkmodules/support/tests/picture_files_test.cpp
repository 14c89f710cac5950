// The off-screen pictures and the metafile being recorded that the echo curve modules compose,
// print and save with: sizes, the context that stays, the file written in one step or not at
// all.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/draw/image_picture.h"
#include "platform/errors/errors.h"
#include "sdkmodules/support/metafile_context.h"
#include "sdkmodules/support/picture_canvas.h"
#include "testing/temp_folder.h"

namespace {

using SdkModuleSupport::MetafileContext;
using SdkModuleSupport::PictureCanvas;

plat::ComPtr<plat::IPicture> filled(std::int32_t w, std::int32_t h, std::uint32_t pixel) {
  return plat::makeImagePicture(
      plat::PictureType::Bitmap,
      plat::Pixmap{w, h, std::vector<std::uint32_t>(static_cast<std::size_t>(w) * h, pixel)});
}

TEST(PictureCanvas, APictureSetsTheSizeNothingClearsAndTheContextStaysWithItsObjects) {
  PictureCanvas c(10, 8, 0x00FF00);
  const plat::HDC dc = c.hDC();
  const plat::HPEN pen = plat::CreatePen(plat::PS_SOLID, 1, 0xFF);
  const plat::HGDIOBJ stock = plat::SelectObject(dc, pen);
  EXPECT_EQ(c.pixels().front(), 0x00FF00u) << "0x00RRGGBB of the background 0x00BBGGRR";

  c.putPicture(filled(30, 20, 0xFF123456u).get());
  EXPECT_EQ(c.width(), 30);
  EXPECT_EQ(c.height(), 20);
  EXPECT_EQ(plat::GetPixel(dc, 29, 19), 0x563412u);
  c.putPicture(nullptr);
  EXPECT_EQ(c.width(), 30) << "no picture keeps the last size";
  EXPECT_EQ(plat::GetPixel(dc, 29, 19), 0x00FF00u);

  c.resize(0, -4);
  EXPECT_EQ(c.width(), 1);
  EXPECT_EQ(c.height(), 1);
  EXPECT_EQ(c.hDC(), dc);
  EXPECT_EQ(plat::SelectObject(dc, stock), pen) << "the pen stays selected";
  plat::DeleteObject(pen);
  EXPECT_EQ(plat::picturePixels(c.image().get())->width, 1);
}

TEST(MetafileContext, ClosingWritesTheFileInOneStepOrLeavesTheOldOneAndSaysWhy) {
  testing_support::TempFolder folder;
  {
    MetafileContext m(100, 50, {0, 0, 2619, 1296});
    plat::MoveToEx(m.hDC(), 0, 0, nullptr);
    plat::LineTo(m.hDC(), 99, 49);
    const std::string file = folder / "line.emf";
    EXPECT_EQ(m.close(file), "");
    const std::string bytes = testing_support::TempFolder::read(file);
    ASSERT_GT(bytes.size(), 88u);
    EXPECT_EQ(bytes.substr(40, 4), " EMF");
    EXPECT_THROW(m.hDC(), plat::ComError) << "closed";
    EXPECT_THROW(m.close(file), plat::ComError);
  }
  const std::string kept = folder.make("kept.emf", "old");
  ASSERT_EQ(::chmod(kept.c_str(), 0444), 0);
  for (const auto& [path, reason] : {std::pair<std::string, std::string>{kept, "Permission denied"},
                                     {folder / "missing/new.emf", "No such file or directory"}}) {
    MetafileContext m(10, 10, {0, 0, 100, 100});
    EXPECT_EQ(m.close(path), reason) << path;
  }
  EXPECT_EQ(testing_support::TempFolder::read(kept), "old");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                          std::filesystem::directory_iterator()),
            2)
      << "no temporary file left";
  ::chmod(kept.c_str(), 0644);
}

TEST(MetafileContext, TheFrameFollowsTheReferencesMillimetresPerPixel) {
  struct FrameCase {
    std::int32_t referenceWidth, referenceHeight, width, height;
    plat::RECT frame;
  };
  // The reference's size in millimetres is its pixels at 96 an inch, rounded.
  for (const FrameCase& c : {FrameCase{1024, 768, 859, 700, {0, 0, 22707, 18476}},
                             FrameCase{96, 96, 97, 49, {0, 0, 2500, 1250}}}) {
    PictureCanvas reference(c.referenceWidth, c.referenceHeight, 0xFFFFFF);
    EXPECT_EQ(SdkModuleSupport::metafileFrame(reference.hDC(), c.width, c.height), c.frame)
        << c.referenceWidth;
  }
}

}  // namespace
