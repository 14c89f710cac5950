// An enhanced metafile being recorded: a device context of the drawing layer's metafile kind over
// a canvas of the picture's size, whose drawing becomes the file when the metafile is closed.
//
// Contract:
// - The context starts as every context of the layer does (black pen, white brush, the system
//   font, black text on white); what is drawn into it is kept as the canvas's operations.
// - close(path) deletes the context and writes the operations as an enhanced metafile with the
//   frame given at the start (hundredths of a millimetre) under a temporary name beside the file,
//   put in the file's place in one step: it answers "", or the system's reason why the file
//   cannot be written ("Permission denied"), an old file then left as it was and no new one.
//   Closing twice, or drawing after the close, raises 5. The file holds what the picture shows: an
//   operation painted over wholly by a later opaque one is left out
//   (plat::Canvas::dropOpsPaintedOver), so a reader finds a text only where it can be seen.
// - Destroying an open metafile deletes its context and writes nothing.
// - metafileFrame: the frame of a picture of width x height pixels from a reference context's
//   size in millimetres and in pixels: right = (width - 1) x millimetres x 100 / pixels, bottom
//   likewise, each taken to the nearest whole number (halves to even).
// - eraseAsOnScreen fills a place of a context with the background a window is erased with on
//   the screen: a control drawn there afterwards covers what lies beneath it, as on the screen.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/draw/canvas.h"
#include "platform/draw/gdi.h"
#include "platform/win/win.h"
#include "sdkmodules/support/support_api.h"

namespace SdkModuleSupport {

SDK_SUPPORT_API plat::RECT metafileFrame(plat::HDC reference, std::int32_t width,
                                         std::int32_t height);
SDK_SUPPORT_API void eraseAsOnScreen(plat::HDC dc, plat::HWND window, const plat::RECT& place);

class SDK_SUPPORT_API MetafileContext {
 public:
  MetafileContext(std::int32_t width, std::int32_t height, const plat::RECT& frame);
  ~MetafileContext();
  MetafileContext(const MetafileContext&) = delete;
  MetafileContext& operator=(const MetafileContext&) = delete;

  // The context to draw into (5 once closed).
  plat::HDC hDC() const;
  const plat::RECT& frame() const { return frame_; }
  // The drawing so far (what close writes).
  const plat::Canvas& drawing() const { return *canvas_; }
  std::string close(const std::string& path);

 private:
  std::unique_ptr<plat::Canvas> canvas_;
  plat::RECT frame_;
  plat::HDC dc_ = 0;
};

}  // namespace SdkModuleSupport
