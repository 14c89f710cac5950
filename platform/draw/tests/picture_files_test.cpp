// Reading and writing BMP, ICO and PNG files: round trips pixel for pixel and every fault.
#include "platform/draw/picture_files.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstring>

#include "platform/draw/image_picture.h"
#include "testing/error_of.h"
#include "testing/temp_folder.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

void le16(Bytes& b, std::uint32_t v) {
  b.push_back(static_cast<std::uint8_t>(v));
  b.push_back(static_cast<std::uint8_t>(v >> 8));
}
void le32(Bytes& b, std::uint32_t v) {
  le16(b, v & 0xFFFF);
  le16(b, v >> 16);
}
void set32(Bytes& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i)
    b[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
}

// A test image of w x h whose pixel (x, y) has palette index (x + 2y) mod colours.
int indexAt(int x, int y, int colours) { return (x + 2 * y) % colours; }
std::uint32_t paletteColour(int i) {
  return static_cast<std::uint32_t>(0x102030 * (i + 1)) & 0xFFFFFF;
}

// A BMP file of the test image, written here by hand as another program would.
Bytes bmpFile(int bits, int w, int h, bool topDown, int headerSize = 40) {
  const int colours = bits <= 8 ? 1 << bits : 0;
  const std::size_t stride =
      (static_cast<std::size_t>(w) * static_cast<std::size_t>(bits) + 31) / 32 * 4;
  const bool fields = bits == 16 || bits == 32;
  const std::size_t masks = fields && headerSize == 40 ? 12 : 0;
  const std::size_t paletteSize = static_cast<std::size_t>(colours) * (headerSize == 12 ? 3 : 4);
  const std::size_t offset = 14 + static_cast<std::size_t>(headerSize) + masks + paletteSize;
  Bytes b = {'B', 'M'};
  le32(b, static_cast<std::uint32_t>(offset + stride * static_cast<std::size_t>(h)));
  le32(b, 0);
  le32(b, static_cast<std::uint32_t>(offset));
  le32(b, static_cast<std::uint32_t>(headerSize));
  if (headerSize == 12) {
    le16(b, static_cast<std::uint32_t>(w));
    le16(b, static_cast<std::uint32_t>(h));
    le16(b, 1);
    le16(b, static_cast<std::uint32_t>(bits));
  } else {
    le32(b, static_cast<std::uint32_t>(w));
    le32(b, static_cast<std::uint32_t>(topDown ? -h : h));
    le16(b, 1);
    le16(b, static_cast<std::uint32_t>(bits));
    le32(b, fields ? 3 : 0);
    le32(b, static_cast<std::uint32_t>(stride * static_cast<std::size_t>(h)));
    le32(b, 3780);
    le32(b, 3780);
    le32(b, 0);
    le32(b, 0);
    if (headerSize > 40) {
      // Masks inside the header (red, green, blue, alpha), then the rest zero.
      le32(b, bits == 16 ? 0xF800 : 0xFF0000);
      le32(b, bits == 16 ? 0x07E0 : 0xFF00);
      le32(b, bits == 16 ? 0x001F : 0xFF);
      le32(b, bits == 16 ? 0 : 0xFF000000);
      b.resize(14 + static_cast<std::size_t>(headerSize), 0);
    }
  }
  if (masks) {
    le32(b, bits == 16 ? 0xF800 : 0xFF0000);
    le32(b, bits == 16 ? 0x07E0 : 0xFF00);
    le32(b, bits == 16 ? 0x001F : 0xFF);
  }
  for (int i = 0; i < colours; ++i) {
    const std::uint32_t c = paletteColour(i);
    b.push_back(static_cast<std::uint8_t>(c));
    b.push_back(static_cast<std::uint8_t>(c >> 8));
    b.push_back(static_cast<std::uint8_t>(c >> 16));
    if (headerSize != 12) b.push_back(0);
  }
  const std::size_t rows = b.size();
  b.resize(rows + stride * static_cast<std::size_t>(h), 0);
  for (int y = 0; y < h; ++y) {
    std::uint8_t* row =
        b.data() + rows + stride * static_cast<std::size_t>(topDown ? y : h - 1 - y);
    for (int x = 0; x < w; ++x) {
      const std::uint32_t c = colours ? 0 : paletteColour((x + 2 * y) % 7);
      switch (bits) {
        case 1:
        case 4:
        case 8: {
          const int bit = x * bits;
          row[bit / 8] |= static_cast<std::uint8_t>(indexAt(x, y, colours) << (8 - bits - bit % 8));
          break;
        }
        case 16: {
          const std::uint32_t v =
              ((c >> 19) & 0x1F) << 11 | ((c >> 10) & 0x3F) << 5 | ((c >> 3) & 0x1F);
          row[2 * x] = static_cast<std::uint8_t>(v);
          row[2 * x + 1] = static_cast<std::uint8_t>(v >> 8);
          break;
        }
        case 24:
          row[3 * x] = static_cast<std::uint8_t>(c);
          row[3 * x + 1] = static_cast<std::uint8_t>(c >> 8);
          row[3 * x + 2] = static_cast<std::uint8_t>(c >> 16);
          break;
        case 32: {
          const std::uint32_t v = c | (x == 0 ? 0x80000000u : 0xFF000000u);
          std::memcpy(row + 4 * x, &v, 4);
          break;
        }
      }
    }
  }
  return b;
}

// The colour the test image has at (x, y) for a depth, as read back (alpha included).
std::uint32_t expectedPixel(int bits, int x, int y, int headerSize) {
  if (bits <= 8) return 0xFF000000u | paletteColour(indexAt(x, y, 1 << bits));
  const std::uint32_t c = paletteColour((x + 2 * y) % 7);
  if (bits == 16) {
    const std::uint32_t r = (c >> 19) & 0x1F, g = (c >> 10) & 0x3F, b = (c >> 3) & 0x1F;
    return 0xFF000000u | ((r * 255 + 15) / 31) << 16 | ((g * 255 + 31) / 63) << 8 |
           ((b * 255 + 15) / 31);
  }
  if (bits == 32 && headerSize > 40 && x == 0) return 0x80000000u | c;
  return 0xFF000000u | c;
}

TEST(BmpReading, EveryDepthAndRowOrderAndHeaderReadsPixelForPixel) {
  struct Case {
    int bits;
    bool topDown;
    int header;
  };
  const Case cases[] = {{1, false, 40},   {1, true, 40},   {4, false, 40},  {4, true, 40},
                        {8, false, 40},   {8, true, 40},   {24, false, 40}, {24, true, 40},
                        {32, false, 40},  {32, true, 40},  {16, false, 40}, {16, true, 124},
                        {32, false, 108}, {32, true, 124}, {8, false, 12},  {24, false, 12}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << c.bits << " bits, top-down " << c.topDown << ", header " << c.header);
    const Bytes file = bmpFile(c.bits, 13, 5, c.topDown, c.header);
    const plat::PictureRead r = plat::readBmp(file);
    ASSERT_TRUE(r.ok()) << plat::faultText(r.fault);
    ASSERT_EQ(r.image.width, 13);
    ASSERT_EQ(r.image.height, 5);
    for (int y = 0; y < 5; ++y)
      for (int x = 0; x < 13; ++x)
        ASSERT_EQ(r.image.at(x, y), expectedPixel(c.bits, x, y, c.header)) << x << "," << y;
  }
}

TEST(BmpWriting, TwentyFourBitsBottomUpReadBackTheSame) {
  plat::Pixmap m{7, 3, {}};
  for (int i = 0; i < 21; ++i)
    m.pixels.push_back(0xFF000000u | static_cast<std::uint32_t>(i * 0x0B0D0F));
  const Bytes file = plat::writeBmp(m);
  EXPECT_EQ(file.size(), 54u + 24u * 3u);
  EXPECT_EQ(file[28], 24);
  EXPECT_EQ(plat::readBmp(file).image, m);
}

TEST(BmpReading, BadInputGivesItsFaultAndNoImage) {
  const Bytes good = bmpFile(8, 4, 4, false);
  struct Case {
    const char* name;
    Bytes file;
    plat::PictureFault fault;
  };
  std::vector<Case> cases;
  cases.push_back({"empty", {}, plat::PictureFault::Truncated});
  cases.push_back({"wrong magic", Bytes{'B', 'X', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                   plat::PictureFault::WrongMagic});
  cases.push_back(
      {"cut in the header", Bytes(good.begin(), good.begin() + 30), plat::PictureFault::Truncated});
  cases.push_back({"cut in the palette", Bytes(good.begin(), good.begin() + 100),
                   plat::PictureFault::Truncated});
  cases.push_back(
      {"cut in the rows", Bytes(good.begin(), good.end() - 3), plat::PictureFault::OutOfFile});
  Bytes offset = good;
  set32(offset, 10, 0x7FFFFFF0);
  cases.push_back({"offset outside", offset, plat::PictureFault::OutOfFile});
  Bytes rle = good;
  set32(rle, 30, 1);
  cases.push_back({"run-length", rle, plat::PictureFault::Unsupported});
  Bytes palette = good;
  set32(palette, 46, 2);  // two colours used, but pixels name up to 7
  palette.erase(palette.begin() + 54 + 8, palette.begin() + 54 + 1024);
  set32(palette, 10, 54 + 8);
  cases.push_back({"index beyond the palette", palette, plat::PictureFault::PaletteIndex});
  Bytes wide = good;
  set32(wide, 18, 16385);
  cases.push_back({"too wide", wide, plat::PictureFault::TooLarge});
  Bytes many = good;
  set32(many, 18, 10000);
  set32(many, 22, 10000);
  cases.push_back({"too many pixels", many, plat::PictureFault::TooLarge});
  Bytes depth = good;
  depth[28] = 2;
  cases.push_back({"two bits", depth, plat::PictureFault::Unsupported});
  Bytes header = good;
  set32(header, 14, 64);
  cases.push_back({"unknown header", header, plat::PictureFault::Unsupported});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const plat::PictureRead r = plat::readBmp(c.file);
    EXPECT_EQ(r.fault, c.fault) << plat::faultText(r.fault);
    EXPECT_TRUE(r.image.pixels.empty());
  }
}

// An icon file of one 4-bit 8 x 8 entry whose AND mask hides the left column.
Bytes fourBitIcon() {
  Bytes dib;
  le32(dib, 40);
  le32(dib, 8);
  le32(dib, 16);
  le16(dib, 1);
  le16(dib, 4);
  for (int i = 0; i < 6; ++i) le32(dib, 0);
  for (std::uint32_t c : plat::kStandardPalette) le32(dib, c);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 4; ++x) dib.push_back(0x9C);  // red (9), blue (12)
  for (int y = 0; y < 8; ++y) {
    dib.push_back(0x80);
    dib.push_back(0);
    dib.push_back(0);
    dib.push_back(0);
  }
  Bytes f;
  le16(f, 0);
  le16(f, 1);
  le16(f, 1);
  f.insert(f.end(), {8, 8, 16, 0});
  le16(f, 1);
  le16(f, 4);
  le32(f, static_cast<std::uint32_t>(dib.size()));
  le32(f, 22);
  f.insert(f.end(), dib.begin(), dib.end());
  return f;
}

TEST(IcoReading, TheAndMaskHidesItsPixels) {
  const plat::PictureRead r = plat::readIco(fourBitIcon());
  ASSERT_TRUE(r.ok()) << plat::faultText(r.fault);
  EXPECT_EQ(r.image.at(0, 3), 0x00FF0000u);
  EXPECT_EQ(r.image.at(1, 3), 0xFF0000FFu);
  EXPECT_EQ(r.image.at(2, 3), 0xFFFF0000u);
}

// An icon file of the entries given as (width, data).
Bytes iconOf(const std::vector<std::pair<int, Bytes>>& entries) {
  Bytes f;
  le16(f, 0);
  le16(f, 1);
  le16(f, static_cast<std::uint32_t>(entries.size()));
  std::size_t offset = 6 + 16 * entries.size();
  for (const auto& [w, data] : entries) {
    f.insert(f.end(), {static_cast<std::uint8_t>(w), static_cast<std::uint8_t>(w), 0, 0});
    le16(f, 1);
    le16(f, 32);
    le32(f, static_cast<std::uint32_t>(data.size()));
    le32(f, static_cast<std::uint32_t>(offset));
    offset += data.size();
  }
  for (const auto& e : entries) f.insert(f.end(), e.second.begin(), e.second.end());
  return f;
}

plat::Pixmap gradient(int w, int h, bool holes) {
  plat::Pixmap m{w, h, {}};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      m.pixels.push_back((holes && x == y ? 0u : 0xFF000000u) |
                         static_cast<std::uint32_t>(x * 7) << 16 |
                         static_cast<std::uint32_t>(y * 5) << 8 | 0x33);
  return m;
}

TEST(IcoReading, ThePngEntryAndTheSizeAskedForAreRead) {
  const plat::Pixmap small = gradient(16, 16, true), large = gradient(32, 32, false);
  const Bytes smallIco = plat::writeIco(small);
  const Bytes smallDib(smallIco.begin() + 22, smallIco.end());
  const Bytes file = iconOf({{16, smallDib}, {32, plat::writePng(large)}});
  EXPECT_EQ(plat::readIco(file).image, small);
  EXPECT_EQ(plat::readIco(file, 32).image, large);
  EXPECT_EQ(plat::readIco(file, 48).image, small);
}

TEST(IcoWriting, AnIconRoundTripsWithItsMask) {
  const plat::Pixmap m = gradient(20, 12, true);
  EXPECT_EQ(plat::readIco(plat::writeIco(m)).image, m);
}

TEST(IcoReading, BadInputGivesItsFaultAndNoImage) {
  const Bytes good = fourBitIcon();
  struct Case {
    const char* name;
    Bytes file;
    plat::PictureFault fault;
  };
  std::vector<Case> cases;
  cases.push_back({"short", Bytes{0, 0}, plat::PictureFault::Truncated});
  cases.push_back({"cursor", Bytes{0, 0, 2, 0, 1, 0}, plat::PictureFault::WrongMagic});
  cases.push_back({"no entries", Bytes{0, 0, 1, 0, 0, 0}, plat::PictureFault::Corrupt});
  cases.push_back(
      {"cut directory", Bytes(good.begin(), good.begin() + 12), plat::PictureFault::Truncated});
  cases.push_back(
      {"cut data", Bytes(good.begin(), good.end() - 40), plat::PictureFault::OutOfFile});
  Bytes offset = good;
  set32(offset, 18, 0xFFFFFFF0);
  cases.push_back({"offset outside", offset, plat::PictureFault::OutOfFile});
  Bytes depth = good;
  depth[22 + 14] = 3;
  cases.push_back({"three bits", depth, plat::PictureFault::Unsupported});
  Bytes big = good;
  set32(big, 22 + 4, 20000);
  cases.push_back({"too large", big, plat::PictureFault::TooLarge});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const plat::PictureRead r = plat::readIco(c.file);
    EXPECT_EQ(r.fault, c.fault) << plat::faultText(r.fault);
    EXPECT_TRUE(r.image.pixels.empty());
  }
}

// A PNG written by libpng directly in one of its formats, from 8-bit RGBA pixels.
Bytes pngIn(png_uint_32 format, const plat::Pixmap& m) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(m.width);
  image.height = static_cast<png_uint_32>(m.height);
  image.format = format;
  // Convert from BGRA words through libpng's own reader of a BGRA image.
  png_image src = image;
  src.format = PNG_FORMAT_BGRA;
  std::vector<std::uint8_t> converted(PNG_IMAGE_SIZE(image));
  png_alloc_size_t size = 0;
  png_image_write_to_memory(&src, nullptr, &size, 0, m.pixels.data(), 0, nullptr);
  Bytes bgra(size);
  png_image_write_to_memory(&src, bgra.data(), &size, 0, m.pixels.data(), 0, nullptr);
  png_image reread;
  std::memset(&reread, 0, sizeof reread);
  reread.version = PNG_IMAGE_VERSION;
  png_image_begin_read_from_memory(&reread, bgra.data(), size);
  reread.format = format;
  std::vector<png_color> colormap(256);
  png_image_finish_read(&reread, nullptr, converted.data(), 0, colormap.data());
  image.colormap_entries = reread.colormap_entries;
  size = 0;
  png_image_write_to_memory(&image, nullptr, &size, 0, converted.data(), 0, colormap.data());
  Bytes out(size);
  png_image_write_to_memory(&image, out.data(), &size, 0, converted.data(), 0, colormap.data());
  return out;
}

TEST(PngReading, EveryColourTypeAndDepthReads) {
  plat::Pixmap grey{4, 2, {}};
  for (std::uint32_t v : {0u, 40u, 80u, 120u, 160u, 200u, 240u, 255u})
    grey.pixels.push_back(0xFF000000u | v << 16 | v << 8 | v);
  const plat::Pixmap colour = gradient(9, 6, true);
  struct Case {
    const char* name;
    png_uint_32 format;
    const plat::Pixmap& image;
  };
  const Case cases[] = {
      {"rgb", PNG_FORMAT_RGB, grey},
      {"rgba", PNG_FORMAT_RGBA, colour},
      {"grey", PNG_FORMAT_GRAY, grey},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const plat::PictureRead r = plat::readPng(pngIn(c.format, c.image));
    ASSERT_TRUE(r.ok()) << plat::faultText(r.fault);
    EXPECT_EQ(r.image, c.image);
  }
}

// A committed sample of another program's writing.
Bytes sample(const std::string& name) {
  const char* source = std::getenv("DTM_SOURCE_DIR");
  std::FILE* f = std::fopen(
      (std::string(source ? source : ".") + "/platform/draw/tests/png_corpus/" + name).c_str(),
      "rb");
  Bytes b;
  if (!f) return b;
  for (int c; (c = std::fgetc(f)) != EOF;) b.push_back(static_cast<std::uint8_t>(c));
  std::fclose(f);
  return b;
}

TEST(PngReading, PaletteAndSixteenBitFilesReadAsEightBitColours) {
  struct Case {
    const char* file;
    std::vector<std::uint32_t> pixels;
  };
  const Case cases[] = {
      {"palette.png", {0xFF000102u, 0xFF030405u, 0xFF060708u, 0xFF030405u}},
      {"grey16.png", {0xFF010101u, 0xFFC8C8C8u}},
      {"rgb16.png", {0xFF000204u}},
      {"grey.png", {0xFF000000u, 0xFF505050u, 0xFFA0A0A0u, 0xFFFFFFFFu}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const plat::PictureRead r = plat::readPng(sample(c.file));
    ASSERT_TRUE(r.ok()) << plat::faultText(r.fault);
    EXPECT_EQ(r.image.pixels, c.pixels);
  }
}

TEST(PngReading, ImagesBeyondTheLimitsAreRefusedBeforeTheirPixels) {
  EXPECT_EQ(plat::readPng(sample("too_large.png")).fault, plat::PictureFault::TooLarge);
  EXPECT_EQ(plat::readPng(sample("too_many_pixels.png")).fault, plat::PictureFault::TooLarge);
}

TEST(PngWriting, OpaqueAndTransparentImagesRoundTrip) {
  for (bool holes : {false, true}) {
    const plat::Pixmap m = gradient(33, 17, holes);
    const Bytes file = plat::writePng(m);
    EXPECT_EQ(file[25], holes ? 6 : 2);  // colour type: RGBA or RGB
    EXPECT_EQ(plat::readPng(file).image, m);
  }
}

TEST(PngReading, BadInputGivesItsFaultAndNoImage) {
  const Bytes good = plat::writePng(gradient(8, 8, false));
  struct Case {
    const char* name;
    Bytes file;
    plat::PictureFault fault;
  };
  Bytes crc = good;
  crc[40] ^= 0xFF;
  Bytes wide = good;
  for (std::size_t i = 16; i < 20; ++i) wide[i] = i == 17 ? 0x50 : 0;  // width 0x500000
  const Case cases[] = {
      {"short", Bytes(good.begin(), good.begin() + 5), plat::PictureFault::Truncated},
      {"wrong magic", Bytes(20, 'x'), plat::PictureFault::WrongMagic},
      {"cut", Bytes(good.begin(), good.begin() + 60), plat::PictureFault::Corrupt},
      {"damaged data", crc, plat::PictureFault::Corrupt},
      {"header damaged", wide, plat::PictureFault::Corrupt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const plat::PictureRead r = plat::readPng(c.file);
    EXPECT_EQ(r.fault, c.fault) << plat::faultText(r.fault);
    EXPECT_TRUE(r.image.pixels.empty());
  }
}

TEST(LoadPicture, ThereaderIsChosenByContentAndAnythingElseIsAnInvalidPicture) {
  testing_support::TempFolder folder;
  const plat::Pixmap m = gradient(5, 4, false);
  const std::string misnamed = folder.path() + "/picture.bmp";
  const Bytes png = plat::writePng(m);
  {
    std::FILE* f = std::fopen(misnamed.c_str(), "wb");
    std::fwrite(png.data(), 1, png.size(), f);
    std::fclose(f);
  }
  auto picture = plat::LoadPicture(misnamed);
  EXPECT_EQ(picture->Type(), plat::PictureType::Bitmap);
  EXPECT_EQ(*picture->Pixels(), m);
  const std::string gif = folder.path() + "/anim.gif";
  {
    std::FILE* f = std::fopen(gif.c_str(), "wb");
    std::fputs("GIF89a\x01\x00\x01\x00\x00\x00\x00;", f);
    std::fclose(f);
  }
  EXPECT_EQ(testing_support::errorOf([&] { plat::LoadPicture(gif); }), 481);
  EXPECT_EQ(testing_support::errorOf([&] { plat::LoadPicture(folder.path() + "/none.png"); }), 53);
  const Bytes cut(png.begin(), png.begin() + 30);
  EXPECT_EQ(testing_support::errorOf([&] { plat::loadPictureBytes(cut); }), 481);
}

TEST(SavePicture, BitmapsAsBmpAndIconsAsIco) {
  testing_support::TempFolder folder;
  const plat::Pixmap m = gradient(6, 6, true);
  auto icon = plat::makeImagePicture(plat::PictureType::Icon, m);
  plat::SavePicture(icon.get(), folder.path() + "/a.ico");
  auto back = plat::LoadPicture(folder.path() + "/a.ico");
  EXPECT_EQ(back->Type(), plat::PictureType::Icon);
  EXPECT_EQ(*back->Pixels(), m);
  auto bitmap = plat::makeImagePicture(plat::PictureType::Bitmap, gradient(6, 6, false));
  plat::SavePicture(bitmap.get(), folder.path() + "/a.bmp");
  EXPECT_EQ(*plat::LoadPicture(folder.path() + "/a.bmp")->Pixels(), gradient(6, 6, false));
}

TEST(PictureSizes, HimetricAtNinetySixPixelsAnInch) {
  EXPECT_EQ(plat::himetricFromPixels(32), 847);
  EXPECT_EQ(plat::himetricFromPixels(640), 16933);
}

TEST(PicturePixels, PalettePicturesConvertWithTheirMask) {
  static constexpr std::uint8_t pixels[] = {0x12, 0x34};
  static constexpr std::uint8_t mask[] = {0x40, 0x00};
  const plat::PictureImage image{4, 1, 4, plat::kStandardPalette, pixels, {}};
  auto p = plat::makePicture(plat::PictureType::Bitmap, image);
  const auto px = plat::picturePixels(p.get());
  ASSERT_TRUE(px);
  EXPECT_EQ(px->pixels,
            (std::vector<std::uint32_t>{0xFF800000u, 0xFF008000u, 0xFF808000u, 0xFF000080u}));
  const plat::PictureImage masked{4, 1, 4, plat::kStandardPalette, pixels, std::span(mask, 1)};
  auto q = plat::makePicture(plat::PictureType::Icon, masked);
  EXPECT_EQ(plat::picturePixels(q.get())->pixels[1], 0x00008000u);
}

TEST(ColorKey, ThePixelAtTheOriginNamesTheHiddenColour) {
  const plat::Pixmap m{3, 1, {0xFF00FF00u, 0xFF112233u, 0xFF00FF00u}};
  EXPECT_EQ(plat::withColorKey(m).pixels,
            (std::vector<std::uint32_t>{0x0000FF00u, 0xFF112233u, 0x0000FF00u}));
}

}  // namespace
