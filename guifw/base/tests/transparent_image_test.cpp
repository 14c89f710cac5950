// The transparent image: pictures from files of three formats and from resources, the colour of
// the bottom-left pixel drawn as the background, the padded 24-bit rows of its drawing state,
// the diagonals without a picture and the window that takes the picture's size.
#include "guifw/base/transparent_image.h"

#include <optional>
#include <string>

#include "guifw/base/fuzz/picture_entry.h"
#include "guifw/base/tests/row_fixture.h"
#include "platform/draw/gdi.h"
#include "platform/draw/picture_files.h"
#include "testing/corpus_replay.h"
#include "testing/temp_folder.h"
#include "testing/transparent_image_probe.h"

namespace {

using namespace guifw_row_testing;
using GuiFrameworkBase::CTransparentImage;
using GuiFrameworkBase::paddedRowBytes;

constexpr std::uint32_t kMagenta = 0xFF00FF, kGreen = 0x00C000, kBlue = 0x0000FF, kFace = 0xC0C0C0;

// A picture of width x height: magenta at the bottom-left, the right column and (1, 0),
// green elsewhere, a blue pixel at the top-left.
plat::Pixmap testPicture(std::int32_t width, std::int32_t height) {
  plat::Pixmap p{
      width, height,
      std::vector<std::uint32_t>(static_cast<std::size_t>(width * height), 0xFF000000u | kGreen)};
  const auto set = [&](int x, int y, std::uint32_t c) {
    p.pixels[static_cast<std::size_t>(y * width + x)] = 0xFF000000u | c;
  };
  for (int y = 0; y < height; ++y) set(width - 1, y, kMagenta);
  set(0, height - 1, kMagenta);
  if (width > 1) set(1, 0, kMagenta);
  set(0, 0, kBlue);
  return p;
}

class TransparentImageTest : public ::testing::Test {
 protected:
  TransparentImageTest() { host = shownRecorder({0, 0, 200, 120}); }
  ~TransparentImageTest() override { plat::DestroyWindow(host); }
  std::string pictureFile(const char* name, const std::vector<std::uint8_t>& bytes) {
    return folder.make(name, std::string(bytes.begin(), bytes.end()));
  }
  // The window's pixels after the loop painted it.
  Rendered shown(plat::HWND h) {
    ui.pump();
    return rendered(h);
  }

  FixedMetric metric_;
  testing_support::UiHarness ui;
  testing_support::TempFolder folder;
  plat::HWND host = 0;
};

TEST_F(TransparentImageTest, EveryPixelOfTheBottomLeftColourShowsTheBackgroundInEachFormat) {
  const plat::Pixmap picture = testPicture(5, 4);
  struct Case {
    const char* file;
    std::vector<std::uint8_t> bytes;
    std::optional<std::uint32_t> transparentColor = std::nullopt;  // given to the load
  };
  const Case cases[] = {
      {"picture.bmp", plat::writeBmp(picture)},
      {"picture.png", plat::writePng(picture)},
      {"picture.ico", plat::writeIco(picture)},
      {"named.txt", plat::writePng(picture)},  // read by its content, whatever its name
      {"keyed.bmp", plat::writeBmp(picture), 0x12345678u},  // drawn all the same
  };
  for (const Case& c : cases) {
    CTransparentImage image;
    ASSERT_TRUE(image.Create(host, plat::RECT{10, 10, 15, 14}));
    const std::string file = pictureFile(c.file, c.bytes);
    EXPECT_EQ(c.transparentColor ? image.LoadFromFile(file, *c.transparentColor)
                                 : image.LoadFromFile(file),
              0)
        << c.file;
    std::int32_t w = 0, h = 0;
    ASSERT_EQ(image.GetImageSize(&w, &h), 0) << c.file;
    EXPECT_EQ((std::pair{w, h}), (std::pair{5, 4}));
    EXPECT_EQ(GuiFrameworkBase::TransparentImageProbe::keyColor(image), kMagenta)
        << "the bottom-left pixel";
    const Rendered r = shown(image.m_hWnd);
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 5; ++x) {
        const std::uint32_t source = picture.at(x, y) & 0xFFFFFF;
        EXPECT_EQ(r.at(x, y), source == kMagenta ? kFace : source)
            << c.file << " " << x << "," << y;
      }
    plat::DestroyWindow(image.m_hWnd);
  }
}

TEST_F(TransparentImageTest, ARowOfATwoPixelPictureIsPaddedToEightBytesAndOnlyItsPixelsConvert) {
  CTransparentImage image;
  ASSERT_TRUE(image.Create(host, plat::RECT{0, 0, 2, 3}));
  image.LoadFromFile(pictureFile("two.bmp", plat::writeBmp(testPicture(2, 3))));
  const GuiFrameworkBase::PixelBuffer& source =
      GuiFrameworkBase::TransparentImageProbe::sourceBuffer(image);
  const GuiFrameworkBase::PixelBuffer& output =
      GuiFrameworkBase::TransparentImageProbe::outputBuffer(image);
  for (const GuiFrameworkBase::PixelBuffer* b : {&source, &output}) {
    EXPECT_EQ(b->header.size, 40u);
    EXPECT_EQ(b->header.width, 2);
    EXPECT_EQ(b->header.height, 3) << "positive: rows bottom-up";
    EXPECT_EQ(b->header.planes, 1);
    EXPECT_EQ(b->header.bitCount, 24);
    EXPECT_EQ(b->header.compression, 0u);
    EXPECT_EQ(b->header.imageSize, 24u);
    EXPECT_EQ(b->rows.size(), 24u);
  }
  EXPECT_EQ(paddedRowBytes(2), 8u);
  // Row 0 is the bottom row: magenta, magenta; the top row (2): blue, magenta. Blue, green, red.
  const std::vector<std::uint8_t> expectedSource = {
      0xFF, 0x00, 0xFF, 0xFF, 0x00, 0xFF, 0, 0,  // bottom
      0x00, 0xC0, 0x00, 0xFF, 0x00, 0xFF, 0, 0,  //
      0xFF, 0x00, 0x00, 0xFF, 0x00, 0xFF, 0, 0,  // top
  };
  EXPECT_EQ(source.rows, expectedSource);
  ui.pump();
  const std::vector<std::uint8_t> expectedOutput = {
      0xC0, 0xC0, 0xC0, 0xC0, 0xC0, 0xC0, 0, 0,  //
      0x00, 0xC0, 0x00, 0xC0, 0xC0, 0xC0, 0, 0,  //
      0xFF, 0x00, 0x00, 0xC0, 0xC0, 0xC0, 0, 0,
  };
  EXPECT_EQ(output.rows, expectedOutput) << "the padding is never written";
}

TEST_F(TransparentImageTest, WithoutAPictureTheWindowShowsItsDiagonals) {
  struct Case {
    const char* what;
    std::string path;
  };
  const Case cases[] = {
      {"a missing file", folder / "missing.bmp"},
      {"a file of another format", folder.make("picture.gif", "GIF89a\x01\x00\x01\x00")},
      {"a damaged picture", folder.make("broken.png", "\x89PNG\r\n\x1a\n broken")},
      {"a folder", folder.path()},
  };
  for (const Case& c : cases) {
    CTransparentImage image;
    ASSERT_TRUE(image.Create(host, plat::RECT{20, 20, 60, 50}));
    EXPECT_EQ(image.LoadFromFile(c.path), 0) << c.what;
    std::int32_t w = -1, h = -1;
    EXPECT_EQ(image.GetImageSize(&w, &h), 1) << c.what;
    EXPECT_EQ((std::pair{w, h}), (std::pair{-1, -1})) << "nothing written";
    std::vector<std::pair<plat::POINT, plat::POINT>> lines;
    for (const plat::DrawOp& op : ui.displayList(image.m_hWnd)->ops())
      if (op.kind == plat::OpKind::Line) lines.emplace_back(op.points[0], op.points[1]);
    EXPECT_EQ(lines, (std::vector<std::pair<plat::POINT, plat::POINT>>{{{0, 0}, {40, 30}},
                                                                       {{0, 30}, {40, 0}}}))
        << c.what;
    plat::DestroyWindow(image.m_hWnd);
  }
}

TEST_F(TransparentImageTest, AWindowOfAnotherSizeTakesThePicturesSizeAtItsFirstPaint) {
  CTransparentImage image;
  const plat::HWND window = plat::CreateWindowEx(
      0, plat::kStaticClass, "", plat::WS_CHILD | plat::WS_VISIBLE | plat::WS_BORDER, 30, 20, 60,
      40, host);
  ASSERT_TRUE(image.SubclassWindow(window));
  image.LoadFromFile(pictureFile("small.png", plat::writePng(testPicture(8, 6))));
  ui.pump();
  plat::RECT outer, client;
  plat::GetWindowRectInParent(window, &outer);
  plat::GetClientRect(window, &client);
  EXPECT_EQ((plat::SIZE{client.width(), client.height()}), (plat::SIZE{8, 6}));
  EXPECT_EQ(outer, (plat::RECT{30, 20, 40, 28})) << "its place kept, its border around";
  const Rendered r = shown(host);
  EXPECT_EQ(r.at(31, 21), kBlue) << "then the picture";
  EXPECT_EQ(r.at(32, 22), kGreen);
  EXPECT_EQ(r.at(38, 21), kFace) << "magenta shows the background";
}

TEST_F(TransparentImageTest, AWindowGivenThePicturesSizeAfterTheLoadShowsIt) {
  // As a dialog's picture item that a layout places later: attached and loaded while it is
  // empty or small, then moved to the picture's size.
  const plat::Pixmap picture = testPicture(6, 5);
  const std::string file = pictureFile("later.bmp", plat::writeBmp(picture));
  for (const plat::RECT& before : {plat::RECT{0, 0, 0, 0}, plat::RECT{100, 100, 102, 101}}) {
    CTransparentImage image;
    ASSERT_TRUE(image.Create(host, before));
    image.LoadFromFile(file);
    plat::MoveWindow(image.m_hWnd, 20, 10, 6, 5);
    plat::InvalidateRect(image.m_hWnd, nullptr);
    const Rendered r = shown(host);
    for (int y = 0; y < 5; ++y)
      for (int x = 0; x < 6; ++x) {
        const std::uint32_t source = picture.at(x, y) & 0xFFFFFF;
        EXPECT_EQ(r.at(20 + x, 10 + y), source == kMagenta ? kFace : source)
            << before.right << " " << x << "," << y;
      }
    plat::DestroyWindow(image.m_hWnd);
  }
}

TEST_F(TransparentImageTest, TheTransparentColourShowsTheBackgroundColourSet) {
  const std::string file = pictureFile("coloured.bmp", plat::writeBmp(testPicture(5, 4)));
  for (const std::uint32_t back : {0xFF3060C0u, 0xFFC06030u, 0xFF00FF00u}) {
    CTransparentImage image;
    ASSERT_TRUE(image.Create(host, plat::RECT{10, 10, 15, 14}));
    image.m_backColor = back;
    image.LoadFromFile(file);
    const Rendered r = shown(image.m_hWnd);
    EXPECT_EQ(r.at(4, 0), back & 0xFFFFFF) << std::hex << back << ": a magenta pixel";
    EXPECT_EQ(r.at(2, 2), kGreen) << std::hex << back;
    plat::DestroyWindow(image.m_hWnd);
  }
}

TEST_F(TransparentImageTest, APictureFromABitmapResource) {
  CTransparentImage image;
  ASSERT_TRUE(image.Create(host, plat::RECT{0, 0, 16, 16}));
  EXPECT_EQ(image.LoadFromModuleResource(4213), 0);
  std::int32_t w = 0, h = 0;
  ASSERT_EQ(image.GetImageSize(&w, &h), 0);
  EXPECT_EQ((std::pair{w, h}), (std::pair{16, 16}));
  EXPECT_EQ(GuiFrameworkBase::TransparentImageProbe::keyColor(image), 0x00FFFFu)
      << "the green sphere on cyan";
  const Rendered r = shown(image.m_hWnd);
  EXPECT_EQ(r.at(0, 0), kFace);
  EXPECT_EQ(r.at(8, 8), 0x00FF00u);
  EXPECT_EQ(image.LoadFromResource(GuiFrameworkBase::BaseLibraryInstance(), 9999), 0)
      << "a bitmap the library lacks";
  EXPECT_EQ(image.GetImageSize(&w, &h), 0) << "the picture before stays";
  CTransparentImage none;
  EXPECT_EQ(none.LoadFromResource(0x71E6, 4200), 0);
  EXPECT_EQ(none.GetImageSize(&w, &h), 1);
}

TEST_F(TransparentImageTest, ANewPictureReplacesTheOneBefore) {
  CTransparentImage image;
  ASSERT_TRUE(image.Create(host, plat::RECT{0, 0, 5, 4}));
  image.LoadFromFile(pictureFile("first.bmp", plat::writeBmp(testPicture(5, 4))));
  image.LoadFromFile(pictureFile("second.bmp", plat::writeBmp(testPicture(3, 2))));
  std::int32_t w = 0, h = 0;
  image.GetImageSize(&w, &h);
  EXPECT_EQ((std::pair{w, h}), (std::pair{3, 2}));
  ui.pump();
  plat::RECT client;
  plat::GetClientRect(image.m_hWnd, &client);
  EXPECT_EQ((plat::SIZE{client.width(), client.height()}), (plat::SIZE{3, 2}));
}

TEST(PictureCorpus, EverySeedOfThePictureCorpusLoadsAndDrawsByTheRules) {
  guifw_row_testing::FixedMetric metric;
  const std::size_t n = testing_support::replayCorpus(
      "guifw/base/fuzz/picture_corpus", [](const std::uint8_t* d, std::size_t size) {
        EXPECT_TRUE(guifw_base_fuzz::answerPicture(
            std::string_view(reinterpret_cast<const char*>(d), size)));
      });
  EXPECT_GE(n, 6u);
}

}  // namespace
