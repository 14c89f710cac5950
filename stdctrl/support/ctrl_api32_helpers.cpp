// The control library's window-system helpers.
#include "stdctrl/support/ctrl_api32_helpers.h"

#include <cstdio>

#include "platform/draw/image_picture.h"
#include "platform/sys/files.h"
#include "platform/sys/process.h"
#include "platform/win/win.h"

namespace VXRHCRVH__000Ctrl {

namespace API32Helpers {
namespace {

std::uint32_t lowFirst(const std::array<std::uint8_t, 8>& bytes, int from) {
  return std::uint32_t{bytes[from]} | (std::uint32_t{bytes[from + 1]} << 8) |
         (std::uint32_t{bytes[from + 2]} << 16) | (std::uint32_t{bytes[from + 3]} << 24);
}

}  // namespace

bool ShellOpen(std::string_view path) { return plat::openDocument(path) != 0; }

std::string GuidHex(const plat::Guid& g) {
  const std::uint32_t words[] = {g.data1, g.data2 | (std::uint32_t{g.data3} << 16),
                                 lowFirst(g.data4, 0), lowFirst(g.data4, 4)};
  std::string text;
  char buffer[12];
  for (std::uint32_t w : words) {
    if (!text.empty()) text += '-';
    std::snprintf(buffer, sizeof buffer, "%X", static_cast<unsigned>(w));
    text += buffer;
  }
  return text;
}

std::string NewGuidHex() { return GuidHex(plat::Guid::create()); }

std::int32_t SetTopMost(plat::HWND hwnd, bool topMost) {
  const bool done = plat::SetWindowPos(hwnd, topMost ? plat::HWND_TOPMOST : plat::HWND_NOTOPMOST, 0,
                                       0, 0, 0, plat::SWP_NOMOVE | plat::SWP_NOSIZE);
  return topMost && done ? 1 : 0;
}

}  // namespace API32Helpers

namespace modBitmapSup {

std::string GetTempDir() { return plat::tempFolder(); }

std::string GetTempFile(std::string_view folder, std::string_view extension) {
  std::string name = plat::tempFileName(folder, "VXR").value_or(std::string());
  const std::size_t point = name.rfind('.');
  if (point == std::string::npos)
    name += '.';
  else
    name.erase(point + 1);
  name += extension;
  return name;
}

void FillWhiteRect(plat::HDC dc, std::int32_t left, std::int32_t top, std::int32_t width,
                   std::int32_t height) {
  plat::FillRect(dc, plat::RECT{left, top, left + width, top + height},
                 plat::GetStockObject(plat::WHITE_BRUSH));
}

plat::ComPtr<plat::IPicture> BitmapToPicture(plat::HBITMAP bitmap, std::int32_t) {
  std::shared_ptr<const plat::Pixmap> pixels = plat::bitmapImage(bitmap);
  if (!pixels) return nullptr;
  plat::ComPtr<plat::IImagePicture> picture =
      plat::makeImagePicture(plat::PictureType::Bitmap, *pixels);
  plat::DeleteObject(bitmap);
  return picture;
}

}  // namespace modBitmapSup

}  // namespace VXRHCRVH__000Ctrl
