// Image pictures, their files and their drawing.
#include "platform/draw/image_picture.h"

#include <cerrno>

#include "platform/draw/emf_writer.h"
#include "platform/draw/raster_target.h"
#include "platform/fileio/fileio.h"

namespace plat {

namespace {

class ImagePicture final : public Implements<IImagePicture> {
 public:
  ImagePicture(PictureType type, Pixmap image)
      : type_(type), pixels_(std::make_shared<const Pixmap>(std::move(image))) {}
  PictureType Type() override { return type_; }
  std::int32_t Width() override { return pixels_->width; }
  std::int32_t Height() override { return pixels_->height; }
  const PictureImage& Image() override { return empty_; }
  std::shared_ptr<const Pixmap> Pixels() override { return pixels_; }

 private:
  const PictureType type_;
  const std::shared_ptr<const Pixmap> pixels_;
  const PictureImage empty_{};
};

class MetafilePicture final : public Implements<IMetafilePicture> {
 public:
  MetafilePicture(std::shared_ptr<const Canvas> drawing, const RECT& frame)
      : drawing_(std::move(drawing)), frame_(frame) {}
  PictureType Type() override { return PictureType::EnhancedMetafile; }
  std::int32_t Width() override { return drawing_->width(); }
  std::int32_t Height() override { return drawing_->height(); }
  const PictureImage& Image() override { return empty_; }
  std::shared_ptr<const Canvas> Drawing() override { return drawing_; }
  RECT Frame() override { return frame_; }

 private:
  const std::shared_ptr<const Canvas> drawing_;
  const RECT frame_;
  const PictureImage empty_{};
};

[[noreturn]] void invalidPicture(PictureFault fault) {
  raiseError(kErrInvalidPicture, "Picture", "Invalid picture: " + std::string(faultText(fault)));
}

}  // namespace

ComPtr<IImagePicture> makeImagePicture(PictureType type, Pixmap image) {
  if (type == PictureType::None || image.width <= 0 || image.height <= 0 ||
      image.pixels.size() !=
          static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height))
    raiseError(E_INVALIDARG, "Picture", "The image's sizes do not agree");
  return makeObject<ImagePicture>(type, std::move(image));
}

ComPtr<IMetafilePicture> makeMetafilePicture(std::shared_ptr<const Canvas> drawing,
                                             const RECT& frame) {
  if (!drawing || drawing->width() <= 0 || drawing->height() <= 0)
    raiseError(E_INVALIDARG, "Picture", "The drawing has no size");
  return makeObject<MetafilePicture>(std::move(drawing), frame);
}

std::shared_ptr<const Pixmap> picturePixels(IPicture* picture) {
  if (!picture) return nullptr;
  if (auto image = query<IImagePicture>(picture)) return image->Pixels();
  if (auto meta = query<IMetafilePicture>(picture)) {
    const auto drawing = meta->Drawing();
    RasterTarget raster(drawing->width(), drawing->height());
    drawing->replay(raster);
    return std::make_shared<const Pixmap>(raster.snapshot());
  }
  const PictureImage& i = picture->Image();
  if (!pictureImageFits(i)) return nullptr;
  auto out = std::make_shared<Pixmap>();
  out->width = i.width;
  out->height = i.height;
  out->pixels.reserve(static_cast<std::size_t>(i.width) * static_cast<std::size_t>(i.height));
  const std::size_t stride = pictureRowBytes(i.width, i.bitsPerPixel);
  const std::size_t maskStride = pictureRowBytes(i.width, 1);
  for (std::int32_t y = 0; y < i.height; ++y)
    for (std::int32_t x = 0; x < i.width; ++x) {
      const std::size_t bit =
          static_cast<std::size_t>(x) * static_cast<std::size_t>(i.bitsPerPixel);
      const std::uint8_t byte = i.pixels[stride * static_cast<std::size_t>(y) + bit / 8];
      const unsigned index =
          (byte >> (8 - i.bitsPerPixel - bit % 8)) & ((1u << i.bitsPerPixel) - 1);
      bool hidden = false;
      if (!i.mask.empty())
        hidden =
            (i.mask[maskStride * static_cast<std::size_t>(y) + static_cast<std::size_t>(x) / 8] >>
             (7 - x % 8)) &
            1;
      out->pixels.push_back((hidden ? 0u : 0xFF000000u) | (i.palette[index] & 0xFFFFFF));
    }
  return out;
}

void renderPicture(IPicture* picture, Canvas& canvas, const RECT& dest, const RECT& source) {
  if (auto pixels = picturePixels(picture))
    canvas.drawImage(dest, std::move(pixels), source, SRCCOPY);
}

Pixmap withColorKey(Pixmap image) {
  if (image.pixels.empty()) return image;
  const std::uint32_t key = image.pixels[0] & 0xFFFFFF;
  for (std::uint32_t& p : image.pixels)
    if ((p & 0xFFFFFF) == key) p &= 0xFFFFFF;
  return image;
}

ComPtr<IImagePicture> loadPictureBytes(std::span<const std::uint8_t> bytes,
                                       std::optional<std::int32_t> iconSize) {
  PictureRead r;
  PictureType type = PictureType::Bitmap;
  switch (sniffPictureFormat(bytes)) {
    case PictureFormat::Bmp: r = readBmp(bytes); break;
    case PictureFormat::Png: r = readPng(bytes); break;
    case PictureFormat::Ico:
      r = readIco(bytes, iconSize);
      type = PictureType::Icon;
      break;
    case PictureFormat::Unknown: invalidPicture(PictureFault::WrongMagic);
  }
  if (!r.ok()) invalidPicture(r.fault);
  return makeImagePicture(type, std::move(r.image));
}

ComPtr<IImagePicture> LoadPicture(const std::string& path, std::optional<std::int32_t> iconSize) {
  std::string bytes;
  const int result = readRegularFile(path, bytes);
  if (result == ENOENT) raiseError(53, "Picture", "File not found");
  if (result != 0) raiseError(75, "Picture", "Path/File access error");
  return loadPictureBytes(
      std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), iconSize);
}

std::string SavePictureOrReason(IPicture* picture, const std::string& path) {
  std::vector<std::uint8_t> bytes;
  if (auto meta = query<IMetafilePicture>(picture)) {
    bytes = writeEmf(*meta->Drawing(), meta->Frame());
  } else {
    auto pixels = picturePixels(picture);
    if (!pixels) invalidPicture(PictureFault::Corrupt);
    bytes = picture->Type() == PictureType::Icon ? writeIco(*pixels) : writeBmp(*pixels);
  }
  const int result = replaceFileContents(
      path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  return result == 0 ? std::string() : fileResultText(result);
}

void SavePicture(IPicture* picture, const std::string& path) {
  if (!SavePictureOrReason(picture, path).empty())
    raiseError(75, "Picture", "Path/File access error");
}

}  // namespace plat
