// What the transparent image's tests and fuzz entry read of its pixel buffers and its key and
// replacement colours, which the image never hands out.
#pragma once

#include "guifw/base/transparent_image.h"

namespace GuiFrameworkBase {

struct TransparentImageProbe {
  static const PixelBuffer& sourceBuffer(const CTransparentImage& m) { return m.m_source; }
  static const PixelBuffer& outputBuffer(const CTransparentImage& m) { return m.m_output; }
  // Blue, green and red of the key and the replacement.
  static std::uint32_t keyColor(const CTransparentImage& m) { return m.m_key; }
  static std::uint32_t replacementColor(const CTransparentImage& m) { return m.m_replacement; }
};

}  // namespace GuiFrameworkBase
