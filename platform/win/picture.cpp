// Picture objects over constant images.
#include "platform/win/picture.h"

#include "platform/errors/errors.h"

namespace plat {

namespace {

class Picture final : public Implements<IPicture> {
 public:
  Picture(PictureType type, const PictureImage& image) : type_(type), image_(image) {}
  PictureType Type() override { return type_; }
  std::int32_t Width() override { return image_.width; }
  std::int32_t Height() override { return image_.height; }
  const PictureImage& Image() override { return image_; }

 private:
  const PictureType type_;
  const PictureImage image_;
};

}  // namespace

ComPtr<IPicture> makePicture(PictureType type, const PictureImage& image) {
  if (type == PictureType::None || !pictureImageFits(image))
    raiseError(E_INVALIDARG, "Picture", "The image's sizes do not agree");
  return makeObject<Picture>(type, image);
}

}  // namespace plat
