// The BMP and ICO readers and writers by hand, PNG through libpng's simplified interface.
#include "platform/draw/picture_files.h"

#include <png.h>

#include <algorithm>
#include <cstring>

namespace plat {

namespace {

using Bytes = std::span<const std::uint8_t>;

std::uint16_t u16(Bytes b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}
std::uint32_t u32(Bytes b, std::size_t at) {
  return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
         static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}
std::int32_t i32(Bytes b, std::size_t at) { return static_cast<std::int32_t>(u32(b, at)); }

void put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  put16(out, v & 0xFFFF);
  put16(out, v >> 16);
}

PictureRead failed(PictureFault f) { return PictureRead{{}, f}; }

bool tooLarge(std::int64_t w, std::int64_t h) {
  return w > kMaxPictureSide || h > kMaxPictureSide || w * h > kMaxPicturePixels;
}

// A channel value under a bit-field mask, scaled to 8 bits.
std::uint32_t channel(std::uint32_t v, std::uint32_t mask) {
  if (!mask) return 0;
  int shift = 0;
  while (!((mask >> shift) & 1)) ++shift;
  const std::uint32_t m = mask >> shift;
  const std::uint32_t x = (v >> shift) & m;
  return static_cast<std::uint32_t>((static_cast<std::uint64_t>(x) * 255 + m / 2) / m);
}

// The pixels of a device-independent bitmap: its header at dib[0], its palette after it, its
// rows at bits. height is the image's height (an icon's header counts the mask too).
struct DibLayout {
  std::int32_t width = 0;
  std::int32_t height = 0;
  bool topDown = false;
  std::uint16_t bits = 0;
  std::uint32_t compression = 0;
  std::uint32_t masks[4] = {0, 0, 0, 0};  // red, green, blue, alpha
  std::vector<std::uint32_t> palette;     // 0x00RRGGBB
  std::size_t headerSize = 0;
};

PictureFault readDibHeader(Bytes dib, bool icon, DibLayout& l, std::size_t& paletteEnd) {
  if (dib.size() < 4) return PictureFault::Truncated;
  l.headerSize = u32(dib, 0);
  const std::size_t hs = l.headerSize;
  if (hs != 12 && hs != 40 && hs != 52 && hs != 56 && hs != 108 && hs != 124)
    return PictureFault::Unsupported;
  if (dib.size() < hs) return PictureFault::Truncated;
  std::int64_t w, h;
  std::uint16_t planes;
  if (hs == 12) {
    w = u16(dib, 4);
    h = u16(dib, 6);
    planes = u16(dib, 8);
    l.bits = u16(dib, 10);
  } else {
    w = i32(dib, 4);
    h = i32(dib, 8);
    planes = u16(dib, 12);
    l.bits = u16(dib, 14);
    l.compression = u32(dib, 16);
  }
  if (planes != 1) return PictureFault::Unsupported;
  if (icon) h /= 2;
  if (h < 0) {
    if (icon) return PictureFault::Unsupported;
    l.topDown = true;
    h = -h;
  }
  if (w <= 0 || h <= 0) return PictureFault::Corrupt;
  if (tooLarge(w, h)) return PictureFault::TooLarge;
  l.width = static_cast<std::int32_t>(w);
  l.height = static_cast<std::int32_t>(h);
  const std::uint16_t b = l.bits;
  if (b != 1 && b != 4 && b != 8 && b != 16 && b != 24 && b != 32) return PictureFault::Unsupported;
  std::size_t at = hs;
  if (l.compression == 3 || l.compression == 6) {
    if (b != 16 && b != 32) return PictureFault::Unsupported;
    if (hs >= 52) {
      for (int i = 0; i < (hs >= 56 ? 4 : 3); ++i)
        l.masks[i] = u32(dib, 40 + 4 * static_cast<std::size_t>(i));
    } else {
      const std::size_t n = l.compression == 6 ? 4 : 3;
      if (dib.size() < at + 4 * n) return PictureFault::Truncated;
      for (std::size_t i = 0; i < n; ++i) l.masks[i] = u32(dib, at + 4 * i);
      at += 4 * n;
    }
  } else if (l.compression == 0) {
    if (b == 16) l.masks[0] = 0x7C00, l.masks[1] = 0x03E0, l.masks[2] = 0x001F;
    if (b == 32) l.masks[0] = 0xFF0000, l.masks[1] = 0xFF00, l.masks[2] = 0xFF;
  } else {
    return PictureFault::Unsupported;  // run-length, JPEG and PNG forms
  }
  if (b <= 8) {
    std::size_t count = std::size_t{1} << b;
    if (hs >= 40 && u32(dib, 32) != 0) {
      if (u32(dib, 32) > count) return PictureFault::Corrupt;
      count = u32(dib, 32);
    }
    const std::size_t entry = hs == 12 ? 3 : 4;
    if (dib.size() < at + entry * count) return PictureFault::Truncated;
    for (std::size_t i = 0; i < count; ++i) {
      const std::size_t e = at + entry * i;
      l.palette.push_back(static_cast<std::uint32_t>(dib[e + 2]) << 16 |
                          static_cast<std::uint32_t>(dib[e + 1]) << 8 | dib[e]);
    }
    at += entry * count;
  }
  paletteEnd = at;
  return PictureFault::None;
}

std::size_t dibStride(std::int32_t width, std::uint16_t bits) {
  return (static_cast<std::size_t>(width) * bits + 31) / 32 * 4;
}

PictureFault readDibPixels(Bytes bits, const DibLayout& l, Pixmap& out) {
  const std::size_t stride = dibStride(l.width, l.bits);
  if (bits.size() < stride * static_cast<std::size_t>(l.height)) return PictureFault::Truncated;
  out.width = l.width;
  out.height = l.height;
  out.pixels.assign(static_cast<std::size_t>(l.width) * static_cast<std::size_t>(l.height), 0);
  const bool alpha = l.masks[3] != 0;
  for (std::int32_t y = 0; y < l.height; ++y) {
    const std::size_t row = stride * static_cast<std::size_t>(l.topDown ? y : l.height - 1 - y);
    std::uint32_t* dst =
        out.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(l.width);
    for (std::int32_t x = 0; x < l.width; ++x) {
      const auto ux = static_cast<std::size_t>(x);
      std::uint32_t p = 0;
      switch (l.bits) {
        case 1:
        case 4:
        case 8: {
          const std::size_t bit = ux * l.bits;
          const std::uint8_t byte = bits[row + bit / 8];
          const std::size_t index = (byte >> (8 - l.bits - bit % 8)) & ((1u << l.bits) - 1);
          if (index >= l.palette.size()) return PictureFault::PaletteIndex;
          p = 0xFF000000u | l.palette[index];
          break;
        }
        case 24: {
          const std::size_t at = row + ux * 3;
          p = 0xFF000000u | static_cast<std::uint32_t>(bits[at + 2]) << 16 |
              static_cast<std::uint32_t>(bits[at + 1]) << 8 | bits[at];
          break;
        }
        default: {
          const std::uint32_t v = l.bits == 16 ? u16(bits, row + ux * 2) : u32(bits, row + ux * 4);
          const std::uint32_t a = alpha ? channel(v, l.masks[3]) : 255;
          p = a << 24 | channel(v, l.masks[0]) << 16 | channel(v, l.masks[1]) << 8 |
              channel(v, l.masks[2]);
        }
      }
      dst[x] = p;
    }
  }
  return PictureFault::None;
}

PictureRead readIconDib(Bytes dib) {
  DibLayout l;
  std::size_t at = 0;
  if (PictureFault f = readDibHeader(dib, true, l, at); f != PictureFault::None) return failed(f);
  // Icons keep alpha in the fourth byte of a 32-bit pixel.
  if (l.bits == 32 && l.compression == 0) l.masks[3] = 0xFF000000u;
  PictureRead r;
  if (PictureFault f = readDibPixels(dib.subspan(at), l, r.image); f != PictureFault::None)
    return failed(f);
  at += dibStride(l.width, l.bits) * static_cast<std::size_t>(l.height);
  const std::size_t maskStride = dibStride(l.width, 1);
  bool anyAlpha = false;
  if (l.bits == 32)
    for (std::uint32_t p : r.image.pixels) anyAlpha = anyAlpha || (p >> 24) != 0;
  if (anyAlpha) return r;
  // The AND mask: 1 hides the pixel. A missing mask hides nothing.
  if (dib.size() < at + maskStride * static_cast<std::size_t>(l.height)) {
    for (auto& p : r.image.pixels) p |= 0xFF000000u;
    return r;
  }
  for (std::int32_t y = 0; y < l.height; ++y)
    for (std::int32_t x = 0; x < l.width; ++x) {
      const std::size_t row = at + maskStride * static_cast<std::size_t>(l.height - 1 - y);
      const bool hidden = (dib[row + static_cast<std::size_t>(x) / 8] >> (7 - x % 8)) & 1;
      auto& p = r.image.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(l.width) +
                               static_cast<std::size_t>(x)];
      p = (p & 0xFFFFFF) | (hidden ? 0u : 0xFF000000u);
    }
  return r;
}

}  // namespace

std::string_view faultText(PictureFault fault) {
  switch (fault) {
    case PictureFault::None: return "no fault";
    case PictureFault::Truncated: return "the file ends early";
    case PictureFault::WrongMagic: return "not a picture of its format";
    case PictureFault::OutOfFile: return "an offset or size points outside the file";
    case PictureFault::PaletteIndex: return "a pixel names a colour beyond the palette";
    case PictureFault::TooLarge: return "the picture is too large";
    case PictureFault::Unsupported: return "a form of the format that is not read";
    case PictureFault::Corrupt: return "the picture is damaged";
  }
  return "";
}

PictureFormat sniffPictureFormat(Bytes b) {
  if (b.size() >= 2 && b[0] == 'B' && b[1] == 'M') return PictureFormat::Bmp;
  if (b.size() >= 8 && std::memcmp(b.data(), "\x89PNG\r\n\x1a\n", 8) == 0)
    return PictureFormat::Png;
  if (b.size() >= 4 && b[0] == 0 && b[1] == 0 && b[2] == 1 && b[3] == 0) return PictureFormat::Ico;
  return PictureFormat::Unknown;
}

PictureRead readBmp(Bytes b) {
  if (b.size() < 2) return failed(PictureFault::Truncated);
  if (b[0] != 'B' || b[1] != 'M') return failed(PictureFault::WrongMagic);
  if (b.size() < 18) return failed(PictureFault::Truncated);
  const std::uint32_t offset = u32(b, 10);
  DibLayout l;
  std::size_t paletteEnd = 0;
  if (PictureFault f = readDibHeader(b.subspan(14), false, l, paletteEnd); f != PictureFault::None)
    return failed(f);
  if (offset < 14 || offset > b.size()) return failed(PictureFault::OutOfFile);
  PictureRead r;
  if (PictureFault f = readDibPixels(b.subspan(offset), l, r.image); f != PictureFault::None)
    return failed(f == PictureFault::Truncated ? PictureFault::OutOfFile : f);
  return r;
}

PictureRead readIco(Bytes b, std::optional<std::int32_t> size) {
  if (b.size() < 4) return failed(PictureFault::Truncated);
  if (u16(b, 0) != 0 || u16(b, 2) != 1) return failed(PictureFault::WrongMagic);
  if (b.size() < 6) return failed(PictureFault::Truncated);
  const std::size_t count = u16(b, 4);
  if (count == 0) return failed(PictureFault::Corrupt);
  if (b.size() < 6 + 16 * count) return failed(PictureFault::Truncated);
  std::size_t chosen = 0;
  if (size)
    for (std::size_t i = 0; i < count; ++i) {
      const std::int32_t w = b[6 + 16 * i] == 0 ? 256 : b[6 + 16 * i];
      if (w == *size) {
        chosen = i;
        break;
      }
    }
  const std::size_t e = 6 + 16 * chosen;
  const std::uint64_t length = u32(b, e + 8), offset = u32(b, e + 12);
  if (offset + length > b.size() || length == 0) return failed(PictureFault::OutOfFile);
  const Bytes data = b.subspan(static_cast<std::size_t>(offset), static_cast<std::size_t>(length));
  if (sniffPictureFormat(data) == PictureFormat::Png) return readPng(data);
  return readIconDib(data);
}

namespace {

struct PngSource {
  Bytes bytes;
  std::size_t pos = 0;
};

void pngRead(png_structp png, png_bytep out, png_size_t n) {
  auto* src = static_cast<PngSource*>(png_get_io_ptr(png));
  if (src->bytes.size() - src->pos < n) png_error(png, "truncated");
  std::memcpy(out, src->bytes.data() + src->pos, n);
  src->pos += n;
}
[[noreturn]] void pngFail(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void pngWarn(png_structp, png_const_charp) {}

}  // namespace

PictureRead readPng(Bytes b) {
  if (b.size() < 8) return failed(PictureFault::Truncated);
  if (sniffPictureFormat(b) != PictureFormat::Png) return failed(PictureFault::WrongMagic);
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, pngFail, pngWarn);
  if (!png) return failed(PictureFault::Corrupt);
  png_infop info = png_create_info_struct(png);
  PngSource src{b, 0};
  PictureRead r;
  std::vector<png_bytep> rows;
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    return failed(PictureFault::Corrupt);
  }
  png_set_read_fn(png, &src, pngRead);
  png_read_info(png, info);
  const png_uint_32 w = png_get_image_width(png, info), h = png_get_image_height(png, info);
  if (tooLarge(w, h)) {
    png_destroy_read_struct(&png, &info, nullptr);
    return failed(PictureFault::TooLarge);
  }
  // Every form to 8-bit BGRA: palette and low grey depths expanded, transparency to alpha,
  // 16-bit channels cut to their high byte, grey to RGB, opaque images filled with 255.
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  png_set_bgr(png);
  png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  if (png_get_rowbytes(png, info) != static_cast<png_size_t>(w) * 4) png_error(png, "layout");
  r.image.width = static_cast<std::int32_t>(w);
  r.image.height = static_cast<std::int32_t>(h);
  r.image.pixels.assign(static_cast<std::size_t>(w) * h, 0);
  rows.resize(h);
  for (png_uint_32 y = 0; y < h; ++y)
    rows[y] = reinterpret_cast<png_bytep>(r.image.pixels.data() + static_cast<std::size_t>(y) * w);
  png_read_image(png, rows.data());
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  return r;
}

std::vector<std::uint8_t> writeBmp(const Pixmap& m) {
  const std::size_t stride = dibStride(m.width, 24);
  const std::size_t bits = stride * static_cast<std::size_t>(m.height);
  std::vector<std::uint8_t> out;
  out.reserve(54 + bits);
  out.push_back('B');
  out.push_back('M');
  put32(out, static_cast<std::uint32_t>(54 + bits));
  put32(out, 0);
  put32(out, 54);
  put32(out, 40);
  put32(out, static_cast<std::uint32_t>(m.width));
  put32(out, static_cast<std::uint32_t>(m.height));
  put16(out, 1);
  put16(out, 24);
  put32(out, 0);
  put32(out, static_cast<std::uint32_t>(bits));
  put32(out, 3780);
  put32(out, 3780);
  put32(out, 0);
  put32(out, 0);
  out.resize(54 + bits, 0);
  for (std::int32_t y = 0; y < m.height; ++y) {
    std::uint8_t* row = out.data() + 54 + stride * static_cast<std::size_t>(m.height - 1 - y);
    const std::uint32_t* src =
        m.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(m.width);
    for (std::int32_t x = 0; x < m.width; ++x) {
      row[3 * x] = static_cast<std::uint8_t>(src[x]);
      row[3 * x + 1] = static_cast<std::uint8_t>(src[x] >> 8);
      row[3 * x + 2] = static_cast<std::uint8_t>(src[x] >> 16);
    }
  }
  return out;
}

std::vector<std::uint8_t> writeIco(const Pixmap& m) {
  const std::size_t stride = dibStride(m.width, 32), maskStride = dibStride(m.width, 1);
  const std::size_t h = static_cast<std::size_t>(m.height);
  const std::size_t dibSize = 40 + stride * h + maskStride * h;
  std::vector<std::uint8_t> out;
  put16(out, 0);
  put16(out, 1);
  put16(out, 1);
  out.push_back(static_cast<std::uint8_t>(m.width >= 256 ? 0 : m.width));
  out.push_back(static_cast<std::uint8_t>(m.height >= 256 ? 0 : m.height));
  out.push_back(0);
  out.push_back(0);
  put16(out, 1);
  put16(out, 32);
  put32(out, static_cast<std::uint32_t>(dibSize));
  put32(out, 22);
  put32(out, 40);
  put32(out, static_cast<std::uint32_t>(m.width));
  put32(out, static_cast<std::uint32_t>(m.height * 2));
  put16(out, 1);
  put16(out, 32);
  for (int i = 0; i < 6; ++i) put32(out, 0);
  const std::size_t bitsAt = out.size(), maskAt = bitsAt + stride * h;
  out.resize(22 + dibSize, 0);
  for (std::int32_t y = 0; y < m.height; ++y) {
    const std::size_t row = static_cast<std::size_t>(m.height - 1 - y);
    for (std::int32_t x = 0; x < m.width; ++x) {
      const std::uint32_t p = m.at(x, y);
      std::memcpy(out.data() + bitsAt + stride * row + 4 * static_cast<std::size_t>(x), &p, 4);
      if ((p >> 24) < 128)
        out[maskAt + maskStride * row + static_cast<std::size_t>(x) / 8] |=
            static_cast<std::uint8_t>(0x80 >> (x % 8));
    }
  }
  return out;
}

namespace {

void pngWrite(png_structp png, png_bytep data, png_size_t n) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + n);
}
void pngFlush(png_structp) {}

}  // namespace

std::vector<std::uint8_t> writePng(const Pixmap& m) {
  const bool alpha = std::any_of(m.pixels.begin(), m.pixels.end(),
                                 [](std::uint32_t p) { return (p >> 24) != 255; });
  std::vector<std::uint8_t> out;
  // Rows as libpng takes them: B, G, R (and A) bytes, which the transform below swaps.
  const std::size_t channels = alpha ? 4 : 3;
  std::vector<std::uint8_t> rows(m.pixels.size() * channels);
  for (std::size_t i = 0; i < m.pixels.size(); ++i) {
    const std::uint32_t p = m.pixels[i];
    std::uint8_t* d = rows.data() + i * channels;
    d[0] = static_cast<std::uint8_t>(p);
    d[1] = static_cast<std::uint8_t>(p >> 8);
    d[2] = static_cast<std::uint8_t>(p >> 16);
    if (alpha) d[3] = static_cast<std::uint8_t>(p >> 24);
  }
  std::vector<png_bytep> rowPointers(static_cast<std::size_t>(m.height));
  for (std::size_t y = 0; y < rowPointers.size(); ++y)
    rowPointers[y] = rows.data() + y * static_cast<std::size_t>(m.width) * channels;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, pngFail, pngWarn);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, info ? &info : nullptr);
    raiseError(E_FAIL, "Picture", "The picture could not be written as PNG");
  }
  png_set_write_fn(png, &out, pngWrite, pngFlush);
  // Pictures are written often and read back at once: fast compression, sub filter.
  png_set_compression_level(png, 1);
  png_set_filter(png, 0, PNG_FILTER_SUB);
  png_set_IHDR(png, info, static_cast<png_uint_32>(m.width), static_cast<png_uint_32>(m.height), 8,
               alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  png_set_bgr(png);
  png_write_image(png, rowPointers.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

}  // namespace plat
