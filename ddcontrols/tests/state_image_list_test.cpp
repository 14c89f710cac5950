#include <gtest/gtest.h>

#include "ddcontrols/controls.h"
#include "ddcontrols/tests/control_fixture.h"
#include "platform/draw/image_picture.h"
#include "testing/error_of.h"

using namespace VXRControls;
using testing_support::errorOf;

namespace {

class ImageListTest : public controls_fixture::HostedControlsTest {
 protected:
  plat::ComPtr<_VXRImageList> addList(std::string_view name) {
    return add<_VXRImageList>(kImageListProgId, name, {0, 0, 180, 120});
  }
};

plat::ComPtr<plat::IPicture> solidPicture(std::uint32_t argb) {
  plat::Pixmap p{4, 4, std::vector<std::uint32_t>(16, argb)};
  return plat::ComPtr<plat::IPicture>(plat::makeImagePicture(plat::PictureType::Bitmap, p).get());
}

int opaquePixels(plat::IPicture* picture) {
  int n = 0;
  const auto pixels = plat::picturePixels(picture);
  for (std::uint32_t px : pixels->pixels) n += (px >> 24) != 0;
  return n;
}

}  // namespace

TEST_F(ImageListTest, EveryStatePictureIsAnIconOfItsSize) {
  auto list = addList("List");
  for (std::int32_t id = vxrImageBlank; id <= vxrImageInformation; ++id) {
    plat::ComPtr<plat::IPicture> picture = list->Image(id);
    ASSERT_TRUE(picture) << id;
    const std::int32_t size = id >= vxrImageCritical ? 32 : 18;
    EXPECT_EQ(picture->Type(), plat::PictureType::Icon) << id;
    EXPECT_EQ(picture->Width(), size) << id;
    EXPECT_EQ(picture->Height(), size) << id;
    if (id == vxrImageBlank)
      EXPECT_EQ(opaquePixels(picture.get()), 0) << "the blank picture is wholly transparent";
    else
      EXPECT_GT(opaquePixels(picture.get()), 10) << id << " shows something";
  }
  EXPECT_EQ(*plat::picturePixels(list->Image(vxrImageLocked).get()),
            *plat::picturePixels(list->Image(vxrImageInfo).get()))
      << "the lock picture is the info picture";
  EXPECT_NE(*plat::picturePixels(list->Image(vxrImageDynamic1).get()),
            *plat::picturePixels(list->Image(vxrImageDynamic2).get()));
}

TEST_F(ImageListTest, NextFreeIndexFollowsThePicturesAddedAndRemoved) {
  auto list = addList("List");
  EXPECT_EQ(list->GetNextFreeImageIndex(), 19);
  auto added = solidPicture(0xFF00FF00);
  list->Image(19, added.get());
  EXPECT_EQ(list->GetNextFreeImageIndex(), 20);
  EXPECT_EQ(list->Image(19).get(), added.get());
  list->Image(19, nullptr);
  EXPECT_EQ(list->GetNextFreeImageIndex(), 19);
  EXPECT_EQ(errorOf([&] { list->Image(19); }), 340) << "the element is gone";
  EXPECT_EQ(errorOf([&] { list->Image(19, nullptr); }), 0) << "nothing to nothing does nothing";
}

TEST_F(ImageListTest, TheBuiltInPicturesCannotBeRemoved) {
  auto list = addList("List");
  plat::ComPtr<plat::IPicture> lock = list->Image(vxrImageLocked);
  EXPECT_EQ(errorOf([&] { list->Image(vxrImageLocked, nullptr); }), 362);
  EXPECT_EQ(list->Image(vxrImageLocked).get(), lock.get()) << "the element keeps its picture";
  EXPECT_EQ(errorOf([&] { list->Image(25); }), 340);
  EXPECT_EQ(list->GetNextFreeImageIndex(), 19);
}

TEST_F(ImageListTest, AReplacedPictureShowsForEveryHolderOfTheListOnly) {
  auto shared = addList("Shared");
  auto own = addList("Own");
  plat::ComPtr<_VXRImageList> firstPage = shared, secondPage = shared;
  auto replacement = solidPicture(0xFFFF0000);
  firstPage->Image(vxrImageLocked, replacement.get());
  EXPECT_EQ(secondPage->Image(vxrImageLocked).get(), replacement.get());
  EXPECT_NE(own->Image(vxrImageLocked).get(), replacement.get());
}

TEST_F(ImageListTest, TheMessagePicturesShowInOneRowOverTheBoxes) {
  auto list = addList("List");
  const plat::HWND h = form.Controls().windowOf("List");
  savePng(h, "image_list");
  const auto image = render(h);
  // Picture 15's disc is red at its centre, 16's triangle yellow, 17's and 18's bubbles white
  // around a blue glyph; each 32 pixels wide from its left edge.
  struct Case {
    const char* name;
    plat::POINT at;
    plat::COLORREF colour;
  };
  const Case cases[] = {
      {"the critical disc", {10 + 4, 75 + 16}, plat::RGB(255, 0, 0)},
      {"the exclamation triangle", {50 + 10, 75 + 25}, plat::RGB(255, 255, 0)},
      {"the question bubble", {90 + 6, 75 + 13}, plat::RGB(255, 255, 255)},
      {"the information glyph", {130 + 16, 75 + 10}, plat::RGB(0, 0, 255)},
      {"the outer box's edge", {0, 0}, plat::RGB(0, 0, 0)},
      {"the first white box", {4, 4}, plat::RGB(255, 255, 255)},
  };
  for (const Case& c : cases) EXPECT_EQ(image->pixel(c.at), c.colour) << c.name;
  // The hidden state pictures do not show: the top left is the drawing of the boxes.
  EXPECT_EQ(image->pixel({20, 20}), plat::RGB(255, 255, 255));
}
