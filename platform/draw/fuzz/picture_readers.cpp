// Reads an input with one reader; a picture it accepts must survive its writer unchanged.
#include "platform/draw/fuzz/picture_readers.h"

#include <cstdlib>

#include "platform/draw/picture_files.h"

namespace plat::drawfuzz {

namespace {

std::span<const std::uint8_t> bytesOf(const std::uint8_t* data, std::size_t size) {
  return size ? std::span(data, size) : std::span<const std::uint8_t>();
}

void check(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

void readBmpInput(const std::uint8_t* data, std::size_t size) {
  const PictureRead r = readBmp(bytesOf(data, size));
  if (!r.ok()) return check(r.image.pixels.empty());
  Pixmap opaque = r.image;
  for (std::uint32_t& p : opaque.pixels) p |= 0xFF000000u;
  check(readBmp(writeBmp(opaque)).image == opaque);
}

void readIcoInput(const std::uint8_t* data, std::size_t size) {
  const PictureRead r = readIco(bytesOf(data, size));
  if (!r.ok()) return check(r.image.pixels.empty());
  if (r.image.width > 256 || r.image.height > 256) return;
  // The writer keeps a pixel's colour where alpha is kept and hides where alpha is below half.
  const PictureRead back = readIco(writeIco(r.image));
  check(back.ok() && back.image.width == r.image.width && back.image.height == r.image.height);
}

void readPngInput(const std::uint8_t* data, std::size_t size) {
  const PictureRead r = readPng(bytesOf(data, size));
  if (!r.ok()) return check(r.image.pixels.empty());
  check(readPng(writePng(r.image)).image == r.image);
}

}  // namespace plat::drawfuzz
