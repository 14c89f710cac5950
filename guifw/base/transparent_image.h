// A child window that shows one picture (a logo, a device picture, an image item of a page)
// over the button-face colour, every pixel of the colour of the picture's bottom-left pixel
// drawn in that background colour, so that a picture with a uniform border blends into the
// dialog.
//
// - Attached to a window of its own class (Create) or to an existing window (SubclassWindow);
//   it handles WM_PAINT only, with the window's context from GetDC: the picture when the
//   client area has its size, else the window resized to it (its place kept) first; without a
//   picture the two diagonals of the client area.
// - The loads read BMP, PNG and ICO files by their content (anything else, or a file that
//   cannot be read, loads nothing) or a bitmap resource; a new picture replaces the one before.
//   They answer 0 whether or not a picture came of it. The transparent colour they keep is the
//   one given, else the picture's top-left pixel; drawing does not read it.
// - The drawing state holds the window's context and two pixel buffers of 24-bit rows,
//   bottom-up, each row padded to a multiple of 4 bytes: the picture's pixels and what is
//   drawn (only a row's width of pixels converted). A buffer that could not be allocated stays
//   empty and nothing is drawn.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "guifw/base/subclassed_window.h"
#include "platform/draw/colors.h"

namespace plat {
struct Pixmap;
}  // namespace plat

namespace GuiFrameworkBase {

// A buffer's header: the picture's size (rows bottom-up), 1 plane, 24 bits, no compression,
// the image size in bytes.
struct PixelBufferHeader {
  std::uint32_t size = 40;
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::uint16_t planes = 1;
  std::uint16_t bitCount = 24;
  std::uint32_t compression = 0;
  std::uint32_t imageSize = 0;
};

struct PixelBuffer {
  PixelBufferHeader header;
  std::vector<std::uint8_t> rows;
  std::uint32_t context = 0;  // the memory context its bitmap is selected into
  std::uint32_t bitmap = 0;   // the output's DIB section (the source shows the picture's)
  std::uint32_t* bits = nullptr;
};

// The bytes of one padded 24-bit row.
constexpr std::size_t paddedRowBytes(std::int32_t width) {
  return (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
}
static_assert(paddedRowBytes(2) == 8 && paddedRowBytes(4) == 12 && paddedRowBytes(1) == 4);

class CTransparentImage : public SubclassedWindow {
 public:
  CTransparentImage();
  ~CTransparentImage() override;

  // A child, visible, clip-siblings and clip-children window of the class, attached.
  bool Create(plat::HWND parent, const plat::RECT& rect, plat::UINT_PTR id = 0);

  std::int32_t LoadFromFile(std::string_view path, std::uint32_t transparentColor);
  std::int32_t LoadFromFile(std::string_view path);
  std::int32_t LoadFromResource(plat::HINSTANCE instance, std::uint32_t bitmap,
                                std::uint32_t transparentColor);
  std::int32_t LoadFromResource(plat::HINSTANCE instance, std::uint32_t bitmap);
  // From the base library's own resources.
  std::int32_t LoadFromModuleResource(std::uint32_t bitmap, std::uint32_t transparentColor);
  std::int32_t LoadFromModuleResource(std::uint32_t bitmap);
  // 0 and the size with a picture, else 1 without writing.
  std::int32_t GetImageSize(std::int32_t* width, std::int32_t* height) const;

  // The background colour, 0xAARRGGBB (opaque button face at first).
  std::uint32_t m_backColor;

  // The drawing state.
  void PrepareDraw(plat::HWND window, std::uint32_t bitmap, std::int32_t width, std::int32_t height,
                   plat::COLORREF replacement);
  void DrawPrepared();
  void ReleaseDraw();

 protected:
  bool ProcessWindowMessage(plat::UINT msg, plat::WPARAM wParam, plat::LPARAM lParam,
                            plat::LRESULT& result) override;
  void OnPaint(std::uint32_t dc, const plat::RECT& client);

 private:
  std::int32_t load(const plat::Pixmap* image, std::optional<std::uint32_t> transparentColor);
  std::int32_t loadFile(std::string_view path, std::optional<std::uint32_t> transparentColor);
  std::int32_t loadResource(plat::HINSTANCE instance, std::uint32_t bitmap,
                            std::optional<std::uint32_t> transparentColor);

  // The transparent colour the last load kept, 0xAARRGGBB.
  std::uint32_t m_transparentColor = 0;
  std::uint32_t m_hBitmap = 0;
  std::int32_t m_nWidth = 0;
  std::int32_t m_nHeight = 0;
  std::uint32_t m_hWindowDC = 0;
  plat::HWND m_hDrawWindow = 0;
  PixelBuffer m_source;
  PixelBuffer m_output;
  std::uint32_t m_key = 0;
  std::uint32_t m_replacement = 0;

  friend struct TransparentImageProbe;
};

}  // namespace GuiFrameworkBase
