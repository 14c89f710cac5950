#include "stdlib/jobs/synchronize_pictures.h"

#include <array>

namespace VXRHCRVH__000Vav {
namespace {

// Palette indexes.
constexpr std::uint8_t kMask = 13, kBlack = 0, kNavy = 4, kSilver = 7, kGreen = 2, kBlue = 12,
                       kRed = 9, kYellow = 11, kWhite = 15;
constexpr std::size_t kRowBytes = kSyncPictureSide / 2;

struct SyncArt {
  std::array<std::uint8_t, kRowBytes * kSyncPictureSide> bytes{};

  constexpr void set(int x, int y, std::uint8_t c) {
    if (x < 0 || x >= kSyncPictureSide || y < 0 || y >= kSyncPictureSide) return;
    std::uint8_t& b =
        bytes[static_cast<std::size_t>(y) * kRowBytes + static_cast<std::size_t>(x / 2)];
    b = x % 2 == 0 ? static_cast<std::uint8_t>((b & 0x0F) | (c << 4))
                   : static_cast<std::uint8_t>((b & 0xF0) | c);
  }
  constexpr void box(int l, int t, int r, int b, std::uint8_t c) {
    for (int y = t; y <= b; ++y)
      for (int x = l; x <= r; ++x) set(x, y, c);
  }
  // An arrow on the vertical axis x: its shaft between the two rows, its head at tip.
  constexpr void arrow(int x, int tip, int tail, std::uint8_t c) {
    const int step = tail > tip ? 1 : -1;
    for (int i = 0; i < 6; ++i) box(x - i, tip + step * i, x + i, tip + step * i, c);
    const int shaftFrom = tip + step * 6;
    box(x - 2, step > 0 ? shaftFrom : tail, x + 2, step > 0 ? tail : shaftFrom, c);
  }
};

// A device case at the bottom: a navy case with a silver display and a yellow lamp.
constexpr SyncArt withDevice() {
  SyncArt p;
  p.box(0, 0, kSyncPictureSide - 1, kSyncPictureSide - 1, kMask);
  p.box(4, 19, 27, 30, kBlack);
  p.box(5, 20, 26, 29, kNavy);
  p.box(7, 22, 20, 26, kSilver);
  p.box(23, 23, 24, 24, kYellow);
  return p;
}

constexpr SyncArt upload() {
  SyncArt p = withDevice();
  p.arrow(15, 1, 17, kGreen);
  return p;
}

constexpr SyncArt download() {
  SyncArt p = withDevice();
  p.arrow(15, 17, 1, kBlue);
  return p;
}

constexpr SyncArt write() {
  SyncArt p = withDevice();
  p.arrow(11, 17, 1, kRed);
  // A pencil leaning on the right.
  for (int i = 0; i < 12; ++i) {
    p.box(28 - i / 2, 2 + i, 29 - i / 2, 2 + i, kYellow);
    p.set(27 - i / 2, 2 + i, kBlack);
  }
  p.box(22, 14, 23, 15, kWhite);
  p.set(22, 16, kBlack);
  return p;
}

constexpr auto kUpload = upload();
constexpr auto kDownload = download();
constexpr auto kWrite = write();

plat::ComPtr<plat::IPicture> pictureOf(const SyncArt& art) {
  plat::PictureImage image;
  image.width = kSyncPictureSide;
  image.height = kSyncPictureSide;
  image.bitsPerPixel = 4;
  image.palette = plat::kStandardPalette;
  image.pixels = art.bytes;
  return plat::makePicture(plat::PictureType::Bitmap, image);
}

}  // namespace

plat::ComPtr<plat::IPicture> syncUploadPicture() { return pictureOf(kUpload); }
plat::ComPtr<plat::IPicture> syncDownloadPicture() { return pictureOf(kDownload); }
plat::ComPtr<plat::IPicture> syncWritePicture() { return pictureOf(kWrite); }

}  // namespace VXRHCRVH__000Vav
