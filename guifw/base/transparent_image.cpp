#include "guifw/base/transparent_image.h"

#include <new>
#include <span>
#include <string>

#include "guifw/base/base_resources.h"
#include "platform/draw/gdi.h"
#include "platform/draw/picture_files.h"
#include "platform/errors/errors.h"
#include "platform/sys/files.h"
#include "platform/ui/resources.h"
#include "platform/ui/window_dc.h"

namespace GuiFrameworkBase {

namespace {

constexpr std::string_view kImageClass = "GuiFrameworkTransparentImage";

plat::LRESULT imageWindowProc(plat::HWND h, plat::UINT msg, plat::WPARAM wParam,
                              plat::LPARAM lParam) {
  return plat::DefWindowProc(h, msg, wParam, lParam);
}

std::uint32_t opaque(std::uint32_t rgb) { return 0xFF000000u | (rgb & 0x00FFFFFFu); }

// An ARGB pixel laid over an opaque background: 0x00RRGGBB.
std::uint32_t composed(std::uint32_t pixel, std::uint32_t background) {
  const std::uint32_t a = pixel >> 24;
  std::uint32_t out = 0;
  for (int shift : {16, 8, 0}) {
    const std::uint32_t c = (pixel >> shift) & 0xFF, b = (background >> shift) & 0xFF;
    out |= ((c * a + b * (255 - a) + 127) / 255) << shift;
  }
  return out;
}

// The picture's pixels, or nothing for a file that cannot be read or is no BMP, PNG or ICO.
std::optional<plat::Pixmap> readPicture(std::string_view path) {
  std::optional<std::string> bytes;
  plat::ignoreErrors([&] { bytes = plat::readFileIfPresent(path); });
  if (!bytes) return std::nullopt;
  const std::span<const std::uint8_t> data(reinterpret_cast<const std::uint8_t*>(bytes->data()),
                                           bytes->size());
  plat::PictureRead read;
  switch (plat::sniffPictureFormat(data)) {
    case plat::PictureFormat::Bmp: read = plat::readBmp(data); break;
    case plat::PictureFormat::Png: read = plat::readPng(data); break;
    case plat::PictureFormat::Ico: read = plat::readIco(data); break;
    default: return std::nullopt;
  }
  if (!read.ok()) return std::nullopt;
  return std::move(read.image);
}

// Room for the padded rows of a picture; empty when it cannot be had.
std::vector<std::uint8_t> rowsFor(std::int32_t width, std::int32_t height) {
  try {
    return std::vector<std::uint8_t>(paddedRowBytes(width) * static_cast<std::size_t>(height));
  } catch (const std::bad_alloc&) {
    return {};
  }
}

}  // namespace

CTransparentImage::CTransparentImage()
    : m_backColor(opaque(plat::pixelOfColor(plat::GetSysColor(plat::COLOR_BTNFACE)))) {}

CTransparentImage::~CTransparentImage() {
  ReleaseDraw();
  if (m_hBitmap) plat::DeleteObject(m_hBitmap);
}

bool CTransparentImage::Create(plat::HWND parent, const plat::RECT& rect, plat::UINT_PTR id) {
  static const plat::ATOM atom = plat::RegisterClass({kImageClass, &imageWindowProc});
  if (!atom) return false;
  const plat::HWND h = plat::CreateWindowEx(
      0, kImageClass, "",
      plat::WS_CHILD | plat::WS_VISIBLE | plat::WS_CLIPSIBLINGS | plat::WS_CLIPCHILDREN, rect.left,
      rect.top, rect.width(), rect.height(), parent, id);
  return h && SubclassWindow(h);
}

std::int32_t CTransparentImage::load(const plat::Pixmap* image,
                                     std::optional<std::uint32_t> transparentColor) {
  if (!image || image->width <= 0 || image->height <= 0) return 0;
  std::uint32_t* bits = nullptr;
  const plat::HBITMAP bitmap = plat::CreateDIBSection(image->width, image->height, &bits);
  if (!bitmap || !bits) return 0;
  for (std::size_t i = 0; i < image->pixels.size(); ++i)
    bits[i] = composed(image->pixels[i], m_backColor);
  const plat::HBITMAP before = m_hBitmap;
  m_hBitmap = bitmap;
  m_nWidth = image->width;
  m_nHeight = image->height;
  // The replacement is a COLORREF: the background's red and blue change places.
  PrepareDraw(m_hWnd, m_hBitmap, m_nWidth, m_nHeight,
              plat::pixelOfColor(m_backColor & 0x00FFFFFFu));
  if (before) plat::DeleteObject(before);
  m_transparentColor = transparentColor ? *transparentColor : image->at(0, 0);
  return 0;
}

std::int32_t CTransparentImage::loadFile(std::string_view path,
                                         std::optional<std::uint32_t> transparentColor) {
  const std::optional<plat::Pixmap> image = readPicture(path);
  return load(image ? &*image : nullptr, transparentColor);
}

std::int32_t CTransparentImage::loadResource(plat::HINSTANCE instance, std::uint32_t bitmap,
                                             std::optional<std::uint32_t> transparentColor) {
  const plat::HBITMAP loaded = plat::LoadBitmap(instance, bitmap);
  const std::shared_ptr<const plat::Pixmap> image = plat::bitmapImage(loaded);
  if (loaded) plat::DeleteObject(loaded);
  return load(image.get(), transparentColor);
}

std::int32_t CTransparentImage::LoadFromFile(std::string_view path, std::uint32_t color) {
  return loadFile(path, color);
}
std::int32_t CTransparentImage::LoadFromFile(std::string_view path) {
  return loadFile(path, std::nullopt);
}
std::int32_t CTransparentImage::LoadFromResource(plat::HINSTANCE instance, std::uint32_t bitmap,
                                                 std::uint32_t color) {
  return loadResource(instance, bitmap, color);
}
std::int32_t CTransparentImage::LoadFromResource(plat::HINSTANCE instance, std::uint32_t bitmap) {
  return loadResource(instance, bitmap, std::nullopt);
}
std::int32_t CTransparentImage::LoadFromModuleResource(std::uint32_t bitmap, std::uint32_t color) {
  return loadResource(BaseLibraryInstance(), bitmap, color);
}
std::int32_t CTransparentImage::LoadFromModuleResource(std::uint32_t bitmap) {
  return loadResource(BaseLibraryInstance(), bitmap, std::nullopt);
}

std::int32_t CTransparentImage::GetImageSize(std::int32_t* width, std::int32_t* height) const {
  if (!m_hBitmap) return 1;
  if (width) *width = m_nWidth;
  if (height) *height = m_nHeight;
  return 0;
}

void CTransparentImage::PrepareDraw(plat::HWND window, std::uint32_t bitmap, std::int32_t width,
                                    std::int32_t height, plat::COLORREF replacement) {
  ReleaseDraw();
  m_hDrawWindow = window;
  m_hWindowDC = plat::GetDC(window);
  const auto header = [&] {
    PixelBufferHeader h;
    h.width = width;
    h.height = height;
    h.imageSize =
        static_cast<std::uint32_t>(paddedRowBytes(width) * static_cast<std::size_t>(height));
    return h;
  };
  const std::size_t stride = paddedRowBytes(width);

  m_source.header = header();
  m_source.context = plat::CreateCompatibleDC(m_hWindowDC);
  plat::SelectObject(m_source.context, bitmap);
  m_source.rows = rowsFor(width, height);
  if (const std::shared_ptr<const plat::Pixmap> image = plat::bitmapImage(bitmap);
      image && !m_source.rows.empty() && image->width == width && image->height == height) {
    for (std::int32_t row = 0; row < height; ++row) {
      std::uint8_t* out = m_source.rows.data() + static_cast<std::size_t>(row) * stride;
      for (std::int32_t x = 0; x < width; ++x, out += 3) {
        const std::uint32_t p = image->at(x, height - 1 - row);
        out[0] = static_cast<std::uint8_t>(p), out[1] = static_cast<std::uint8_t>(p >> 8),
        out[2] = static_cast<std::uint8_t>(p >> 16);
      }
    }
  }

  m_output.header = header();
  m_output.context = plat::CreateCompatibleDC(m_hWindowDC);
  m_output.bitmap = plat::CreateDIBSection(width, height, &m_output.bits);
  plat::SelectObject(m_output.context, m_output.bitmap);
  m_output.rows = rowsFor(width, height);

  if (!m_source.rows.empty()) {
    const std::uint8_t* first = m_source.rows.data();
    m_key = first[0] | (first[1] << 8) | (first[2] << 16);
  }
  m_replacement = plat::pixelOfColor(replacement);
}

void CTransparentImage::DrawPrepared() {
  const std::int32_t width = m_source.header.width, height = m_source.header.height;
  if (m_source.rows.empty() || m_output.rows.empty() || !m_output.bits) return;
  const std::size_t stride = paddedRowBytes(width);
  for (std::int32_t row = 0; row < height; ++row) {
    const std::uint8_t* in = m_source.rows.data() + static_cast<std::size_t>(row) * stride;
    std::uint8_t* out = m_output.rows.data() + static_cast<std::size_t>(row) * stride;
    std::uint32_t* shown = m_output.bits + static_cast<std::size_t>(height - 1 - row) * width;
    for (std::int32_t x = 0; x < width; ++x, in += 3, out += 3) {
      const std::uint32_t p = in[0] | (in[1] << 8) | (in[2] << 16);
      const std::uint32_t drawn = p == m_key ? m_replacement : p;
      out[0] = static_cast<std::uint8_t>(drawn), out[1] = static_cast<std::uint8_t>(drawn >> 8),
      out[2] = static_cast<std::uint8_t>(drawn >> 16);
      shown[x] = drawn;
    }
  }
  plat::BitBlt(m_hWindowDC, 0, 0, width, height, m_output.context, 0, 0, plat::SRCCOPY);
}

void CTransparentImage::ReleaseDraw() {
  if (m_source.context) plat::DeleteDC(m_source.context);
  if (m_output.context) plat::DeleteDC(m_output.context);
  if (m_output.bitmap) plat::DeleteObject(m_output.bitmap);
  m_source = PixelBuffer{};
  m_output = PixelBuffer{};
  if (m_hWindowDC) plat::ReleaseDC(m_hDrawWindow, m_hWindowDC);
  m_hWindowDC = 0;
  m_hDrawWindow = 0;
  m_key = m_replacement = 0;
}

bool CTransparentImage::ProcessWindowMessage(plat::UINT msg, plat::WPARAM, plat::LPARAM,
                                             plat::LRESULT& result) {
  if (msg != plat::WM_PAINT) return false;
  plat::RECT update;
  if (!plat::GetUpdateRect(m_hWnd, &update) || update.width() <= 0 || update.height() <= 0)
    return false;
  const plat::HWND h = m_hWnd;
  const plat::HDC dc = plat::GetDC(h);
  plat::RECT client;
  plat::GetClientRect(h, &client);
  OnPaint(dc, client);
  plat::ReleaseDC(h, dc);
  result = 0;
  return true;
}

void CTransparentImage::OnPaint(std::uint32_t dc, const plat::RECT& client) {
  const plat::HWND h = m_hWnd;
  if (m_hBitmap) {
    if (client.width() == m_nWidth && client.height() == m_nHeight) {
      DrawPrepared();
      plat::ValidateRect(h, nullptr);
      return;
    }
    // The window takes the picture's size, its place kept. The window layer validates a
    // window after its WM_PAINT, so what would be the next paint draws here: a context taken
    // after the resize gives the window a surface of its new size, and the kept context
    // follows it there.
    plat::RECT outer;
    plat::GetWindowRectInParent(h, &outer);
    plat::SetWindowPos(h, 0, outer.left, outer.top, m_nWidth + outer.width() - client.width(),
                       m_nHeight + outer.height() - client.height(),
                       plat::SWP_NOZORDER | plat::SWP_NOACTIVATE);
    plat::RECT resized;
    plat::GetClientRect(h, &resized);
    if (resized.width() == m_nWidth && resized.height() == m_nHeight) {
      const plat::HDC resizedDc = plat::GetDC(h);
      DrawPrepared();
      plat::ReleaseDC(h, resizedDc);
    }
    plat::ValidateRect(h, nullptr);
    return;
  }
  plat::MoveToEx(dc, client.left, client.top, nullptr);
  plat::LineTo(dc, client.right, client.bottom);
  plat::MoveToEx(dc, client.left, client.bottom, nullptr);
  plat::LineTo(dc, client.right, client.top);
  plat::ValidateRect(h, nullptr);
}

}  // namespace GuiFrameworkBase
