#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/com/persistence.h"
#include "platform/draw/font_object.h"
#include "platform/draw/image_picture.h"
#include "platform/ui/control_properties.h"
#include "testing/error_of.h"
#include "testing/source_tree.h"

using namespace plat;
using testing_support::errorOf;

namespace {

FontSpec boldArial() {
  FontSpec f;
  f.name = "Arial";
  f.sizePoints = 12;
  f.weight = 700;
  f.italic = true;
  return f;
}

ComPtr<IPicture> smallPicture(PictureType type) {
  Pixmap p;
  p.width = 2;
  p.height = 3;
  p.pixels = {0xFF0000FF, 0xFF00FF00, 0xFFFF0000, 0xFF123456, 0xFF654321, 0xFFABCDEF};
  return makeImagePicture(type, p);
}

std::vector<std::uint8_t> bagObjectsFile(const std::string& relative) {
  std::ifstream in(testing_support::sourceTree() / relative, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST(ControlBagObjects, AFontIsKeptAsItsImageAndReadBackAsANewObject) {
  auto store = makePropertyBag();
  ControlPropertyBag bag(store.get());
  const FontSpec standard;
  bag.writeFont("Font", makeFont(standard).get(), standard);
  EXPECT_EQ(store->count(), 0u) << "the default font is not written";
  auto font = makeFont(boldArial());
  bag.writeFont("Font", font.get(), standard);
  ASSERT_EQ(store->count(), 1u);
  const ComPtr<IFontObject> read = bag.readFont("Font", standard);
  ASSERT_TRUE(read);
  EXPECT_NE(read.get(), font.get()) << "a new object";
  EXPECT_EQ(read->spec(), boldArial());
  EXPECT_EQ(bag.readFont("Missing", standard)->spec(), standard);

  const std::vector<std::uint8_t> image = fontImage(boldArial());
  EXPECT_EQ(fontFromImage(image), boldArial());
  EXPECT_EQ(std::string(image.begin(), image.begin() + 4), "VXFN");
  EXPECT_EQ(image.size(), 16u + 5u);
}

TEST(ControlBagObjects, APictureIsKeptAsItsFileImageAndReadBackAsANewObject) {
  auto store = makePropertyBag();
  ControlPropertyBag bag(store.get());
  bag.writePicture("Picture", nullptr);
  EXPECT_EQ(store->count(), 0u) << "Nothing is the default";
  EXPECT_FALSE(bag.readPicture("Picture"));
  for (PictureType type : {PictureType::Bitmap, PictureType::Icon}) {
    SCOPED_TRACE(static_cast<int>(type));
    const ComPtr<IPicture> picture = smallPicture(type);
    bag.writePicture("Picture", picture.get());
    const ComPtr<IPicture> read = bag.readPicture("Picture");
    ASSERT_TRUE(read);
    EXPECT_NE(read.get(), picture.get());
    EXPECT_EQ(read->Type(), type);
    EXPECT_EQ(*picturePixels(read.get()), *picturePixels(picture.get()));
  }
}

TEST(ControlBagObjects, AnImageThatDoesNotReadBackFailsWithNothingMade) {
  std::vector<std::uint8_t> good = fontImage(boldArial());
  const auto changed = [&](std::size_t at, std::uint8_t value) {
    std::vector<std::uint8_t> v = good;
    v[at] = value;
    return v;
  };
  std::vector<std::uint8_t> longer = good;
  longer.push_back(0);
  struct Case {
    const char* name;
    std::vector<std::uint8_t> image;
  };
  const Case fonts[] = {
      {"cut short", std::vector<std::uint8_t>(good.begin(), good.begin() + 10)},
      {"another magic", changed(0, 'X')},
      {"another version", changed(4, 2)},
      {"a size of 0",
       [&] {
         std::vector<std::uint8_t> v = good;
         std::fill(v.begin() + 6, v.begin() + 10, 0);
         return v;
       }()},
      {"a weight above 1,000",
       [&] {
         std::vector<std::uint8_t> v = changed(10, 0xE9);
         v[11] = 0x03;
         return v;
       }()},
      {"unknown flags", changed(13, 0x80)},
      {"no name", changed(14, 0)},
      {"a byte after the name", longer},
  };
  for (const Case& c : fonts) {
    SCOPED_TRACE(c.name);
    auto store = makePropertyBag();
    store->Write("Font", Variant::bytes(c.image.data(), c.image.size()));
    ControlPropertyBag bag(store.get());
    ComPtr<IFontObject> kept = makeFont();
    EXPECT_EQ(errorOf([&] { kept = bag.readFont("Font", FontSpec{}); }), 321);
    EXPECT_EQ(kept->spec(), FontSpec{}) << "the control keeps what it had";
  }

  auto store = makePropertyBag();
  ControlPropertyBag bag(store.get());
  const std::uint8_t notAPicture[] = {1, 2, 3, 4};
  store->Write("Picture", Variant::bytes(notAPicture, sizeof notAPicture));
  store->Write("Text", Variant("Arial"));
  EXPECT_EQ(errorOf([&] { bag.readPicture("Picture"); }), 481);
  EXPECT_EQ(errorOf([&] { bag.readPicture("Text"); }), 13) << "a value of another kind";
  EXPECT_EQ(errorOf([&] { bag.readFont("Text", FontSpec{}); }), 13);
}

TEST(ControlBagObjects, TheBagImageCorpusEntriesHoldAFontAndAPicture) {
  const std::vector<std::uint8_t> image =
      bagObjectsFile("platform/com/tests/corpus/picture-entry.bin");
  ASSERT_FALSE(image.empty());
  auto store = makePropertyBag();
  store->loadImage(image);
  ControlPropertyBag bag(store.get());
  EXPECT_EQ(bag.readFont("Font", FontSpec{})->spec().name, "Arial");
  const ComPtr<IPicture> picture = bag.readPicture("Picture");
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->Width(), 2);
}
