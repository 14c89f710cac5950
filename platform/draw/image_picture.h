// Pictures of true-colour images, read from and saved to files, and drawn on a canvas. They
// are the platform's picture objects (IPicture) with the image as pixels besides; the palette
// pictures drivers hand over as constant tables draw the same way.
//
// Contract:
// - A picture's size is its image's in pixels, and in HIMETRIC (hundredths of a millimetre) at
//   96 pixels an inch: MulDiv(pixels, 2540, 96).
// - Image() of an image picture answers an empty palette image (bitsPerPixel 0); Pixels()
//   answers the image of every picture, palette ones converted (mask bits give alpha 0).
// - Render draws the picture's source rectangle stretched onto the destination; hidden pixels
//   leave the canvas as it was.
// - LoadPicture reads a BMP, ICO or PNG file by its content, whatever its name; anything else,
//   and a damaged file, raises 481 "Invalid picture" and makes no picture (the fault is in the
//   error's description after the text). A missing or unreadable file raises 53 "File not found"
//   or 75 "Path/File access error".
// - A metafile picture holds a drawing (a canvas's list) and its frame in hundredths of a
//   millimetre; its size in pixels is the canvas's, its pixels the list painted on white.
// - SavePicture writes a bitmap as a 24-bit BMP, an icon as an ICO and a metafile picture as an
//   EMF, replacing the file in one step; a picture of no image raises 481, a file that cannot be
//   written 75. SavePictureOrReason answers instead of raising for the file: "" once written,
//   else the system's reason why not ("Permission denied"), the file as it was.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/draw/canvas.h"
#include "platform/draw/picture_files.h"
#include "platform/win/picture.h"

namespace plat {

struct IImagePicture : IPicture {
  PLAT_INTERFACE(IPicture, "{7E3B2A10-5C4D-4F6E-8A9B-0C1D2E3F4A52}");
  virtual std::shared_ptr<const Pixmap> Pixels() = 0;
};

constexpr std::int32_t himetricFromPixels(std::int32_t pixels) { return MulDiv(pixels, 2540, 96); }
static_assert(himetricFromPixels(96) == 2540 && himetricFromPixels(16) == 423);

PLAT_API ComPtr<IImagePicture> makeImagePicture(PictureType type, Pixmap image);

struct IMetafilePicture : IPicture {
  PLAT_INTERFACE(IPicture, "{7E3B2A10-5C4D-4F6E-8A9B-0C1D2E3F4A54}");
  virtual std::shared_ptr<const Canvas> Drawing() = 0;
  virtual RECT Frame() = 0;
};

PLAT_API ComPtr<IMetafilePicture> makeMetafilePicture(std::shared_ptr<const Canvas> drawing,
                                                      const RECT& frame);
// The pixels of any picture (null for a picture of no image).
PLAT_API std::shared_ptr<const Pixmap> picturePixels(IPicture* picture);
PLAT_API void renderPicture(IPicture* picture, Canvas& canvas, const RECT& dest,
                            const RECT& source);
// The image with every pixel of the colour at (0, 0) hidden.
PLAT_API Pixmap withColorKey(Pixmap image);

PLAT_API ComPtr<IImagePicture> loadPictureBytes(
    std::span<const std::uint8_t> bytes, std::optional<std::int32_t> iconSize = std::nullopt);
PLAT_API ComPtr<IImagePicture> LoadPicture(const std::string& path,
                                           std::optional<std::int32_t> iconSize = std::nullopt);
PLAT_API void SavePicture(IPicture* picture, const std::string& path);
PLAT_API std::string SavePictureOrReason(IPicture* picture, const std::string& path);

inline constexpr std::int32_t kErrInvalidPicture = 481;

}  // namespace plat
