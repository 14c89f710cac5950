// Writing a canvas's operation list as an enhanced metafile (EMF), record by record after the
// published format.
//
// Contract:
// - The header carries bounds in pixels (the canvas, inclusive), the frame in hundredths of a
//   millimetre as the caller gives it, the record and byte counts, the number of handle slots
//   (slot 0 included), and the reference device: 96 pixels an inch, 1024 x 768 pixels,
//   271 x 203 millimetres.
// - Pens, solid brushes and fonts (LOGFONTW with face name and character set) are created into
//   the lowest free slot when an operation needs one other than the one selected, selected, and
//   the one they replace deleted; every object still alive is deleted before the end record.
// - The text colour, background colour and mode and the pen raster operation are written when
//   they change; the clip of each operation as a one-rectangle region when it changes.
// - Lines are move-to/line-to, polylines EMR_POLYLINE, rectangles and ellipses their records
//   (boxes inclusive), filled and framed rectangles a rectangle with a null pen or a null
//   brush, pixels EMR_SETPIXELV, text EMR_EXTTEXTOUTW in UTF-16 with its reference point and
//   the advances, images EMR_STRETCHDIBITS with a 24-bit bottom-up copy of the source pixels
//   (a mask is not kept), a focus rectangle a dotted rectangle under R2_NOT.
// - Every record is 4-byte aligned and its size field is its length.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/draw/canvas.h"
#include "platform/win/picture.h"

namespace plat {

// Reference device of every metafile written.
inline constexpr std::int32_t kEmfDevicePixelsX = 1024, kEmfDevicePixelsY = 768;
inline constexpr std::int32_t kEmfDeviceMillimetresX = 271, kEmfDeviceMillimetresY = 203;

// The frame of a picture of width x height pixels at 96 pixels an inch, in 0.01 mm.
constexpr RECT emfFrameOf(std::int32_t width, std::int32_t height) {
  return {0, 0, MulDiv(width, 2540, 96), MulDiv(height, 2540, 96)};
}

PLAT_API std::vector<std::uint8_t> writeEmf(const Canvas& canvas, const RECT& frame);
// Writes the file in one step (replacing it); raises 75 "Path/File access error" on failure.
PLAT_API void saveEmf(const Canvas& canvas, const RECT& frame, const std::string& path);
// The metafile of a picture as a captured window image is exported: its frame width x height
// pixels at 96 pixels an inch, holding one copy of the picture's top-left (width - 1) x
// (height - 1) pixels at the origin, unscaled.
PLAT_API std::vector<std::uint8_t> pictureEmf(IPicture* picture, std::int32_t width,
                                              std::int32_t height);

}  // namespace plat
