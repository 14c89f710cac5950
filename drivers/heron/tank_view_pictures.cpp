// The pictures of the Heron's tank view, drawn into its data folders: the 21 tank pictures
// "Tank_0.bmp" to "Tank_100.bmp" (a tank filled to the step's height; no number on it, since a
// step stands for every percent near it and the view shows the percent itself),
// the device picture "TankDevice.bmp" (the device icon at four times its size) and the icon
// "TankIcon.ico" (the family's picture). Usage: heron_tank_view_pictures FOLDER...; each folder
// is made when missing. Exit status 1 when a file cannot be written.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "drivers/common/family_icon.h"
#include "drivers/heron/heron_device_icon.h"
#include "platform/draw/canvas.h"
#include "platform/draw/image_picture.h"
#include "platform/draw/picture_files.h"
#include "platform/draw/raster_target.h"
#include "platform/errors/errors.h"

namespace {

constexpr plat::COLORREF kBackground = 0xFFFFFF, kWall = 0x404040, kLiquid = 0xD08030,
                         kSurface = 0xF0B060;
// The vessel fills the picture but a margin for its walls' pen, so that the view's canvas,
// which the picture is stretched to, shows the tank and little else.
constexpr std::int32_t kTankWidth = 192, kTankHeight = 258;
// The vessel inside the picture: its walls, and the part the liquid fills.
constexpr plat::RECT kVessel{6, 4, 186, 254};
constexpr plat::RECT kInside{9, 19, 183, 251};

plat::Pixmap drawn(plat::Canvas& canvas, std::int32_t width, std::int32_t height) {
  plat::RasterTarget target(width, height, kBackground);
  canvas.replay(target);
  return target.snapshot();
}

plat::Pixmap tankPicture(int step) {
  plat::Canvas canvas(kTankWidth, kTankHeight);
  canvas.fillRect({0, 0, kTankWidth, kTankHeight}, kBackground);
  // The vessel: a dome over straight walls and a flat floor.
  canvas.setPen({kWall, 3});
  canvas.setBrush({kBackground});
  canvas.ellipse({kVessel.left, kVessel.top, kVessel.right, kVessel.top + 30});
  canvas.rectangle({kVessel.left, kVessel.top + 15, kVessel.right, kVessel.bottom});
  const std::int32_t depth = kInside.bottom - kInside.top;
  const std::int32_t level = kInside.bottom - depth * step / 100;
  if (step > 0) {
    canvas.fillRect({kInside.left, level, kInside.right, kInside.bottom}, kLiquid);
    canvas.fillRect({kInside.left, level, kInside.right, level + 3}, kSurface);
  }
  return drawn(canvas, kTankWidth, kTankHeight);
}

plat::Pixmap picturePixels(const plat::PictureImage& image) {
  const auto pixels =
      plat::picturePixels(plat::makePicture(plat::PictureType::Bitmap, image).get());
  return pixels ? *pixels : plat::Pixmap();
}

// The device icon at four times its size, centred on a picture of 145 x 160.
plat::Pixmap devicePicture() {
  const plat::Pixmap icon = picturePixels(Heron::kDeviceIcon);
  plat::Pixmap out;
  out.width = 145;
  out.height = 160;
  out.pixels.assign(static_cast<std::size_t>(out.width * out.height), 0xFFFFFFFFu);
  const std::int32_t left = (out.width - 4 * icon.width) / 2,
                     top = (out.height - 4 * icon.height) / 2;
  for (std::int32_t y = 0; y < 4 * icon.height; ++y)
    for (std::int32_t x = 0; x < 4 * icon.width; ++x)
      out.pixels[static_cast<std::size_t>((top + y) * out.width + left + x)] =
          icon.pixels[static_cast<std::size_t>((y / 4) * icon.width + x / 4)] | 0xFF000000u;
  return out;
}

bool write(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
  std::FILE* f = std::fopen(file.c_str(), "wb");
  if (!f) return false;
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  return std::fclose(f) == 0 && ok;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::pair<std::string, std::vector<std::uint8_t>>> files;
  for (int step = 0; step <= 100; step += 5)
    files.emplace_back("Tank_" + std::to_string(step) + ".bmp", plat::writeBmp(tankPicture(step)));
  files.emplace_back("TankDevice.bmp", plat::writeBmp(devicePicture()));
  files.emplace_back("TankIcon.ico", plat::writeIco(picturePixels(DriverFramework::kFamilyIcon)));
  int status = 0;
  for (int i = 1; i < argc; ++i) {
    std::error_code failed;
    std::filesystem::create_directories(argv[i], failed);
    for (const auto& [name, bytes] : files)
      if (!write(std::filesystem::path(argv[i]) / name, bytes)) {
        std::fprintf(stderr, "heron_tank_view_pictures: cannot write %s in %s\n", name.c_str(),
                     argv[i]);
        status = 1;
      }
  }
  return status;
}
