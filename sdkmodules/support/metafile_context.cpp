#include "sdkmodules/support/metafile_context.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "platform/draw/emf_writer.h"
#include "platform/errors/errors.h"
#include "platform/sys/files.h"
#include "platform/ui/window_paint.h"

namespace SdkModuleSupport {
namespace {

constexpr std::string_view kMetafileSource = "Metafile";

std::int32_t frameEdge(std::int32_t pixels, int millimetres, int devicePixels) {
  if (devicePixels <= 0) plat::raiseError(plat::rt::DivisionByZero, std::string(kMetafileSource));
  const double v = std::nearbyint(static_cast<double>(pixels - 1) * millimetres * 100.0 /
                                  static_cast<double>(devicePixels));
  return static_cast<std::int32_t>(v);
}

}  // namespace

plat::RECT metafileFrame(plat::HDC reference, std::int32_t width, std::int32_t height) {
  const int widthMm = plat::GetDeviceCaps(reference, plat::HORZSIZE);
  const int heightMm = plat::GetDeviceCaps(reference, plat::VERTSIZE);
  const int widthPx = plat::GetDeviceCaps(reference, plat::HORZRES);
  const int heightPx = plat::GetDeviceCaps(reference, plat::VERTRES);
  return {0, 0, frameEdge(width, widthMm, widthPx), frameEdge(height, heightMm, heightPx)};
}

void eraseAsOnScreen(plat::HDC dc, plat::HWND window, const plat::RECT& place) {
  const plat::HBRUSH brush = plat::CreateSolidBrush(plat::windowBackColor(window));
  plat::FillRect(dc, place, brush);
  plat::DeleteObject(brush);
}

MetafileContext::MetafileContext(std::int32_t width, std::int32_t height, const plat::RECT& frame)
    : canvas_(std::make_unique<plat::Canvas>(std::max(width, 1), std::max(height, 1))),
      frame_(frame),
      dc_(plat::createDC(*canvas_, plat::DcKind::Metafile)) {}

MetafileContext::~MetafileContext() {
  if (dc_) plat::DeleteDC(dc_);
}

plat::HDC MetafileContext::hDC() const {
  if (!dc_) plat::raiseError(plat::rt::InvalidCall, std::string(kMetafileSource));
  return dc_;
}

std::string MetafileContext::close(const std::string& path) {
  const plat::HDC dc = hDC();
  dc_ = 0;
  plat::DeleteDC(dc);
  canvas_->dropOpsPaintedOver();
  const std::vector<std::uint8_t> bytes = plat::writeEmf(*canvas_, frame_);
  return plat::writeFileOrReason(
      path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace SdkModuleSupport
