// Metafiles written from a drawing, read back record by record with an independent reader.
#include "platform/draw/emf_writer.h"

#include <fstream>
#include <iterator>

#include "platform/draw/image_picture.h"
#include "testing/temp_folder.h"

#include <gtest/gtest.h>

extern "C" {
#include <uemf.h>
#include <uemf_safe.h>
}

#include <map>
#include <set>

namespace {

struct Record {
  std::uint32_t type;
  const char* data;
  std::uint32_t size;
};

// The records of a file, each checked by the reader's own bounds checks.
std::vector<Record> recordsOf(const std::vector<std::uint8_t>& file) {
  std::vector<Record> out;
  const char* p = reinterpret_cast<const char*>(file.data());
  const char* limit = p + file.size();
  while (p < limit) {
    std::uint32_t size = 0, type = 0;
    // The last argument says the record is in this machine's byte order.
    if (!U_emf_record_sizeok(p, limit, &size, &type, 1)) {
      ADD_FAILURE() << "record at " << (p - reinterpret_cast<const char*>(file.data()))
                    << " has a wrong size";
      break;
    }
    EXPECT_TRUE(U_emf_record_safe(p)) << "record type " << type;
    EXPECT_EQ(size % 4, 0u);
    out.push_back({type, p, size});
    p += size;
    if (type == U_EMR_EOF) break;
  }
  EXPECT_EQ(p, limit);
  return out;
}

// A small chart: axes, a polyline, a filled bar, a label, a picture.
struct Chart {
  Chart() : canvas(640, 480) {
    plat::FontSpec font;
    font.name = "Arial";
    font.charset = 204;
    canvas.setPen({plat::RGB(0, 0, 0), 1, plat::PS_SOLID});
    canvas.line({40, 440}, {600, 440});
    canvas.line({40, 440}, {40, 40});
    canvas.setPen({plat::RGB(0, 0, 255), 2, plat::PS_SOLID});
    const plat::POINT curve[] = {{40, 400}, {200, 300}, {400, 350}, {600, 100}};
    canvas.polyline(curve);
    canvas.fillRect({100, 300, 140, 440}, plat::RGB(0, 128, 0));
    canvas.setFont(font);
    canvas.setBkMode(plat::TRANSPARENT);
    canvas.textOut({50, 450}, "Level \xD0\xBC");
    picture = std::make_shared<plat::Pixmap>();
    picture->width = 5;
    picture->height = 3;
    for (std::uint32_t i = 0; i < 15; ++i) picture->pixels.push_back(0xFF000000u | i * 0x010203u);
    canvas.pushClip({0, 0, 320, 240});
    canvas.drawImage({10, 10, 15, 13}, picture, {0, 0, 5, 3});
    canvas.popClip();
  }
  plat::FixedTextMetric metric;
  plat::ScopedTextMetric scope{metric};
  plat::Canvas canvas;
  std::shared_ptr<plat::Pixmap> picture;
};

TEST(EmfWriting, TheHeaderCountsTheFileAndCarriesTheFrameAsked) {
  Chart chart;
  const plat::RECT frame = plat::emfFrameOf(640, 480);
  EXPECT_EQ(frame, (plat::RECT{0, 0, 16933, 12700}));
  const std::vector<std::uint8_t> file = plat::writeEmf(chart.canvas, frame);
  const std::vector<Record> records = recordsOf(file);
  ASSERT_GE(records.size(), 3u);
  ASSERT_EQ(records.front().type, U_EMR_HEADER);
  EXPECT_EQ(records.back().type, U_EMR_EOF);
  const auto* h = reinterpret_cast<const U_EMRHEADER*>(records.front().data);
  EXPECT_EQ(h->dSignature, U_ENHMETA_SIGNATURE);
  EXPECT_EQ(h->nBytes, file.size());
  EXPECT_EQ(h->nRecords, records.size());
  EXPECT_EQ(h->rclFrame.left, 0);
  EXPECT_EQ(h->rclFrame.right, 16933);
  EXPECT_EQ(h->rclFrame.bottom, 12700);
  EXPECT_EQ(h->rclBounds.right, 639);
  EXPECT_EQ(h->rclBounds.bottom, 479);
  EXPECT_EQ(h->szlDevice.cx, 1024);
  EXPECT_EQ(h->szlMillimeters.cx, 271);
  // 96 pixels an inch: 1024 pixels are 270.9 millimetres.
  EXPECT_NEAR(h->szlDevice.cx * 25.4 / 96, h->szlMillimeters.cx, 0.5);
  // Slot 0 and the objects alive at once: a pen, a brush and a font at most.
  EXPECT_GE(h->nHandles, 2u);
  EXPECT_LE(h->nHandles, 4u);
}

TEST(EmfWriting, ObjectsAreCreatedBeforeUseAndAllDeleted) {
  Chart chart;
  const std::vector<std::uint8_t> file = plat::writeEmf(chart.canvas, plat::emfFrameOf(640, 480));
  std::set<std::uint32_t> alive;
  std::vector<std::uint32_t> order;
  const auto* h = reinterpret_cast<const U_EMRHEADER*>(file.data());
  for (const Record& r : recordsOf(file)) {
    order.push_back(r.type);
    switch (r.type) {
      case U_EMR_CREATEPEN:
      case U_EMR_CREATEBRUSHINDIRECT:
      case U_EMR_EXTCREATEFONTINDIRECTW: {
        std::uint32_t slot;
        std::memcpy(&slot, r.data + 8, 4);
        EXPECT_TRUE(alive.insert(slot).second) << "slot " << slot << " reused while alive";
        EXPECT_LT(slot, h->nHandles);
        break;
      }
      case U_EMR_SELECTOBJECT: {
        const auto* s = reinterpret_cast<const U_EMRSELECTOBJECT*>(r.data);
        if (!(s->ihObject & U_STOCK_OBJECT)) EXPECT_TRUE(alive.count(s->ihObject)) << s->ihObject;
        break;
      }
      case U_EMR_DELETEOBJECT: {
        const auto* d = reinterpret_cast<const U_EMRDELETEOBJECT*>(r.data);
        EXPECT_EQ(alive.erase(d->ihObject), 1u);
        break;
      }
      default: break;
    }
  }
  EXPECT_TRUE(alive.empty());
  // The drawing records in the order of the list.
  std::vector<std::uint32_t> drawing;
  for (std::uint32_t t : order)
    if (t == U_EMR_MOVETOEX || t == U_EMR_LINETO || t == U_EMR_POLYLINE || t == U_EMR_RECTANGLE ||
        t == U_EMR_EXTTEXTOUTW || t == U_EMR_STRETCHDIBITS)
      drawing.push_back(t);
  EXPECT_EQ(drawing, (std::vector<std::uint32_t>{U_EMR_MOVETOEX, U_EMR_LINETO, U_EMR_MOVETOEX,
                                                 U_EMR_LINETO, U_EMR_POLYLINE, U_EMR_RECTANGLE,
                                                 U_EMR_EXTTEXTOUTW, U_EMR_STRETCHDIBITS}));
}

TEST(EmfWriting, TextAndFontsKeepTheirCharactersFaceAndCharacterSet) {
  Chart chart;
  const std::vector<std::uint8_t> file = plat::writeEmf(chart.canvas, plat::emfFrameOf(640, 480));
  bool sawFont = false, sawText = false;
  for (const Record& r : recordsOf(file)) {
    if (r.type == U_EMR_EXTCREATEFONTINDIRECTW) {
      const auto* f = reinterpret_cast<const U_EMREXTCREATEFONTINDIRECTW*>(r.data);
      EXPECT_EQ(f->elfw.elfLogFont.lfCharSet, 204);
      EXPECT_EQ(f->elfw.elfLogFont.lfHeight, -11);
      EXPECT_EQ(f->elfw.elfLogFont.lfFaceName[0], u'A');
      EXPECT_EQ(f->elfw.elfLogFont.lfFaceName[5], 0);
      sawFont = true;
    }
    if (r.type == U_EMR_EXTTEXTOUTW) {
      const auto* t = reinterpret_cast<const U_EMREXTTEXTOUTW*>(r.data);
      EXPECT_EQ(t->emrtext.ptlReference.x, 50);
      EXPECT_EQ(t->emrtext.ptlReference.y, 450);
      ASSERT_EQ(t->emrtext.nChars, 7u);
      const auto* chars = reinterpret_cast<const std::uint16_t*>(r.data + t->emrtext.offString);
      EXPECT_EQ(chars[0], u'L');
      EXPECT_EQ(chars[6], 0x043C);
      // The offset of the advances follows the text's rectangle.
      std::uint32_t offDx = 0;
      std::memcpy(&offDx,
                  reinterpret_cast<const char*>(&t->emrtext) + sizeof(U_EMRTEXT) + sizeof(U_RECTL),
                  4);
      const auto* dx = reinterpret_cast<const std::int32_t*>(r.data + offDx);
      EXPECT_EQ(dx[0], 6);
      sawText = true;
    }
  }
  EXPECT_TRUE(sawFont);
  EXPECT_TRUE(sawText);
}

TEST(EmfWriting, APictureIsAStretchDibWhoseBitsAreThePicturesPixels) {
  Chart chart;
  const std::vector<std::uint8_t> file = plat::writeEmf(chart.canvas, plat::emfFrameOf(640, 480));
  int seen = 0;
  for (const Record& r : recordsOf(file)) {
    if (r.type != U_EMR_STRETCHDIBITS) continue;
    ++seen;
    const auto* s = reinterpret_cast<const U_EMRSTRETCHDIBITS*>(r.data);
    EXPECT_EQ(s->Dest.x, 10);
    EXPECT_EQ(s->cDest.x, 5);
    EXPECT_EQ(s->cSrc.y, 3);
    EXPECT_EQ(s->dwRop, plat::SRCCOPY);
    const auto* bmi = reinterpret_cast<const U_BITMAPINFOHEADER*>(r.data + s->offBmiSrc);
    EXPECT_EQ(bmi->biBitCount, 24);
    EXPECT_EQ(bmi->biWidth, 5);
    EXPECT_EQ(bmi->biHeight, 3);
    const auto* bits = reinterpret_cast<const std::uint8_t*>(r.data + s->offBitsSrc);
    const std::size_t stride = 16;
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 5; ++x) {
        const std::uint8_t* px =
            bits + stride * static_cast<std::size_t>(2 - y) + 3 * static_cast<std::size_t>(x);
        const std::uint32_t rgb = static_cast<std::uint32_t>(px[2]) << 16 |
                                  static_cast<std::uint32_t>(px[1]) << 8 | px[0];
        EXPECT_EQ(rgb, chart.picture->at(x, y) & 0xFFFFFF) << x << "," << y;
      }
  }
  EXPECT_EQ(seen, 1);
}

TEST(EmfWriting, RasterOperationsAndClipsAreRecordedWhenTheyChange) {
  plat::FixedTextMetric metric;
  plat::ScopedTextMetric scope{metric};
  plat::Canvas canvas(32, 32);
  canvas.setRop2(plat::R2_MERGEPEN);
  canvas.rectangle({0, 0, 16, 16});
  canvas.rectangle({1, 1, 16, 16});
  canvas.setRop2(plat::R2_MASKPEN);
  canvas.rectangle({0, 0, 16, 16});
  canvas.pushClip({4, 4, 8, 8});
  canvas.focusRect({0, 0, 16, 16});
  canvas.popClip();
  std::vector<std::uint32_t> rops;
  int clips = 0;
  const std::vector<std::uint8_t> file = plat::writeEmf(canvas, plat::emfFrameOf(32, 32));
  for (const Record& r : recordsOf(file)) {
    if (r.type == U_EMR_SETROP2)
      rops.push_back(reinterpret_cast<const U_EMRSETROP2*>(r.data)->iMode);
    if (r.type == U_EMR_EXTSELECTCLIPRGN) ++clips;
  }
  EXPECT_EQ(rops, (std::vector<std::uint32_t>{plat::R2_MERGEPEN, plat::R2_MASKPEN, plat::R2_NOT}));
  EXPECT_EQ(clips, 2);
}

TEST(EmfWriting, SavingAMetafilePictureWritesItsDrawingAndFrame) {
  Chart chart;
  // The picture holds the chart's own canvas.
  auto shared = std::shared_ptr<const plat::Canvas>(&chart.canvas, [](const plat::Canvas*) {});
  auto picture = plat::makeMetafilePicture(shared, {0, 0, 1000, 750});
  EXPECT_EQ(picture->Type(), plat::PictureType::EnhancedMetafile);
  EXPECT_EQ(picture->Width(), 640);
  testing_support::TempFolder folder;
  plat::SavePicture(picture.get(), folder.path() + "/chart.emf");
  std::ifstream in(folder.path() + "/chart.emf", std::ios::binary);
  const std::vector<std::uint8_t> file((std::istreambuf_iterator<char>(in)),
                                       std::istreambuf_iterator<char>());
  EXPECT_EQ(file, plat::writeEmf(chart.canvas, {0, 0, 1000, 750}));
  // Its pixels are the drawing painted: the green bar.
  EXPECT_EQ(plat::picturePixels(picture.get())->at(120, 400), 0xFF008000u);
}

TEST(EmfWriting, AnEmptyDrawingIsAHeaderAndAnEnd) {
  plat::Canvas canvas(10, 10);
  const std::vector<std::uint8_t> file = plat::writeEmf(canvas, plat::emfFrameOf(10, 10));
  const std::vector<Record> records = recordsOf(file);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(reinterpret_cast<const U_EMRHEADER*>(records[0].data)->nHandles, 1u);
}

}  // namespace
