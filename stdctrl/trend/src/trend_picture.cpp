#include "stdctrl/trend/src/trend_picture.h"

#include <vector>

#include "platform/automation/text.h"
#include "platform/draw/emf_writer.h"
#include "platform/draw/gdi.h"
#include "platform/draw/image_picture.h"
#include "platform/errors/errors.h"
#include "platform/sys/files.h"
#include "stdctrl/support/ctrl_api32_helpers.h"
#include "stdctrl/trend/src/trend_chart.h"

namespace VXRHCRVH__000Ctrl::trend {
namespace {

using plat::Variant;

constexpr int kChartCurves = 12;
constexpr std::int32_t kDrawFlags = 0, kDrawMode = 3;

// A memory context with a bitmap of its own selected, given back on every way out.
class MemoryBitmap {
 public:
  MemoryBitmap(std::int32_t width, std::int32_t height) {
    dc_ = plat::CreateCompatibleDC(0);
    bitmap_ = plat::CreateCompatibleBitmap(dc_, width, height);
    if (!dc_ || !bitmap_) plat::raiseError(7, "", "Out of memory");
    previous_ = plat::SelectObject(dc_, bitmap_);
  }
  ~MemoryBitmap() {
    plat::SelectObject(dc_, previous_);
    plat::DeleteObject(bitmap_);
    plat::DeleteDC(dc_);
  }
  MemoryBitmap(const MemoryBitmap&) = delete;
  MemoryBitmap& operator=(const MemoryBitmap&) = delete;
  plat::HDC dc() const { return dc_; }
  plat::HBITMAP bitmap() const { return bitmap_; }

 private:
  plat::HDC dc_ = 0;
  plat::HBITMAP bitmap_ = 0;
  plat::HGDIOBJ previous_ = 0;
};

void drawChart(plat::Unknown* chart, plat::HDC dc, std::int32_t width, std::int32_t height) {
  call(chart, id::DrawToDC,
       {Variant(static_cast<std::int32_t>(dc)), Variant(0), Variant(0), Variant(width),
        Variant(height), Variant(kDrawFlags), Variant(kDrawMode)});
}

std::string printMetafile(plat::Unknown* chart, std::int32_t width, std::int32_t height) {
  const std::string path = modBitmapSup::GetTempFile(modBitmapSup::GetTempDir(), "EMF");
  plat::Canvas drawing(std::max(width, 1), std::max(height, 1));
  const plat::HDC dc = plat::createDC(drawing, plat::DcKind::Metafile);
  try {
    drawChart(chart, dc, width, height);
  } catch (...) {
    plat::DeleteDC(dc);
    throw;
  }
  plat::DeleteDC(dc);
  plat::saveEmf(drawing, {0, 0, width, height}, path);
  return path;
}

std::string printBitmap(plat::Unknown* chart, std::int32_t width, std::int32_t height) {
  const std::string path = modBitmapSup::GetTempFile(modBitmapSup::GetTempDir(), "BMP");
  MemoryBitmap image(width, height);
  modBitmapSup::FillWhiteRect(image.dc(), 0, 0, width, height);
  drawChart(chart, image.dc(), width, height);
  std::shared_ptr<const plat::Pixmap> pixels = plat::bitmapImage(image.bitmap());
  if (!pixels) plat::raiseError(481, "", "Invalid picture");
  plat::SavePicture(plat::makeImagePicture(plat::PictureType::Bitmap, *pixels).get(), path);
  return path;
}

// Prepares the chart for a print and gives it back as it was.
class PrintedChart {
 public:
  explicit PrintedChart(plat::Unknown* chart) : chart_(chart) {
    put(chart_, id::UpdateLock, Variant(true));
    state_ = call(chart_, id::SaveDisplayState);
    for (std::int32_t c = 0; c < kChartCurves; ++c) {
      if (get(chart_, id::CurveScale, {Variant(c)}).toI4() == 0) continue;
      if (get(chart_, id::CurveStyle, {Variant(c)}).toI4() == -1)
        put(chart_, id::CurveStyle, c, Variant(c));
    }
    put(chart_, id::DisplayOption22, Variant(false));
    put(chart_, id::BorderStyle, Variant(0));
    put(chart_, id::DisplayOption17, Variant(false));
    put(chart_, id::DisplayOption19, Variant(false));
    put(chart_, id::DisplayOption18, Variant(false));
  }
  ~PrintedChart() {
    plat::ignoreErrors(
        [&] {
          if (!state_.isEmpty()) call(chart_, id::RestoreDisplayState, {state_, Variant(true)});
        },
        [&] { put(chart_, id::UpdateLock, Variant(false)); });
  }
  PrintedChart(const PrintedChart&) = delete;
  PrintedChart& operator=(const PrintedChart&) = delete;

 private:
  plat::Unknown* chart_;
  Variant state_;
};

}  // namespace

bool printChart(plat::Unknown* chart, std::string_view printType, Variant& result) {
  const std::vector<std::string> parts = plat::Split(printType, ",");
  if (parts.size() != 3) return false;
  const std::string format = plat::UCase(parts[0]);
  const std::int32_t width = Variant(parts[1]).toI4();
  const std::int32_t height = Variant(parts[2]).toI4();
  std::string path;
  try {
    // The chart is given back before the answer is made.
    PrintedChart prepared(chart);
    if (format == "EMF")
      path = printMetafile(chart, width, height);
    else if (format == "BMP")
      path = printBitmap(chart, width, height);
  } catch (const plat::ComError&) {
    return false;
  }
  result = Variant(path);
  return true;
}

}  // namespace VXRHCRVH__000Ctrl::trend
