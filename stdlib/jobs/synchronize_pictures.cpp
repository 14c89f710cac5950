#include "stdlib/jobs/synchronize_pictures.h"

#include "platform/win/pixel_table.h"

namespace VXRHCRVH__000Vav {
namespace {

using SyncArt = plat::PixelArt<kSyncPictureSide, kSyncPictureSide>;

// An arrow on the vertical axis x: its head at tip, its shaft to tail.
constexpr void syncArrow(SyncArt& p, int x, int tip, int tail, std::uint8_t c) {
  const int step = tail > tip ? 1 : -1;
  for (int i = 0; i < 6; ++i) p.box(x - i, tip + step * i, x + i, tip + step * i, c);
  const int shaftFrom = tip + step * 6;
  p.box(x - 2, step > 0 ? shaftFrom : tail, x + 2, step > 0 ? tail : shaftFrom, c);
}

// A device case at the bottom on the mask colour: a navy case with a silver display and a
// yellow lamp.
constexpr SyncArt withDevice() {
  SyncArt p;
  p.fill(plat::kInkFuchsia);
  p.box(4, 19, 27, 30, plat::kInkBlack);
  p.box(5, 20, 26, 29, plat::kInkNavy);
  p.box(7, 22, 20, 26, plat::kInkSilver);
  p.box(23, 23, 24, 24, plat::kInkYellow);
  return p;
}

constexpr SyncArt upload() {
  SyncArt p = withDevice();
  syncArrow(p, 15, 1, 17, plat::kInkGreen);
  return p;
}

constexpr SyncArt download() {
  SyncArt p = withDevice();
  syncArrow(p, 15, 17, 1, plat::kInkBlue);
  return p;
}

constexpr SyncArt write() {
  SyncArt p = withDevice();
  syncArrow(p, 11, 17, 1, plat::kInkRed);
  // A pencil leaning on the right.
  for (int i = 0; i < 12; ++i) {
    p.box(28 - i / 2, 2 + i, 29 - i / 2, 2 + i, plat::kInkYellow);
    p.set(27 - i / 2, 2 + i, plat::kInkBlack);
  }
  p.box(22, 14, 23, 15, plat::kInkWhite);
  p.set(22, 16, plat::kInkBlack);
  return p;
}

constexpr auto kUpload = upload();
constexpr auto kDownload = download();
constexpr auto kWrite = write();

}  // namespace

plat::ComPtr<plat::IPicture> syncUploadPicture() { return plat::pictureOf(kUpload); }
plat::ComPtr<plat::IPicture> syncDownloadPicture() { return plat::pictureOf(kDownload); }
plat::ComPtr<plat::IPicture> syncWritePicture() { return plat::pictureOf(kWrite); }

}  // namespace VXRHCRVH__000Vav
