// The chart's print image for the DTM's documentation, and the picture save's metafile.
#include "stdctrl/trend/src/trend_picture.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/draw/emf_writer.h"
#include "platform/draw/image_picture.h"
#include "platform/draw/picture_files.h"
#include "stdctrl/trend/tests/trend_fixture.h"
#include "testing/error_of.h"
#include "testing/temp_folder.h"

namespace {

namespace tf = VXRHCRVH__000Ctrl::trend;

std::vector<std::uint8_t> bytesOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
std::int32_t longAt(const std::vector<std::uint8_t>& b, std::size_t at) {
  std::int32_t v = 0;
  std::memcpy(&v, b.data() + at, 4);
  return v;
}

// An EMF file as its records: the header's frame, and each record's type with the offset.
struct EmfRecords {
  plat::RECT frame{};
  std::vector<std::pair<std::int32_t, std::size_t>> records;
};
EmfRecords recordsOf(const std::vector<std::uint8_t>& b) {
  EmfRecords r;
  if (b.size() < 40) return r;
  r.frame = {longAt(b, 24), longAt(b, 28), longAt(b, 32), longAt(b, 36)};
  for (std::size_t at = 0; at + 8 <= b.size();) {
    const std::int32_t type = longAt(b, at), size = longAt(b, at + 4);
    r.records.emplace_back(type, at);
    if (size <= 0) break;
    at += static_cast<std::size_t>(size);
  }
  return r;
}
constexpr std::int32_t kEmrHeader = 1, kEmrEof = 14, kEmrStretchDiBits = 81;

class TrendPrintTest : public trend_fixture::TrendHostTest {
 protected:
  TrendPrintTest() {
    const char* before = std::getenv("TMPDIR");
    if (before) tmpBefore_ = before;
    ::setenv("TMPDIR", temp_.path().c_str(), 1);
  }
  ~TrendPrintTest() override {
    if (tmpBefore_.empty())
      ::unsetenv("TMPDIR");
    else
      ::setenv("TMPDIR", tmpBefore_.c_str(), 1);
  }
  // A chart with two drawn curves of style -1 and one of style 4.
  plat::Unknown* drawnChart() {
    plat::Unknown* chart = addChart();
    for (int c : {0, 1, 2}) {
      put(chart, trend_fixture::tid::CurveScale, c, Variant(c + 1));
      addPoint(chart, c, 45292.0, c);
      addPoint(chart, c, 45292.01, c + 1);
    }
    put(chart, trend_fixture::tid::CurveStyle, 2, Variant(4));
    put(chart, trend_fixture::tid::TimeMin, Variant(45292.0));
    put(chart, trend_fixture::tid::TimeMax, Variant(45292.01));
    return chart;
  }

  testing_support::TempFolder temp_;
  std::string tmpBefore_;
};

TEST_F(TrendPrintTest, ABitmapPrintIsAWhiteBitmapOfTheSizeInTheTemporaryFolder) {
  plat::Unknown* chart = drawnChart();
  const std::string state = tf::call(chart, trend_fixture::tid::SaveDisplayState).toText();
  for (std::string_view type : {"BMP,640,480", "bmp,640,480"}) {
    SCOPED_TRACE(type);
    Variant result;
    ASSERT_TRUE(tf::printChart(chart, type, result));
    const std::filesystem::path path(result.toText());
    EXPECT_EQ(path.parent_path().string() + "/", temp_.path() + "/");
    EXPECT_EQ(path.filename().string().substr(0, 3), "VXR");
    EXPECT_EQ(path.extension().string(), ".BMP");
    const plat::PictureRead image = plat::readBmp(bytesOf(path.string()));
    ASSERT_TRUE(image.ok());
    EXPECT_EQ(image.image.width, 640);
    EXPECT_EQ(image.image.height, 480);
    EXPECT_EQ(image.image.at(639, 0) & 0xFFFFFF, 0xFFFFFFu);  // no border drawn
  }
  // The chart is given back as it was: options, border, styles and the lock.
  EXPECT_EQ(tf::call(chart, trend_fixture::tid::SaveDisplayState).toText(), state);
  EXPECT_EQ(get(chart, trend_fixture::tid::CurveStyle, {Variant(1)}).toI4(), -1);
  EXPECT_EQ(get(chart, trend_fixture::tid::BorderStyle).toI4(), 1);
  EXPECT_FALSE(get(chart, trend_fixture::tid::UpdateLock).toBool());
}

TEST_F(TrendPrintTest, AMetafilePrintHasTheSizeAsItsFrameInHundredthsOfAMillimetre) {
  plat::Unknown* chart = drawnChart();
  Variant result;
  ASSERT_TRUE(tf::printChart(chart, "EMF,640,480", result));
  EXPECT_EQ(std::filesystem::path(result.toText()).extension().string(), ".EMF");
  const EmfRecords emf = recordsOf(bytesOf(result.toText()));
  EXPECT_EQ(emf.frame.right, 640);  // 6.4 mm
  EXPECT_EQ(emf.frame.bottom, 480);
  ASSERT_FALSE(emf.records.empty());
  EXPECT_EQ(emf.records.front().first, kEmrHeader);
  EXPECT_EQ(emf.records.back().first, kEmrEof);
}

TEST_F(TrendPrintTest, OnlyThreePartsPrintAndAnUnknownFormatDrawsNothing) {
  plat::Unknown* chart = drawnChart();
  struct Case {
    std::string_view type;
    bool answer;
    std::string result;
  };
  const Case cases[] = {
      {" BMP,640,480", true, ""},      {"PNG,640,480", true, ""},
      {"BMP,640", false, "untouched"}, {"BMP,640,480,1", false, "untouched"},
      {"", false, "untouched"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    Variant result("untouched");
    EXPECT_EQ(tf::printChart(chart, c.type, result), c.answer);
    EXPECT_EQ(result.toText(), c.result);
  }
  EXPECT_TRUE(std::filesystem::is_empty(temp_.path()) ||
              std::none_of(std::filesystem::directory_iterator(temp_.path()),
                           std::filesystem::directory_iterator(), [](const auto& e) {
                             const std::string ext = e.path().extension().string();
                             return ext == ".BMP" || ext == ".EMF";
                           }));
  Variant untouched("untouched");
  EXPECT_EQ(testing_support::errorOf([&] { tf::printChart(chart, "BMP,wide,480", untouched); }),
            13);
  EXPECT_EQ(untouched.toText(), "untouched");
}

TEST_F(TrendPrintTest, ThePictureMetafileIsOneStretchCopyOnePixelSmallerThanTheChart) {
  plat::Unknown* chart = drawnChart();
  const Variant picture = get(chart, trend_fixture::tid::Picture);
  const std::vector<std::uint8_t> bytes =
      plat::pictureEmf(plat::query<plat::IPicture>(picture.objectPtr()).get(), 400, 300);
  const EmfRecords emf = recordsOf(bytes);
  const plat::RECT frame = plat::emfFrameOf(400, 300);
  EXPECT_EQ(emf.frame.right, frame.right);
  EXPECT_EQ(emf.frame.bottom, frame.bottom);
  int copies = 0;
  for (const auto& [type, at] : emf.records) {
    if (type != kEmrStretchDiBits) continue;
    ++copies;
    EXPECT_EQ(longAt(bytes, at + 24), 0);    // xDest
    EXPECT_EQ(longAt(bytes, at + 28), 0);    // yDest
    EXPECT_EQ(longAt(bytes, at + 72), 399);  // cxDest
    EXPECT_EQ(longAt(bytes, at + 76), 299);  // cyDest
  }
  EXPECT_EQ(copies, 1);
  EXPECT_EQ(emf.records.back().first, kEmrEof);
}

}  // namespace
